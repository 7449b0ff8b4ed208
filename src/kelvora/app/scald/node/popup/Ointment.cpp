/*
 * Plays the tube in two phases. In the cap phase the cap's own touch handlers measure swipes and
 * twist() counts them; the last twist sends the cap off the tray and asks the popup to bring in
 * the swab. The popup answers through startSqueeze(), which switches the phase, and from then on
 * taps on the tube itself count. The second squeeze hands over to the popup's takeDrug(). One
 * counter and one lock serve both phases, and a hand guide comes back after a spell without
 * touches.
 */
#include "kelvora/app/scald/node/popup/Ointment.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/ActionFn.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/GuideTool.hpp"
#include "duredirodoz/Tool.hpp"
#include "kelvora/app/scald/node/popup/TakeDrugPopup.hpp"

namespace kelvora::scald::popup {

using namespace duredirodoz;

namespace {

const std::string kPictures = "scald/spread/popup/ointment/";
constexpr Size kSize{449.5, 264.5};
constexpr Vec2 kBodyPos{-60, 132};
constexpr Vec2 kLidPos{352, 130};
constexpr Vec2 kWindPos{70, 90};
constexpr Vec2 kNozzlePos{327.3, 130.7};
constexpr Vec2 kDrugPos{25, 54};
/// Short enough to hide in the nozzle.
constexpr double kDrugInside = 0.4;

constexpr Vec2 kSwipeGuideFrom{330, 250};
constexpr Vec2 kSwipeGuideTo{330, 30};
constexpr Vec2 kTapGuidePos{180, 130};
constexpr double kGuideWait = 3;

constexpr double kTwistLength = 50;
constexpr int kTwists = 3;
constexpr int kTwistFrames = 3;
constexpr double kTwistFrame = 3.0 / 60;
// The cap moves this far right with each twist: from x 352 to 360, 368 and 376.
constexpr double kThreadPitch = 8;
constexpr double kLidGoneX = -200;
constexpr double kLidFlight = 0.2;

// Both bounds are exclusive and in the tube's own space, so a tap at x 55 does not squeeze.
constexpr double kSqueezeLeft = 55;
constexpr double kSqueezeRight = 350;
constexpr int kSqueezes = 2;
constexpr int kSqueezeFrames = 8;
constexpr double kSqueezeFrame = 1.0 / 30;
constexpr double kOozeSeconds = 0.4;
constexpr double kDropFrame = 0.1;

} // namespace

void Ointment::onRender() {
    contentSize(kSize);
    _body = D::img(kPictures + "1/1.png").to(*this).anchor(0, 0.5).p(kBodyPos);
    _lid = D::img(kPictures + "2/lid.png").to(*this, 99).p(kLidPos);
    // A child of the cap, so it moves along with it; twist() shows it just for the length of its
    // frames.
    _wind = D::img(kPictures + "4/1.png").to(*_lid).p(kWindPos).rotate(-90).scaleX(1.2).hide();
    _drugMask = D::img(kPictures + "mask.png").to(*this, 98).p(kNozzlePos);
    // Anchored at its left end, so that growing from 0.4 to full width pushes it out to the right.
    _drug = D::img(kPictures + "3/1_1.png").to(*_drugMask, -1).anchor(0, 0.5).p(kDrugPos).scaleX(kDrugInside);
}

void Ointment::onStart() {
    openGuide();
    bindTouch();
    _lid->bindTouch({.fnBegan = [this](const Touch& touch) { return onLidBegan(touch); },
                     .fnMoved = [this](const Touch& touch) { return onLidMoved(touch); },
                     .fnEnded = [this](const Touch&) { delayOpenGuide(); }});
}

BeganSign Ointment::onLidBegan(const Touch& touch) {
    if (_touchLock) return SIGN_TOUCH_BEGAN_REFUSED;
    closeGuide();
    _startPos = touch.point;
    return SIGN_TOUCH_BEGAN_SWALLOWS;
}

MovedSign Ointment::onLidMoved(const Touch& touch) {
    // y grows upwards, so a swipe down makes the difference positive. From y 200 the finger has to
    // get below 150; exactly 150 is not enough yet.
    if (_startPos.y - touch.point.y <= kTwistLength) return SIGN_TOUCH_MOVED_GO_ON;
    twist();
    return SIGN_TOUCH_MOVED_STOP;
}

void Ointment::twist() {
    const bool last = ++_touchNum == kTwists;
    // After the last twist the phase stays Cap until startSqueeze(), so a guide planned here would
    // ask for another swipe.
    if (!last) delayOpenGuide();
    soundEffect::playEffect("sfx29803047");
    actionFn::slowAction(*this, {}, 0.5);
    // Held until the frames have run, so one twist cannot start inside another. The last twist
    // keeps it on, and startSqueeze() releases it.
    _touchLock = true;
    _lid->px(_lid->px() + kThreadPitch);
    _wind->line({A::show(), A::image(kPictures + "4/", kTwistFrames, kTwistFrame), A::hide()});
    _lid->line({A::image(kPictures + "2/", kTwistFrames, kTwistFrame), A::fn([this, last] {
                    if (last) {
                        takeLidOff();
                    } else {
                        _touchLock = false;
                    }
                })});
}

void Ointment::takeLidOff() {
    soundEffect::playEffect("sfx29803048");
    // Has to come before the flight: py() is the tube's own height in the tray, and it fits the
    // cap's target once the cap lies in the tray's space too.
    Tool::resetParent(*_lid, _main.tray());
    _lid->line({A::easing(A::sineIn, A::moveTo(kLidFlight, {kLidGoneX, py()})),
                A::fn([&popup = _main] { popup.swabEnter(); }), A::remove()});
}

void Ointment::startSqueeze() {
    _touchLock = false;
    _guideIndex = Phase::Squeeze;
    // The twists have left the counter at 3; without the reset, squeeze() would never meet
    // kSqueezes.
    _touchNum = 0;
    openGuide();
}

BeganSign Ointment::onTouchBegan(const Touch& touch) {
    if (_guideIndex == Phase::Cap || _touchLock) return SIGN_TOUCH_BEGAN_REFUSED;
    closeGuide();
    const double x = toLocal(touch.point).x;
    // A tap beside the soft part is kept without squeezing, so that its end plans the guide again.
    if (x <= kSqueezeLeft || x >= kSqueezeRight) return SIGN_TOUCH_BEGAN_SWALLOWS;
    squeeze();
    return SIGN_TOUCH_BEGAN_REFUSED;
}

void Ointment::squeeze() {
    _touchLock = true;
    ++_touchNum;
    soundEffect::playEffect("sfx29803050");
    const Step pinch = A::image(kPictures + "1/", kSqueezeFrames, kSqueezeFrame);
    // Eight frames in and the same eight back take about 0.53 s. The first squeeze then lets the
    // ointment ooze and unlocks; the second goes to dropDrug() with the lock still on, so a third
    // cannot start.
    _body->line({pinch, A::reverse(pinch), A::fn([this] {
                     if (_touchNum == kSqueezes) return dropDrug();
                     _drug->one(A::scaleTo(kOozeSeconds, 1));
                     _touchLock = false;
                 })});
}

void Ointment::dropDrug() {
    _main.takeDrug(kDropFrame);
    soundEffect::playEffect("sfx29803051");
    _drug->one(A::imageRange(kPictures + "3/1_", 2, 7, kDropFrame));
    // Runs beside the frames above and shifts the picture in step with them: at 0.3 s, at 0.4 s,
    // and back to its old place at 0.5 s.
    _drug->line({A::delay(3 * kDropFrame), A::place({30, 50}), A::delay(kDropFrame), A::place({30, 48}),
                 A::delay(kDropFrame), A::place(kDrugPos)});
}

void Ointment::openGuide() {
    if (_guideIndex == Phase::Cap) {
        GuideTool::loadHandGuide(*this, kSwipeGuideFrom, kSwipeGuideTo);
    } else {
        GuideTool::loadClickHand(*this, kTapGuidePos);
    }
}

void Ointment::delayOpenGuide() {
    // A call while a guide is already planned does not start the wait anew.
    if (!_delayOpenGuide) _delayOpenGuide = plan([this] { openGuide(); }, kGuideWait);
}

void Ointment::closeGuide() {
    GuideTool::removeHand();
    _delayOpenGuide.stop();
}

} // namespace kelvora::scald::popup
