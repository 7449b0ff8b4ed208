/*
 * Passes touches to callbacks set on the instance, which `forwardTouchesTo` can fill so that
 * another prop receives them.
 */
#include "host/props/S_normal.hpp"

namespace host {

S_normal::S_normal(const Params& params) : StaticNode(params) {
    _categoryName = "s_normal";
    contentSize(params.size("contentSize"));
}

void S_normal::onTouchMoved2(const Touch& touch) {
    if (touchMoved) touchMoved(touch);
}

void S_normal::onTouchEnded2(const Touch& touch) {
    if (touchEnded) touchEnded(touch);
}

void S_normal::forwardTouchesTo(LifeNode& prop) {
    // Each callback tests this reference when it runs: once it is empty, a touch is not taken and
    // later moves and ends do nothing.
    const Ref<LifeNode> target = prop;
    touchBegan = [target](const Touch& touch) {
        if (target) target->_isMove = false;
        return target && target->onTouchBegan2(touch);
    };
    touchMoved = [this, target](const Touch& touch) {
        if (!target) return;
        // Set before the call, so that the target's handler already sees the current value.
        target->_isMove = _isMove;
        target->onTouchMoved2(touch);
    };
    touchEnded = [target](const Touch& touch) {
        if (target) target->onTouchEnded2(touch);
    };
}

S_normal2::S_normal2(const Params& params) : S_normal(params) {
    _categoryName = "s_normal2";
    _ignoreDetect = true;
}

} // namespace host
