/*
 * Passes touches on a rug on to the main layer, and holds back the moves until the finger has gone
 * far enough from where it started.
 */
#include "kelvora/app/hospital/node/leisure/S_carpet.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr double kDragDistance = 40;

} // namespace

S_carpet::S_carpet(const Params& params) : S_baseCarpet(params) {
    _categoryName = "s_carpet";
    _imgName = params.text("imgName", "hospital/5/static/carpet/" + std::to_string(_tag) + ".png");
}

bool S_carpet::onTouchBegan2(const Touch& touch) {
    S_baseCarpet::onTouchBegan2(touch);
    mainLayer().touchSuperRootNodeBegin(touch);
    return true;
}

void S_carpet::onTouchMoved2(const Touch& touch) {
    // Sticks once set: at 39 from the start nothing scrolls, at 40 it does, and coming back to 10
    // still scrolls.
    if ((touch.point - touch.start).length() >= kDragDistance) _canDrag = true;
    if (_canDrag) mainLayer().touchSuperRootNodeMove(touch);
}

void S_carpet::onTouchEnded2(const Touch& touch) {
    mainLayer().touchSuperRootNodeEnd(touch);
}

} // namespace kelvora::hospital
