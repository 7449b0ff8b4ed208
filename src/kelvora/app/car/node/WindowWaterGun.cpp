/*
 * Rinses foam off the windscreen with a gun that follows the finger. Each drag step tests the aim
 * marker against the window's bubbles and starts the removal of those it meets; the removal's
 * callback then updates the table, the dirt and the layer's progress. Once the window counts as
 * clean, the gun shuts its spray and leaves. A frame timer adds splashes while the gun is held,
 * but takes no part in the rinsing.
 */
#include "kelvora/app/car/node/WindowWaterGun.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/Tool.hpp"
#include "kelvora/app/car/node/Bubble.hpp"
#include "kelvora/app/car/node/Window.hpp"

namespace kelvora::car {
namespace {

constexpr const char* kClosed = "car/window/gun/1.png";
constexpr const char* kOpen = "car/window/gun/2.png";
constexpr const char* kSpraySound = "sfx29803111";

constexpr Vec2 kRest{850, 150};
constexpr Vec2 kRise{0, 300};
/// Where it may go on the smallest screen.
constexpr double kLeastX = 59;
constexpr double kMostX = 928;
constexpr double kMostY = 340;

constexpr Vec2 kMuzzle{7, 490};
constexpr Vec2 kTarget{-70, 550};
constexpr Size kTargetSize{25, 25};
constexpr double kBubbleHitFactor = 0.8;

constexpr int kFramesPerRun = 20;
constexpr int kFramesPerBounce = 50;
constexpr double kSplashScale = 1.3;
constexpr double kSplashSeconds = 0.5;

} // namespace

// The quit place is worked out from the enter place, so _enterPos must stay declared first. With
// X_OFFSET 0 they are (850, 150) and (850, -150).
WindowWaterGun::WindowWaterGun(MainLayer& layer)
    : WashTool(layer, kClosed), _enterPos(kRest + Vec2{X_OFFSET, 0}), _quitPos(_enterPos - kRise),
      _workSnd(kSpraySound, HeldSound::Play::Once) {}

void WindowWaterGun::loadDisplay() {
    p(_quitPos);
    _helpNode = loadMarker(kTarget, kTargetSize);
}

void WindowWaterGun::outStage(Callback gone) {
    stopScaleGuide();
    stopGunEffect();
    springOut(_quitPos, [&layer = _layer, gone = std::move(gone)] {
        layer.removeWindowWaterGun();
        // Runs after the gun has been taken off the layer; the default argument leaves it empty,
        // hence the test.
        if (gone) gone();
    });
}

void WindowWaterGun::scaleGuide() {
    if (!guideTimer) guideTimer = one(guideBeat());
}

void WindowWaterGun::stopScaleGuide() {
    if (!guideTimer) return;
    guideTimer.stop();
    scale(1);
}

void WindowWaterGun::onPickUp() {
    stopScaleGuide();
    chengeOpenState();
    openWaterDropTimer();
}

void WindowWaterGun::grab(Vec2 finger) {
    p(finger);
    playGunEffect();
    soundEffect::playEffect(kPickUpSound);
}

void WindowWaterGun::onDrag() {
    detectCollision();
    playGunEffect();
}

void WindowWaterGun::onRelease() {
    closeWaterDropTimer();
    changeCloseState();
    stopGunEffect();
    scaleGuide();
}

Vec2 WindowWaterGun::limitBoundary(Vec2 place) {
    // Only the right and upper bounds grow with the screen: an X_OFFSET of 30 moves the right one
    // to 928 + 60 = 988, while the left stays at 59.
    Tool::limitNodePos(place, kLeastX, kMostX + 2 * X_OFFSET, 0, kMostY + Y_OFFSET);
    return place;
}

void WindowWaterGun::chengeOpenState() {
    loadWaterParticle();
    display(kOpen);
}

void WindowWaterGun::changeCloseState() {
    removeWaterParticle();
    display(kClosed);
}

void WindowWaterGun::loadWaterParticle() {
    if (!_waterParticle) _waterParticle = P::newParticle("xicheshuihua", kMuzzle).to(*this, -1);
}

void WindowWaterGun::openWaterDropTimer() {
    _index = 0;
    _waterDropTimer.replace(cycle({A::delay(A::kFrame), A::fn([this] { loadWaterDrops(); })}));
}

void WindowWaterGun::loadWaterDrops() {
    ++_index;
    // Frames 20, 40 and 60 bring the first splash, 50 and 100 the second, and frame 100 both. A
    // touch shorter than 20 frames shows neither.
    if (_index % kFramesPerRun == 0) splash("shuiqiangshuihua", 50);
    if (_index % kFramesPerBounce == 0) splash("shuihuafantan", 100);
}

void WindowWaterGun::splash(const char* effect, double z) {
    // The splash belongs to the glass, so it stays where the jet hit when the gun moves on; the
    // aim is a world point and must be converted.
    Node& glass = *_layer._carWindow->_clip;
    ParticleSystem& water = P::newParticle(effect, glass.toLocal(aim())).to(glass, z).scale(kSplashScale);
    water.setDuration(kSplashSeconds).setAutoRemoveOnFinish();
}

void WindowWaterGun::detectCollision() {
    for (const Ref<Bubble>& bubble : _layer._carWindow->_bubbleTb) {
        if (bubble->_isConllision) continue;
        if (!Tool::detectCollision({.node1 = _helpNode, .node2 = bubble, .factorNode2 = kBubbleHitFactor})) continue;
        bubble->removeBubble([gun = Ref(*this), bubble] { gun->onRinsed(*bubble); });
    }
}

void WindowWaterGun::onRinsed(Bubble& bubble) {
    // The table is changed first, so that the calls below no longer find this bubble in it. The
    // clean flag is read last, to see what they have changed.
    bubble.removeFromTable();
    _layer._carWindow->dirtyCleaning();
    _layer.isFinishPhaseTwo();
    if (!_layer._carWindow->_isClean) return;
    // The finger may still be down, so the jet and the timer are shut here without waiting for a
    // release.
    changeCloseState();
    closeWaterDropTimer();
    outStage();
}

} // namespace kelvora::car
