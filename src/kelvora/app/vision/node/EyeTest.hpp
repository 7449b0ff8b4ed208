#pragma once

#include "kelvora/com/StageNode.hpp"

namespace kelvora::vision {

class DemandBox;
class Frame;
class Magnifier;

/// The second stage: the patient thinks of three animals in turn, and the child finds each with a magnifier.
class EyeTest : public StageNode {
public:
    using StageNode::StageNode;

    void onRender() override;
    void gameStart() override;

    /// From the magnifier: one probe at a world point.
    void findAnimalEvnet(Vec2 pos);
    /// From the picture: the animal has been found at that world point, and flies into the bubble.
    void correctEvent(int demand, Vec2 pos);
    /// From the bubble: no animal is left to ask for.
    void finishEvent();
    void gameOver() { _main.loadNextStage(); }

private:
    void loadTrail(Vec2 from, Vec2 target);

    Ref<Node> _role;
    Ref<Frame> _frame;
    Ref<Magnifier> _magnifier;
    Ref<DemandBox> _demandBox;
    /// Keeps probes away from the picture while a find is shown, and after the last one.
    bool _findLock = false;
};

} // namespace kelvora::vision
