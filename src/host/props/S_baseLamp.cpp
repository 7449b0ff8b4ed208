/*
 * Builds the lamp shining, then darkens it if its status is not lit; a tap saves the flipped
 * status before the light follows it.
 */
#include "host/props/S_baseLamp.hpp"

namespace host {

S_baseLamp::S_baseLamp(const Params& params) : StaticNode(params) {
    _ignoreDetect = true;
}

void S_baseLamp::loadOther() {
    contentSize(_contenterSize);
    loadLamp();
    loadLight();
    if (!isLit()) closeLight();
}

bool S_baseLamp::onTouchBegan2(const Touch&) {
    lampEvent();
    ceilingLampEffect();
    return true;
}

void S_baseLamp::lampEvent() {
    changeStatus();
    isLit() ? openLight() : closeLight();
}

} // namespace host
