#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The nurses' desk: three tops, and room for one character behind it.
class S_desk_2_1 : public StaticNode {
public:
    static constexpr const char* TAG = "S_desk_2_1";

    explicit S_desk_2_1(const Params& params);

    void initData() override;
    Answer staticJudgeNode(Movable& node) override;
    void roleTouchBegan(Role&) override { _status = Free; }

private:
    /// The values of `_status`.
    enum Place { Free = 0, Taken = 1 };
};

} // namespace kelvora::hospital
