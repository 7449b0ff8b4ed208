#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// Stands for a chair (`tag` 1) or a stool (2) of the backdrop: one role sits on it, or things lie on it.
class S_seat : public StaticNode {
public:
    static constexpr const char* TAG = "S_seat";
    /// The values of `_status`.
    enum Status { Free = 0, Taken = 1 };

    explicit S_seat(const Params& params);

    void loadOther() override;

    void initData() override;
    Answer staticJudgeNode(Movable& node) override;
    void roleTouchBegan(Role& role) override;
};

} // namespace kelvora::hospital
