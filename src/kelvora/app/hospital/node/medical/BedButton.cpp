/*
 * Turns a tap on either half into a raised or lowered bed, with the matching half lit. The
 * position is kept in `_status`; initData() applies it once to the lights and the parent bed, and
 * later taps apply it only when it changes.
 */
#include "kelvora/app/hospital/node/medical/BedButton.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"
#include "kelvora/app/hospital/node/medical/S_wardBed.hpp"

namespace kelvora::hospital {
namespace {

constexpr double kHeight = 50;
constexpr double kLeftHalfX = 25;
constexpr double kTapLockSeconds = 0.1;

} // namespace

BedButton::BedButton(const Params& params, const Look& look) : StaticNode(params), _look(look) {
    _categoryName = look.category;
    _ignoreDetect = true;
    // Anything but Raised becomes Lowered, so the rest of the code has just two positions to deal
    // with.
    if (_status != S_wardBed::Raised) _status = S_wardBed::Lowered;
}

void BedButton::loadOther() {
    contentSize({_look.width, kHeight});
    _btnTab = {addPart(*this, {}, {kLeftHalfX, kHeight / 2}), addPart(*this, {}, {_look.rightHalfX, kHeight / 2})};
}

void BedButton::initData() {
    _status == S_wardBed::Raised ? upEvent() : downEvent();
}

bool BedButton::onTouchBegan2(const Touch& touch) {
    if (std::exchange(_isTouch, true)) return true;
    plan([this] { _isTouch = false; }, kTapLockSeconds);
    soundEffect::playEffect("sfx26102052");

    const bool raise = getBtn(touch.point) == Raise;
    // A tap on the half already lit still clicks and takes the lock, but the bed is left alone.
    if (raise == (_status == S_wardBed::Raised)) return true;
    changeStatus();
    soundEffect::playEffect(raise ? "sfx29801020" : "sfx29801021");
    raise ? upEvent() : downEvent();
    return true;
}

BedButton::Half BedButton::getBtn(Vec2 world) const {
    // The exact middle counts as Raise: at a width of 100, x = 50 raises and x = 51 lowers.
    return toLocal(world).x > cw() / 2 ? Lower : Raise;
}

void BedButton::upEvent() {
    light(Raise);
    if (auto* bed = dynamic_cast<S_wardBed*>(parent())) bed->upEvent();
}

void BedButton::downEvent() {
    light(Lower);
    if (auto* bed = dynamic_cast<S_wardBed*>(parent())) bed->downEvent();
}

void BedButton::light(Half lit) {
    for (const Half half : {Raise, Lower}) {
        // The halves count from 1 and the array from 0. Lighting Raise shows 1_2.png and 2_1.png.
        _btnTab[half - 1]->display(_look.folder + std::to_string(half) + (half == lit ? "_2.png" : "_1.png"));
    }
}

} // namespace kelvora::hospital
