/*
 * Spreads foam by dragging a sponge head that hangs on a jointed arm. While the head is held, a
 * check every 0.1 s turns the foam points under it into bubbles and strikes them off the list;
 * when few enough are left, the brush leaves and the water gun is called in. A second timer poses
 * the arm from the head's place on every frame. The nodes made in onRender() and the points
 * gathered on entering the stage must both be there before the first pick-up.
 */
#include "kelvora/app/car/node/WashBrush.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/PT.hpp"
#include "duredirodoz/Tool.hpp"
#include "kelvora/app/car/node/Car.hpp"

namespace kelvora::car {
namespace {

constexpr double kWidth = 1600;
/// Puts the base of the arm in the middle of the screen.
constexpr double kRightOfMiddle = 100;
constexpr double kRisenY = -80;
constexpr double kSunkY = -350;
constexpr double kHeadZ = -20;
constexpr Vec2 kHeadStart{kWidth / 2 - 120, 400};

/// How far up the lower segment's picture its joint is.
constexpr double kJointHeight = 152;

/// The reach is a band that narrows upwards. Its lower edge rises to the sides, and has a hump over the base.
constexpr double kMiddle = 700;
constexpr double kLeft = 70;
constexpr double kRight = 1320;
constexpr double kBottom = 130;
constexpr double kTop = 600;
constexpr double kSideRise = 50;
constexpr double kNarrowingDegreesPerUnit = 45.0 / 570;
constexpr double kHumpHalfWidth = 120;
constexpr double kHumpSlope = 0.8;
constexpr double kHumpBelow = 350;

constexpr const char* kSpongeSound = "sfx29803113";
constexpr double kSoundFadeSeconds = 0.2;
constexpr int kSpongeFrames = 4;
constexpr double kSpongeFrameSeconds = 0.1;

constexpr double kFoamCheckSeconds = 0.1;
/// The share of the foam points that may stay bare.
constexpr double kForgivenShare = 0.1;

} // namespace

WashBrush::WashBrush(MainLayer& layer)
    : WashTool(layer), _enterPos(V.w_2 + kRightOfMiddle, kRisenY), _quitPos(V.w_2 + kRightOfMiddle, kSunkY),
      _workSound(kSpongeSound, HeldSound::Play::Once) {
    _canTouch = true;
}

// The sponge must exist before loadBubblePar(), which reads its place, and the pose timer needs
// both the head and the arm.
void WashBrush::onRender() {
    contentSize({kWidth, V.h}).p(_quitPos);
    loadOther();
    loadBrush();
    loadArms();
    openArmScheduler();
    loadBubblePar();
}

void WashBrush::loadOther() {
    D::img("car/brush/base.png").to(*this, 12).p(698.55, 25.41);
}

void WashBrush::loadBrush() {
    _brush = D::img("car/brush/brush.png").to(*this, kHeadZ).p(kHeadStart);
    _sponge = D::img("car/brush/sponge/1.png").to(*_brush, -50).p(_brush->cw() / 2, _brush->cw() / 2);
}

void WashBrush::loadArms() {
    _arm = {D::img("car/brush/1.png").to(*this, 11).anchor(0.52, 0.01).p(697.53, 40),
            D::img("car/brush/2.png").to(*this, 18).anchor(0.5, 0.06).p(698.25, 134.12),
            D::img("car/brush/3.png").to(*this, 17).anchor(0.5, 0.99).p(698.3, 487.35)};
}

void WashBrush::loadBubblePar() {
    _particle = Tool::createParticle("car_paoflow", _layer).p(_sponge->worldpoint()).z(300).stopSystem();
}

// The points are turned into world points once, so the car has to stand at its final place by now;
// a later move of the car would not carry them along. The total is kept because the list shrinks
// as foam is laid.
void WashBrush::getBubblePos() {
    _bubblePosTable = Car::getBubblePos();
    for (Vec2& place : _bubblePosTable) place = _layer._car->toWorld(place);
    _totalBubbleNum = _bubblePosTable.size();
}

void WashBrush::enterStage() {
    springIn(_enterPos, [this] { canBeTouch(); });
}

// The work is stopped first, because springOut() drops the finger without a release. The arm needs
// no more posing after that: head and segments are children of the brush and leave together.
// remove() comes last in the callback, which still uses the brush until then.
void WashBrush::outStage(Callback gone) {
    stopBrushEvent();
    _canTouch = false;
    springOut(_quitPos, [this, gone = std::move(gone)] {
        _layer.waterGunBubbleEnter();
        if (gone) gone();
        remove();
    });
    unbindTouch();
}

// A successful touch clears _canTouch, so a second finger is refused until onRelease() sets it
// again. _isFinish keeps the head from being taken once enough foam is on.
BeganSign WashBrush::onTouchBegan(const Touch& touch) {
    if (_isFinish || !_canTouch || !TH::isTouchNotAlpha(*_brush, touch.point)) return SIGN_TOUCH_BEGAN_REFUSED;
    const BeganSign sign = WashTool::onTouchBegan(touch);
    if (sign != SIGN_TOUCH_BEGAN_REFUSED) _canTouch = false;
    return sign;
}

void WashBrush::onPickUp() {
    brushAct();
    openBrushSc();
    // Starts the posing again after a release has stopped it; at the first pick-up the timer from
    // onRender() may still run, and then this does nothing.
    openArmScheduler();
    soundEffect::playEffect(kPickUpSound);
}

void WashBrush::movePos(Vec2 finger) {
    _brush->p(limitReach(toLocal(finger)));
    zv::si::Tool::limitRectMove({.node = _brush});
}

// Limits the height first, since the width allowed depends on it. Over the base, a wish for (700,
// 100) is lifted to the lower edge at 130 and then by the full hump of 0.8 x 120 = 96, which gives
// (700, 226). At x = 70 the lower edge is at 130 + 50 x 630 / 700 = 175.
Vec2 WashBrush::limitReach(Vec2 wanted) {
    const double hump = kHumpSlope * std::max(kHumpHalfWidth - std::abs(wanted.x - kMiddle), 0.0);
    const double x = std::min(wanted.x, kRight);
    const double y = std::max(std::min(wanted.y, kTop), kBottom + kSideRise * std::abs(kMiddle - x) / kMiddle);
    // Taken from the height before the hump is added. At the top, y = 600, the angle is 470 x 45 /
    // 570, or about 37 degrees, and the inset about 454, so x stays between about 524 and 866; at
    // y = 130 the inset is 0.
    const double inset = std::tan(radians((y - kBottom) * kNarrowingDegreesPerUnit)) * y;
    return {std::clamp(x, kLeft + inset, kRight - inset), y < kHumpBelow ? y + hump : y};
}

void WashBrush::onRelease() {
    stopBrushEvent();
    canBeTouch();
}

void WashBrush::brushAct() {
    if (_brushAct) return;
    playWorkSnd();
    _brushAct = _sponge->cycle({A::image("car/brush/sponge/", kSpongeFrames, kSpongeFrameSeconds)});
}

void WashBrush::stopBrushAct() {
    _brushAct.stop();
}

void WashBrush::stopPlayWorkSnd() {
    _workSound.stop(kSoundFadeSeconds);
}

// _haveSc keeps a second call from starting another check. The delay stands first in the cycle, so
// the first points are tested 0.1 s after the pick-up.
void WashBrush::openBrushSc() {
    if (std::exchange(_haveSc, true)) return;
    playBubbleParticle();
    _scAtion = cycle({A::delay(kFoamCheckSeconds), A::fn([this] {
                          _particle->p(_sponge->worldpoint());
                          isPointInside();
                      })});
}

void WashBrush::stopSc() {
    _scAtion.stop();
    _haveSc = false;
}

void WashBrush::playBubbleParticle() {
    _particle->p(_sponge->worldpoint()).resetSystem();
    _hasParticle = true;
}

void WashBrush::stopBubbleParticle() {
    if (!std::exchange(_hasParticle, false)) return;
    _particle->stopSystem();
}

// The predicate also does the work: a covered point gets its bubble in the same step that strikes
// it off, so no point foams twice. The count is judged only after the list has shrunk. That
// judgement can end in outStage(), which stops the very check this runs in, so it stays the last
// step.
void WashBrush::isPointInside() {
    std::erase_if(_bubblePosTable, [this](Vec2 place) {
        const bool isCovered = Tool::isTouchInside(*_brush, place);
        if (isCovered) _layer.loadBubble(place);
        return isCovered;
    });
    isFinishAddBubble();
}

// With 40 points, 5 bare ones are a share of 0.125 and the work goes on; 4 are exactly 0.1, which
// is enough. _isFinish makes sure that the exit is started from here only once.
void WashBrush::isFinishAddBubble() {
    const double bare = static_cast<double>(_bubblePosTable.size()) / static_cast<double>(_totalBubbleNum);
    if (_isFinish || bare > kForgivenShare) return;
    _isFinish = true;
    outStage();
}

void WashBrush::stopBrushEvent() {
    stopBrushAct();
    stopPlayWorkSnd();
    stopSc();
    stopBubbleParticle();
    closeArmScheduler();
}

void WashBrush::openArmScheduler() {
    if (!_armSch) _armSch = cycle({A::delay(A::kFrame), A::fn([this] { checkArm(); })});
}

// One last pose, since the head may have moved after the timer's latest beat.
void WashBrush::closeArmScheduler() {
    _armSch.stop();
    checkArm();
}

void WashBrush::checkArm() {
    const double angle = calculationArmJointPosAndAngle();
    // Without a usable angle the segments keep their last rotation, though the middle and upper
    // ones have already been moved.
    if (std::isnan(angle)) return;
    const Vec2 midpoint = calculationMidPosition();
    setRotateWithArm1(angle, midpoint);
    setRotateWithArm2(angle, midpoint);
    setRotateWithArm3(angle, midpoint);
}

// Both segments have to be moved before the midpoint is taken, because calculationMidPosition()
// reads their places. Half the distance from joint to head, over the middle segment's length, is
// the sine of the angle: 150 over 300 gives 30 degrees. The cap at 1 keeps the arcsine defined
// when the head is farther off than the arm can span; the angle is then 90.
double WashBrush::calculationArmJointPosAndAngle() {
    const auto& [lower, middle, upper] = _arm;
    const Vec2 joint = lower->transform()(Vec2{lower->cw() / 2, kJointHeight});
    middle->p(joint);
    upper->p(_brush->point());
    const double halfReach = PT::distance(calculationMidPosition(), joint);
    return degrees(std::asin(std::min(halfReach / middle->ch(), 1.0)));
}

Vec2 WashBrush::calculationMidPosition() const {
    return lerp(_arm[1]->point(), _arm[2]->point(), 0.5);
}

// What the angle misses of 90 degrees is the bend, which each segment takes its own share of.

void WashBrush::setRotateWithArm1(double angle, Vec2 midpoint) {
    _arm[0]->rotate(angle - zv::UPoint::quadAngle(midpoint, _arm[0]->point()));
}

// At an angle of 30 degrees the bend is 60, so this segment uses 30 - 60 / 5 = 18, and the upper
// one 30 + 60 / 6 = 40. At 90 degrees both corrections vanish.
void WashBrush::setRotateWithArm2(double angle, Vec2 midpoint) {
    const double angle2 = angle - (90 - angle) / 5;
    _arm[1]->rotate(-angle2 - zv::UPoint::quadAngle(midpoint, _arm[1]->point()) - 180);
}

void WashBrush::setRotateWithArm3(double angle, Vec2 midpoint) {
    const double angle3 = angle + (90 - angle) / 6;
    _arm[2]->rotate(angle3 - zv::UPoint::quadAngle(midpoint, _arm[2]->point()) - 180);
}

} // namespace kelvora::car
