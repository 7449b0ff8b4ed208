#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A cork board on a nail. Snapshots and drawings stick to it, and swing with it when it is tapped.
class S_message_board : public StaticNode {
public:
    static constexpr const char* TAG = "S_message_board";

    explicit S_message_board(const Params& params);

    Answer staticJudgeNode(Movable& node) override;
    bool onTouchBegan2(const Touch& touch) override;

private:
    void touchEvent();
};

} // namespace kelvora::hospital
