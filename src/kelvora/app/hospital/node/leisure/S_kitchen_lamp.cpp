/*
 * Gives a hanging lamp a light of its own, which hangs from the top of the box and pulses while
 * lit. Switching and breathing both scale that one sprite, so each switch first stops the last
 * one, and after switching on, breathing resumes once the light is back at full size.
 */
#include "kelvora/app/hospital/node/leisure/S_kitchen_lamp.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"

namespace kelvora::hospital {
namespace {

constexpr Size kBox{200, 40};
constexpr double kLightShift = 6;
constexpr double kSwitchSeconds = 0.1;
constexpr double kBreathSeconds = 0.4;
constexpr double kBreathScale = 0.96;
constexpr double kBounceSeconds = 0.05;
constexpr double kBounceScale = 0.98;

} // namespace

S_kitchen_lamp::S_kitchen_lamp(const Params& params) : HangingLamp(params, "hospital/5/static/kitchen_lamp/", kBox) {
    _categoryName = "s_kitchen_lamp";
}

void S_kitchen_lamp::loadLight() {
    _light = addPart(*this, _prePath + "3.png", {cw() / 2 + kLightShift, ch()}, -1).anchor(0.5, 1);
    breathAct();
}

void S_kitchen_lamp::openLight() {
    stopLightAct();
    _lightAct = _light->line({A::show(), A::scaleTo(kSwitchSeconds, 1), A::fn([this] { breathAct(); })});
}

void S_kitchen_lamp::closeLight() {
    stopLightAct();
    // If breathing went on, its scale steps would work against the shrinking to 0.
    stopBreathAct();
    _lightAct = _light->line({A::scaleTo(kSwitchSeconds, 0), A::hide()});
}

void S_kitchen_lamp::breathAct() {
    // Without this, a second cycle would run on the sprite beside the first.
    stopBreathAct();
    _lightBreathAct = _light->cycle({A::scaleTo(kBreathSeconds, kBreathScale), A::scaleTo(kBreathSeconds, 1)});
}

Step S_kitchen_lamp::bounce() const {
    return squashStep(1, {{1, kBounceScale}}, kBounceSeconds);
}

} // namespace kelvora::hospital
