/*
 * Lets a child drag a bottle that sprays foam onto the windscreen. Each drag step asks the window
 * for foam, and the bottle leaves when the window reports itself full, or when a release finds
 * enough there. Leaving removes the bottle from the layer and then loads the water gun. The spray
 * and the sound are each started and stopped through a reference that also tells whether they are
 * running, so repeated calls do no harm.
 */
#include "kelvora/app/car/node/WindowDetergent.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/ND.hpp"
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

constexpr Vec2 kNozzle{10, 145};
constexpr Vec2 kTarget{-40, 160};
constexpr Size kTargetSize{20, 20};

constexpr Vec2 kTriggerPivot{22, 124};
constexpr double kTriggerRest = 20;
constexpr double kTriggerOut = 25;
constexpr double kTriggerIn = 2;
constexpr double kTriggerSeconds = 0.2;

constexpr const char* kPuffSounds[] = {"sfx29803108", "sfx29803109", "sfx29803110"};
constexpr double kUsualPuffSeconds = 0.5;

} // namespace

void WindowDetergent::loadDisplay() {
    _helpNode = loadMarker(kTarget, kTargetSize, {0.5, 0});
    _handle = D::img("car/window/detergent/2.png").to(*this, -1).p(kTriggerPivot).anchor(0.5, 1).rotate(kTriggerRest);
}

void WindowDetergent::outStage() {
    stopScaleGuide();
    // The callback holds the layer and not the bottle, so loading the gun does not depend on the
    // bottle outliving its removal.
    springOut(point() + kSlide, [&layer = _layer] {
        layer.removeWindowDetergent();
        layer.loadWindowWaterGun();
    });
}

void WindowDetergent::scaleGuide() {
    if (!_guideTimer) _guideTimer = one(guideBeat());
}

void WindowDetergent::stopScaleGuide() {
    if (!_guideTimer) return;
    _guideTimer.stop();
    scale(1);
}

void WindowDetergent::onPickUp() {
    // Comes before the held scale is set, because stopping a running guide puts the scale back to
    // 1.
    stopScaleGuide();
    playAnimation();
    scale(kHeldScale);
    soundEffect::playEffect(kPickUpSound);
}

void WindowDetergent::onDrag() {
    if (!_layer._carWindow->loadBubbleEmptyRect()) return;
    stopAnimation();
    outStage();
}

void WindowDetergent::onRelease() {
    scale(1);
    scaleGuide();
    stopAnimation();
    if (_layer._carWindow->touchedJudge()) outStage();
}

Vec2 WindowDetergent::getMoveOffset() const {
    const double h = ND::getBoundingBox({.node = *this, .isCascade = !_notCascade}).h;
    // A bottle 80 high is lifted by (120 - 80) / 2 = 20; one of 150 gives -15, which becomes 0.
    const double lift = std::max(std::floor((kLeastSeenHeight - h) / 2), 0.0);
    return Tool::getChangeAnchorOffset(*this, kGrip) + Vec2{-kLeftOfFinger, lift};
}

Vec2 WindowDetergent::limitBoundary(Vec2 place) const {
    const Vec2 fromGrip = Tool::getChangeAnchorOffset(*this, kGrip);
    const auto [w, h] = ND::getBoundingBox({.node = *this, .isCascade = !_notCascade}).size();
    // The limits apply to the grip point, so the offset is taken off here and added back after; a
    // place within bounds comes out unchanged.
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
    // A drag that fills the glass may have stopped the spray already; the trigger is then left as
    // it is.
    if (!_bubbleParticle) return;
    removeBubbleParticle();
    _animateAct.replace(_handle->one(A::rotateTo(kTriggerSeconds, kTriggerRest)));
}

void WindowDetergent::loadBubbleParticle() {
    _bubbleParticle = P::newParticle("chechuangpaomo", kNozzle).to(*this, -1).scale(1.2);
}

void WindowDetergent::playDetergentEffect() {
    if (_gunSound) return;
    const char* puff = T::random(kPuffSounds);
    _gunSound = soundEffect::playEffect(puff);
    _delayAct = line({A::delay(soundEffect::soundDuration(puff, kUsualPuffSeconds)), A::fn([this] {
                          // Cleared before the call, or the guard above would return at once and
                          // the puffs would end after the first.
                          _gunSound = {};
                          playDetergentEffect();
                      })});
}

void WindowDetergent::stopDetergentEffect() {
    _delayAct.stop();
    _gunSound = {};
}

} // namespace kelvora::car
