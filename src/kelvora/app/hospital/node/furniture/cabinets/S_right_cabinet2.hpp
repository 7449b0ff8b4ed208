#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The lounge's narrow rack: two levels, each behind a railing.
class S_right_cabinet2 : public StaticNode {
public:
    static constexpr const char* TAG = "S_right_cabinet2";

    explicit S_right_cabinet2(const Params& params);

    void loadOther() override;
    void initData() override;
    Answer staticJudgeNode(Movable& node) override;
};

} // namespace kelvora::hospital
