#include "kelvora/app/car/node/WindowDetergent.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/T.hpp"
#include "duredirodoz/Tool.hpp"
#include "kelvora/app/car/node/Window.hpp"

namespace kelvora::car {
namespace {

constexpr double kHeldScale = 1.1;
constexpr Vec2 kGrip{0.5, 0.3};
constexpr double kLeftOfFinger = 10;
/// A bottle lower than this is lifted, so that the finger does not hide it.
constexpr double kLeastSeenHeight = 120;
constexpr double kBelowScreen = 50;

constexpr double kTriggerRest = 20;
constexpr double kTriggerOut = 25;
constexpr double kTriggerIn = 2;
constexpr double kTriggerSeconds = 0.2;

constexpr const char* kPuffSounds[] = {"sfx29803108", "sfx29803109", "sfx29803110"};
constexpr double kUsualPuffSeconds = 0.5;

} // namespace

void WindowDetergent::loadDisplay() {
    _helpNode = loadMarker({-40, 160}, {20, 20}, {0.5, 0});
    _handle = D::img("car/window/detergent/2.png").to(*this, -1).p(22, 124).anchor(0.5, 1).rotate(kTriggerRest);
}

void WindowDetergent::outStage() {
    springOut(point() + kSlide, [&layer = _layer] {
        layer.removeWindowDetergent();
        layer.loadWindowWaterGun();
    });
    fadeAtEndOfExit();
}

BeganSign WindowDetergent::onTouchBegan(const Touch&) {
    if (!_canTouch) return SIGN_TOUCH_BEGAN_REFUSED;
    stopScaleGuide();
    playAnimation();
    scale(kHeldScale);
    p(limitBoundary(point()));
    soundEffect::playEffect(kPickUpSound);
    return SIGN_TOUCH_BEGAN_SWALLOWS;
}

MovedSign WindowDetergent::onTouchMoved(const Touch& touch) {
    p(limitBoundary(touch.point + getMoveOffset()));
    if (!_layer._carWindow->loadBubbleEmptyRect()) return SIGN_TOUCH_MOVED_GO_ON;
    stopAnimation();
    outStage();
    return SIGN_TOUCH_MOVED_STOP;
}

void WindowDetergent::onTouchEnded(const Touch&) {
    scale(1);
    scaleGuide();
    stopAnimation();
    if (_layer._carWindow->touchedJudge()) outStage();
}

Vec2 WindowDetergent::getMoveOffset() const {
    const double lift = std::max(std::floor((kLeastSeenHeight - box().h) / 2), 0.0);
    return Tool::getChangeAnchorOffset(*this, kGrip) + Vec2{-kLeftOfFinger, lift};
}

Vec2 WindowDetergent::limitBoundary(Vec2 place) const {
    const Vec2 fromGrip = Tool::getChangeAnchorOffset(*this, kGrip);
    const auto [w, h] = box().size();
    Vec2 grip = place - fromGrip;
    Tool::limitNodePos(grip, w / 2, V.w - w / 2, -kBelowScreen, Tool::dragArea().top() - h);
    return grip + fromGrip;
}

void WindowDetergent::playAnimation() {
    playDetergentEffect();
    if (_bubbleParticle) return;
    loadBubbleParticle();
    _animateAct.replace(
        _handle->cycle({A::rotateTo(kTriggerSeconds, kTriggerOut), A::rotateTo(kTriggerSeconds, kTriggerIn)}));
}

void WindowDetergent::stopAnimation() {
    stopDetergentEffect();
    if (!_bubbleParticle) return;
    removeBubbleParticle();
    _animateAct.replace(_handle->one(A::rotateTo(kTriggerSeconds, kTriggerRest)));
}

void WindowDetergent::loadBubbleParticle() {
    _bubbleParticle = P::newParticle("chechuangpaomo", {10, 145}).to(*this, -1).scale(1.2);
}

void WindowDetergent::playDetergentEffect() {
    if (_gunSound) return;
    const char* puff = T::random(kPuffSounds);
    _gunSound = soundEffect::playEffect(puff);
    _delayAct = line({A::delay(soundEffect::soundDuration(puff, kUsualPuffSeconds)), A::fn([this] {
                          _gunSound = {};
                          playDetergentEffect();
                      })});
}

void WindowDetergent::stopDetergentEffect() {
    _delayAct.stop();
    _gunSound = {};
}

} // namespace kelvora::car
