/*
 * Draws a lamp that hangs from its top edge and takes its picture from its status. After the base
 * class has handled a lamp event, the picture is read anew.
 */
#include "kelvora/app/hospital/node/leisure/HangingLamp.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"

namespace kelvora::hospital {
namespace {

/// The glow around a lit lamp is fainter than this.
constexpr double kSolid = 0.9;

} // namespace

HangingLamp::HangingLamp(const Params& params, std::string prePath, Size size)
    : S_baseLamp(params), _prePath(std::move(prePath)) {
    _anchor = {0.5, 1};
    _contenterSize = size;
}

bool HangingLamp::hitTest(Vec2 world) const {
    // The picture's nearly solid pixels count beside the base area, so the faint glow does not
    // take taps.
    return S_baseLamp::hitTest(world) || _imgNode->alphaAt(world) > kSolid;
}

std::string HangingLamp::picture() const {
    return _prePath + std::to_string(_status) + ".png";
}

void HangingLamp::loadLamp() {
    _imgNode = addPart(*this, picture(), {cw() / 2, ch()}).anchor(0.5, 1);
}

void HangingLamp::lampEvent() {
    S_baseLamp::lampEvent();
    _imgNode->display(picture());
}

void HangingLamp::ceilingLampEffect() {
    soundEffect::playEffect("sfx26102052");
    // The sound plays at each call, but a bounce starts only while none is held.
    if (!_lampEff) _lampEff = one(bounce());
}

} // namespace kelvora::hospital
