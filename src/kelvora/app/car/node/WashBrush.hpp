#pragma once

#include "kelvora/app/car/node/RobotArm.hpp"
#include "kelvora/app/car/node/WashTool.hpp"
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
    const std::vector<Vec2>& barePoints() const { return _bubblePosTable; }

    /// Only the head counts, and it does wherever it is: it can be left above the node's own box.
    bool hitTest(Vec2 world) const override;
    BeganSign onTouchBegan(const Touch& touch) override;
    MovedSign onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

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
    Ref<Sprite> _brush;
    Ref<Sprite> _sponge;
    Ref<ParticleSystem> _particle;

    std::vector<Vec2> _bubblePosTable;
    double _totalBubbleNum = 0;
    bool _isFinish = false;

    Action _armSch;
    /// The foam check.
    Action _scAtion;
    Action _brushAct;
    HeldSound _workSound;
};

} // namespace kelvora::car
