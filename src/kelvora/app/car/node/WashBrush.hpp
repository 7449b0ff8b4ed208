#pragma once

#include "kelvora/app/car/node/WashTool.hpp"
#include "kelvora/com/play/HeldSound.hpp"

#include <array>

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
    Sprite& head() { return *_brush; }
    /// The foam points not yet covered, in the world.
    const std::vector<Vec2>& barePoints() const { return _bubblePosTable; }

    void movePos(Vec2 finger) override;
    /// The brush's box takes every touch, but only one on the head's painted part takes the brush. The head may stand
    /// partly above that box at the top of a wide screen: there, only its part within the box takes it.
    BeganSign onTouchBegan(const Touch& touch) override;

    /// Poses the segments for the head where it is. The pose builds on the last one, and settles over a few frames.
    void checkArm();
    /// The nearest place to `wanted`, in the brush's space, that the head may go to without folding over the base.
    static Vec2 limitReach(Vec2 wanted);

protected:
    void onPickUp() override;
    /// The head comes to the finger only with the first move.
    void grab(Vec2) override {}
    void onRelease() override;

private:
    void loadOther();
    void loadBrush();
    void loadArms();
    void loadBubblePar();
    void getBubblePos();

    void canBeTouch() { _canTouch = true; }
    void brushAct();
    void stopBrushAct();
    void playWorkSnd() { _workSound.start(); }
    void stopPlayWorkSnd();
    void openBrushSc();
    void stopSc();
    void playBubbleParticle();
    void stopBubbleParticle();
    void isPointInside();
    void isFinishAddBubble();
    void stopBrushEvent();

    void openArmScheduler();
    void closeArmScheduler();
    /// Places the middle segment at the lower one's joint and the upper one at the head, and gives the angle that the
    /// arm makes with its bend: 90 degrees when it is stretched, not a number when it cannot be worked out.
    double calculationArmJointPosAndAngle();
    /// Halfway between the joint and the head.
    Vec2 calculationMidPosition() const;
    void setRotateWithArm1(double angle, Vec2 midpoint);
    void setRotateWithArm2(double angle, Vec2 midpoint);
    void setRotateWithArm3(double angle, Vec2 midpoint);

    const Vec2 _enterPos;
    const Vec2 _quitPos;
    /// Lower, middle and upper.
    std::array<Ref<Sprite>, 3> _arm;
    Ref<Sprite> _brush;
    Ref<Sprite> _sponge;
    Ref<ParticleSystem> _particle;
    bool _hasParticle = false;

    /// The foam points not yet covered, in the world.
    std::vector<Vec2> _bubblePosTable;
    std::size_t _totalBubbleNum = 0;
    bool _isFinish = false;

    Action _armSch;
    /// The foam check.
    Action _scAtion;
    bool _haveSc = false;
    Action _brushAct;
    HeldSound _workSound;
};

} // namespace kelvora::car
