#pragma once

#include "kelvora/com/StageNode.hpp"

namespace kelvora::scald {

class Hand;
class ProgressBar;
class Sprinkler;
class Wash;

/// The cooling stage: the drain is closed, and the hand is held under the shower until it has had enough water.
class Chill : public StageNode {
public:
    /// The water that the hand needs.
    static constexpr double kCoolingSeconds = 6;

    using StageNode::StageNode;

    void onRender() override;
    void gameStart() override;

    /// The drain is closed: the hand, the shower head and the bar come in.
    void closeWash();
    /// Whether the water lands on the hand; if so, that counts as one tick of cooling.
    bool isCrash();

private:
    void keepTime();
    void finishEvent();
    void handMoveToWater();
    void gameOver();

    Ref<Wash> _wash;
    Ref<Hand> _hand;
    Ref<Sprinkler> _sprinkler;
    Ref<ProgressBar> _bar;
    double _time = 0;
    bool _isFinish = false;
};

} // namespace kelvora::scald
