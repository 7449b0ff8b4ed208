/*
 * Sprays water from a gun that is dragged by the finger and trails a hose. A pick-up starts the
 * picture, particles, sound and a check on every frame, and a release or an exit stops them
 * together. The check compares the water's hidden box with the germs or with the foam, depending
 * on the layer's phase. Apart from touches, update() redraws the hose on every frame.
 */
#include "kelvora/app/car/node/WaterGun.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/PT.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/Tool.hpp"
#include "duredirodoz/U.hpp"
#include "kelvora/app/car/node/BacteriaBase.hpp"
#include "kelvora/app/car/node/Bubble.hpp"
#include "kelvora/app/car/node/Car.hpp"

namespace kelvora::car {
namespace {

constexpr const char* kSpraySound = "sfx29803106";
constexpr double kSoundFadeSeconds = 0.2;

constexpr double kRestY = 40;
constexpr double kHiddenY = -220;

constexpr Vec2 kSprayingPicturePos{27.88, 36};
constexpr double kMuzzleY = 88;
constexpr Vec2 kWaterPos{28, 140};
constexpr Size kWaterSize{50, 50};

constexpr Vec2 kHoseSocket{27, 5};
constexpr double kTapY = -30;
constexpr Color kHoseColor{84, 99, 111};
constexpr double kHoseWidth = 9;
constexpr double kHoseSag = 100;

/// The finger is followed only inside these margins of the screen.
constexpr double kSideMargin = 50;
constexpr double kTopMargin = 170;
constexpr double kBottomMargin = -20;

constexpr Vec2 kReturnDrop{0, 50};
constexpr double kReturnSeconds = 0.3;

constexpr double kDropSpacing = 100;
constexpr double kDripSeconds = 2;
constexpr double kDripFadeSeconds = 0.5;

/// What counts of the water's box against a germ, and of a bubble's box against the water.
constexpr double kHitFactor = 0.35;

} // namespace

WaterGun::WaterGun(MainLayer& layer)
    : WashTool(layer, "car/gun/1.png"), _enterPos(V.w_2, kRestY), _quitPos(V.w_2, kHiddenY),
      _workSnd(kSpraySound, HeldSound::Play::Once) {}

// loadDisplay() comes before loadLine(), which needs the two end points and the node to draw on.
void WaterGun::onRender() {
    p(_quitPos);
    loadDisplay();
    loadLine();
    loadWater();
    loadParticle();
    setUpdating(true);
}

void WaterGun::loadDisplay() {
    _gun2 = D::img("car/gun/2.png").to(*this, -50).p(kSprayingPicturePos).scale(1.3).hide();
    _dot1 = D::img("point.png").to(*this, 10).p(kHoseSocket).hide();
    _dot2 = D::img("point.png").to(_layer, 999).p(V.w_2, kTapY).hide();
    _line = make<DrawNode>().to(*this, -1);
}

// The lower end belongs to the layer, so it is converted into the gun's space anew each time, as
// the gun moves. The curve's middle point lies halfway across and 100 below the socket: with the
// lower end at x = 127 and the socket at (27, 5), it is (77, -95).
void WaterGun::loadLine() {
    const Vec2 tap = toLocal(_dot2->worldpoint());
    const Vec2 gun = _dot1->point();
    U::drawBezierLineBySegment({tap, {(tap.x + gun.x) / 2, gun.y - kHoseSag}, gun}, kHoseColor, kHoseWidth, *_line);
}

void WaterGun::loadWater() {
    _waterJudgeNode = U::loadNodeMask({.contentSize = kWaterSize}).to(*this, 55).p(kWaterPos).hide();
}

void WaterGun::loadParticle() {
    _particle = Tool::createParticle("car_wash1", *this, false).p(cw() / 2, kMuzzleY).z(-500).stopSystem();
}

// The flag is cleared here because an earlier exit leaves it set, and the gun comes more than
// once.
void WaterGun::enterStage() {
    _isFinsh = false;
    springInLoudly(_enterPos);
}

// The spray is stopped by hand, since springOut() drops the finger without a release.
void WaterGun::outStage(Callback gone) {
    stopSpray();
    _isFinsh = true;
    springOut(_quitPos, std::move(gone));
}

BeganSign WaterGun::onTouchBegan(const Touch& touch) {
    return _isFinsh ? SIGN_TOUCH_BEGAN_REFUSED : WashTool::onTouchBegan(touch);
}

MovedSign WaterGun::onTouchMoved(const Touch& touch) {
    return _isFinsh ? SIGN_TOUCH_MOVED_GO_ON : WashTool::onTouchMoved(touch);
}

// An end that comes during the exit is ignored; otherwise the release would call recoverInit() and
// pull the gun back to its resting place.
void WaterGun::onTouchEnded(const Touch& touch) {
    if (!_isFinsh) WashTool::onTouchEnded(touch);
}

void WaterGun::onPickUp() {
    // Ends a return to the resting place that may still run and would pull against the finger. It
    // has to come before startSpray(), which puts the collision check on this same node as an
    // action.
    stopAllActions();
    playClickSound(ClickSound::Touch);
    startSpray();
}

void WaterGun::playClickSound(ClickSound id) {
    if (id == ClickSound::Touch) soundEffect::playEffect(kPickUpSound);
}

// Each axis is tested by itself, so the gun can slide along a margin: a finger at x = 30 no longer
// moves it sideways, but its height still follows. _endPos keeps the finger's true place for the
// drops.
void WaterGun::movePos(Vec2 finger) {
    _endPos = finger;
    if (finger.x > kSideMargin && finger.x < V.w - kSideMargin) px(finger.x);
    if (finger.y > kBottomMargin && finger.y < V.h - kTopMargin) py(finger.y);
    if (!_layer._isFinshKillBacteria) leaveDrops();
}

void WaterGun::onRelease() {
    playClickSound(ClickSound::Release);
    recoverInit();
}

void WaterGun::startSpray() {
    _gun2->show();
    // Only the gun's own picture is to vanish: _gun2, the water box and the particles are its
    // children, so this relies on opacity not being passed down to them.
    opacity(0);
    playParticle();
    playWorkSnd();
    openTouchCheckCrash();
}

void WaterGun::stopSpray() {
    stopCheckCrashAction();
    stopPlayWorkSnd();
    stopParticle();
    opacity(255);
    _gun2->hide();
}

void WaterGun::playParticle() {
    if (std::exchange(_hasParticle, true)) return;
    _particle->resetSystem();
}

void WaterGun::stopParticle() {
    if (!std::exchange(_hasParticle, false)) return;
    _particle->stopSystem();
}

void WaterGun::playWorkSnd() {
    if (std::exchange(_isPlaySound, true)) return;
    _workSnd.start();
}

void WaterGun::stopPlayWorkSnd() {
    if (!std::exchange(_isPlaySound, false)) return;
    _workSnd.stop(kSoundFadeSeconds);
}

// The gun jumps to 50 above its resting place and settles from there. The hose is hidden for a
// frame, because the curve drawn last still fits the place where the gun was let go.
void WaterGun::recoverInit() {
    stopSpray();
    _line->hide();
    p(_enterPos + kReturnDrop).one(A::easing(A::backOut, A::moveTo(kReturnSeconds, _enterPos)));
    // Planned on the line and not on the gun, so that a quick new pick-up, which stops the gun's
    // actions, does not cancel it and leave the hose hidden.
    _line->plan([this] { _line->show(); }, A::kFrame);
}

// The distance counts from the last drops, or from the grab when there are none yet; exactly 100
// is not enough.
void WaterGun::leaveDrops() {
    if (PT::distance(_endPos, _startPos) <= kDropSpacing || TH::isTouchAlpha(*_layer._car, _endPos)) return;
    _startPos = _endPos;
    ParticleSystem& drops = Tool::createParticle("cheshenshuidi", _layer).p(_endPos).z(90).scale(0.9);
    // No new drops are given off after 2 s, and the node goes 0.5 s later, which leaves the last
    // ones time to fade. The actions run on the node that they refer to.
    drops.line(
        {A::delay(kDripSeconds), A::fn([&drops] { drops.stopSystem(); }), A::delay(kDripFadeSeconds), A::remove()});
}

void WaterGun::openTouchCheckCrash() {
    if (!_checkCrashAction) _checkCrashAction = cycle({A::delay(A::kFrame), A::fn([this] { collisionDetection(); })});
}

void WaterGun::collisionDetection() {
    if (_layer._stageIndex == MainLayer::kGermPhase) sprayGerms();
    if (_layer._stageIndex == MainLayer::kBodyPhase) rinseFoam();
}

// Starts at most one germ per frame. Say the water meets the first germ, already marked, and the
// third, not yet marked: the first is passed over, the second has its time stopped, the third is
// started, and a fourth is not looked at until a later frame.
void WaterGun::sprayGerms() {
    for (const Ref<Bacteria>& germ : _layer._bacteriaTb) {
        if (!Tool::detectCollision({.node1 = _waterJudgeNode, .node2 = germ, .factorNode1 = kHitFactor})) {
            germ->stopCalculateColisionTime();
        } else if (!germ->_isConllision) {
            germ->onEventColisionTime();
            return;
        }
    }
}

void WaterGun::rinseFoam() {
    for (const Ref<Bubble>& bubble : _layer._bubbleTb) {
        if (bubble->_isConllision) continue;
        if (!Tool::detectCollision({.node1 = _waterJudgeNode, .node2 = bubble, .factorNode2 = kHitFactor})) continue;
        // The bubble is captured by its Ref, which keeps it alive once it has left the table, and
        // the layer is captured in place of the gun, which the callback does not need. The table
        // is judged after the removal, so this bubble no longer counts. The callback must not run
        // while the loop still walks the table.
        bubble->removeBubble([bubble, &layer = _layer] {
            bubble->removeFromTable();
            layer.judgeBubbleOver();
        });
    }
}

} // namespace kelvora::car
