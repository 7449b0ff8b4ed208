#pragma once

#include "kelvora/app/car/node/RobotArm.hpp"
#include "kelvora/app/car/node/WashTool.hpp"
#include "kelvora/com/play/CheckPoints.hpp"
#include "kelvora/com/play/HeldSound.hpp"

namespace kelvora::car {

/// The foam brush on its robot arm. The child drags its head, which leaves foam wherever it passes over the body.
class WashBrush : public WashTool {
public:
    explicit WashBrush(MainLayer& layer);

    void onRender() override;
    void onEnterTransitionFinish() override { getBubblePos(); }

    void enterStage();
    void outStage(Callback gone = {});

    const Sprite& head() const { return *_brush; }
    /// The foam points not yet covered, in the world.
    const std::vector<Vec2>& barePoints() const { return _bubblePosTable.open(); }

    /// Only the head counts, and it does wherever it is: it can be left above the node's own box.
    bool hitTest(Vec2 world) const override;
    void movePos(Vec2 finger) override;

protected:
    void onPickUp() override;
    /// The head comes to the finger only with the first move.
    void grab(Vec2) override {}
    void onRelease() override;

private:
    void loadBrush();
    void loadBubblePar();
    void getBubblePos();

    void brushAct();
    void openBrushSc();
    void isPointInside();
    void isFinishAddBubble();
    void stopBrushEvent();

    void openArmScheduler();
    void closeArmScheduler();

    const Vec2 _enterPos;
    const Vec2 _quitPos;
    RobotArm _arm;
    const Ref<Sprite> _brush;
    /// The head asks for a touch; the arm keeps still.
    Pulse _headGuide;
    Ref<Sprite> _sponge;
    Ref<ParticleSystem> _particle;

    CheckPoints _bubblePosTable;
    bool _isFinish = false;

    Action _armSch;
    /// The foam check.
    Action _scAtion;
    Action _brushAct;
    HeldSound _workSound;
};

} // namespace kelvora::car
