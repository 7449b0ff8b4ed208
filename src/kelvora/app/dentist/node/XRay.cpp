/*
 * Steers an X-ray head on a two-link arm and takes a picture once it is over the bad teeth.
 * onRender builds arm and head; enter slides them in, and boot puts a second mouth into the head's
 * window before it starts the frame cycle. A drag stores its goal in _touchPoint, and follow moves
 * the link, the view and the bend towards it each frame. When the head comes near _target,
 * takePicture does its work once and ends in the layer's finishXRay.
 */
#include "kelvora/app/dentist/node/XRay.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/PT.hpp"
#include "duredirodoz/Sound.hpp"
#include "kelvora/app/dentist/layer/MainLayer.hpp"
#include "kelvora/com/CoreScreen.hpp"

namespace kelvora::dentist {
namespace {

constexpr auto kJoint = "dentist/repair/xray/joint.png";
constexpr auto kLink = "dentist/repair/xray/line.png";
constexpr double kLinkLength = 346;
constexpr Vec2 kJointOnLink{24, 340};
constexpr Vec2 kJointCentre{33, 33};
constexpr Vec2 kWindowCentre{190, 120};

// Points of the core screen.
constexpr Vec2 kEnterPoint{1030, -30};
constexpr Vec2 kRestPoint{730, 168};
constexpr Rect kSteerRange{340, 100, 510, 210};
constexpr Vec2 kTarget{428, 190};
constexpr Vec2 kPicturePoint{300, 200};
constexpr double kTargetReach = 60;
/// The least room between the head and the screen's left edge while it shows the picture.
constexpr double kEdgeRoom = 15;

/// Each frame the head goes this part of the way and drifts to the right, so that it settles 100 beside the finger.
constexpr double kFollowShare = 0.1;
constexpr Vec2 kDrift{10, 0};
// At rest a frame changes nothing: x = 0.9x + 0.1t + 10 gives x = t + 100, which is 10 / 0.1.
constexpr Vec2 kSettled = kDrift / kFollowShare;
constexpr double kGuideDelay = 10;

} // namespace

XRay::XRay(MainLayer& layer)
    : Chained(kJoint), _layer(layer), _touchPoint(fromCore(kRestPoint)), _enterPoint(fromCore(kEnterPoint)),
      _mouthInitPos(79, 198 + Y_OFFSET), _target(fromCore(kTarget)), _targetOnMouth(layer.mouth().toLocal(_target)),
      _mouthHome(layer.mouth().worldpoint()) {
    bindTouch();
}

void XRay::onRender() {
    loadArm();
    loadHead();
}

void XRay::loadArm() {
    _lineR = D::img(kLink).to(*this, -1).anchor(0.5, 0.03).p(kJointCentre).rotate(-114);
    D::img(kJoint).to(*_lineR).anchor(0.5, 0).p(kJointOnLink);
    _lineL = D::img(kLink).to(*this, -2).anchor(0.5, 0.97).p(-216, 231).rotate(11);
    _jointL = D::img(kJoint).to(*_lineL).anchor(0.5, 0).p(kJointOnLink);
    // The head's link and joint take touches, and let them through.
    _lineL->bindTouch();
    _jointL->bindTouch();
}

void XRay::loadHead() {
    _xRay = D::img("dentist/repair/xray/xray.png").to(*_jointL).anchor(0.98, 0.5).p(kJointCentre).rotate(-11);
    _xRay->bindTouch({.fnBegan = [this](const Touch&) { return grabHead(); },
                      .fnMoved = [this](const Touch& touch) { return steerHead(touch.point); }});

    auto stencil = D::img("dentist/repair/xray/xrayclip.png");
    stencil->p(_xRay->centre());
    // What the window shows is stacked by z: dark screen 0, mouth 1, the picture and its dark
    // screen 100 and 99, shutters 110, boot film 120.
    _clip = make<ClippingNode>(std::move(stencil)).to(*_xRay, -1);
    addDarkScreen(0, kWindowCentre);
}

void XRay::enter() {
    soundEffect::playEffect("sfx29803060");
    line({A::moveTo(0.5, _enterPoint), A::fn([this] { boot(); })});
}

void XRay::boot() {
    soundEffect::playEffect("sfx29803061");
    // The mouth comes first: takePicture, which the cycle can reach, uses _mouth without a check.
    const auto start = [this] {
        loadMouth();
        positionUpdate();
    };
    D::img()
        .to(*_clip, 120)
        .p(kWindowCentre)
        .line({A::image("dentist/repair/xray/bootani/a", 5, 0.1), A::scaleTo(0.3, 1, 0), A::fn(start), A::remove()});
}

void XRay::loadMouth() {
    _mouth = make<Mouth>(*_layer, true).to(*_clip, 1).p(_mouthInitPos).scale(_mouthScale);
    _mouth->setXRayState();
}

void XRay::quit(Callback callBack) {
    // Without this the cycle would go on pulling the head's link towards its world point while the
    // arm slides away.
    stopAllActions();
    _mouth.remove();
    soundEffect::playEffect("sfx29803065");
    line({A::easing(A::backIn, A::moveBy(0.5, {V.w, 0})), A::fn(std::move(callBack)), A::remove()});
}

// Adds only the way since the last call, as _mouthHome moves along: a mouth that goes 30 and then
// 20 shifts the view by 50. The scale is stored too, for a window mouth that loadMouth makes
// later.
void XRay::mouthMove(double scl) {
    const Mouth& mouth = _layer->mouth();
    _mouthInitPos += mouth.worldpoint() - _mouthHome;
    _mouthHome = mouth.worldpoint();
    _target = mouth.toWorld(_targetOnMouth);
    _mouthScale = scl;
    if (_mouth) _mouth->scale(scl);
}

BeganSign XRay::grabHead() {
    delayCircleTips();
    _isMove = false;
    return SIGN_TOUCH_BEGAN_SWALLOWS;
}

MovedSign XRay::steerHead(Vec2 finger) {
    if (!std::exchange(_isMove, true)) soundEffect::playEffect("sfx29803062");
    _touchPoint = limitToCoreBox(finger, kSteerRange);
    return SIGN_TOUCH_MOVED_GO_ON;
}

void XRay::positionUpdate() {
    cycle({A::fn([this] { follow(); }), A::delay(A::kFrame)});
}

void XRay::follow() {
    _lineL->p(lerp(_lineL->point(), toLocal(_touchPoint), kFollowShare) + kDrift);
    const Vec2 head = _xRay->worldpoint();
    // The view moves against the head, so that it stays over the real mouth.
    if (_mouth) _mouth->p(_mouthInitPos - (head - Vec2{800 + X_OFFSET, 163}));
    bendLinks();
    if (PT::distance(head, _target) < kTargetReach) takePicture();
}

// Half the distance between the ends and one link are two sides of a right triangle, so acos gives
// the bend. Ends 346 apart give 173 / 346 = 0.5 and 60 degrees. From 692 on the ratio is held at
// 1, above which acos has no value, and the bend is 0.
void XRay::bendLinks() {
    const Vec2 headEnd = _lineL->point();
    const Vec2 baseEnd = _lineR->point();
    const Vec2 middle = lerp(headEnd, baseEnd, 0.5);
    // Beyond its reach the arm lies straight.
    const double bend = degrees(std::acos(std::min(1.0, PT::distance(middle, baseEnd) / kLinkLength)));
    _lineL->rotate(270 + bend - PT::quadAngle(baseEnd, middle));
    // The head hangs on this link, so the opposite turn cancels the link's own.
    _xRay->rotate(-_lineL->rotate());
    _lineR->rotate(90 - bend - PT::quadAngle(headEnd, middle));
}

void XRay::delayCircleTips() {
    if (_delayCircleAction || _guideCircle) return;
    const auto showCircle = [this] {
        _guideCircle = _layer->mouth().addGuideCircle(100);
        _guideCircle->cycle({Mouth::guideCirclePulse()});
    };
    _delayCircleAction = plan(showCircle, kGuideDelay);
}

void XRay::stopDelayCircleTips() {
    _delayCircleAction.stop();
    _guideCircle.remove();
}

void XRay::takePicture() {
    // The frame cycle calls this again as long as the head is within reach; only the first call
    // gets past.
    if (std::exchange(_hasArrive, true)) return;
    stopDelayCircleTips();
    soundEffect::playEffect("sfx29803063");
    _xRay->unbindTouch();
    settleForPicture();
    _mouth->toothLightTwinkle();

    // One shutter's lower edge goes from 240 to 120, the other's upper edge from 0 to 120, so they
    // meet after 2 seconds. The picture appears behind them at that moment; they are open again by
    // 2.4, and finishXRay follows at 2.5.
    addShutter({200, 240}, 0, -120);
    addShutter({200, 0}, 1, 120);
    addDarkScreen(99, kWindowCentre).hide().line({A::delay(2), A::show()});
    _xPicture = D::img("dentist/repair/xpicture.png").to(*_clip, 100).p(180, 120).scale(1.2).hide();
    _xPicture->line({A::delay(2), A::fn([] { soundEffect::playEffect("sfx29803064"); }), A::show(), A::delay(0.5),
                     A::fn([this] { _layer->finishXRay(); })});
}

void XRay::settleForPicture() {
    _touchPoint = fromCore(kPicturePoint);
    // The head keeps its angle on the screen, so its box moves with the end of its link. Where
    // its picture point would put part of the head off the screen, it stops short of the edge.
    const double headLeft = _xRay->worldBox().x + (_touchPoint + kSettled - _lineL->worldpoint()).x;
    // With headLeft at -20 the goal moves 35 to the right; at 15 or more it stays.
    _touchPoint.x += std::max(0.0, kEdgeRoom - headLeft);
}

Sprite& XRay::addDarkScreen(double z, Vec2 position) {
    return D::img("dentist/repair/xray/black.png").to(*_clip, z).p(position).scale(2);
}

void XRay::addShutter(Vec2 position, double anchorY, double travel) {
    Sprite& shutter = addDarkScreen(110, position).anchor(0.5, anchorY);
    shutter.line(
        {A::delay(1.7), A::moveBy(0.3, {0, travel}), A::delay(0.1), A::moveBy(0.3, {0, -travel}), A::remove()});
}

} // namespace kelvora::dentist
