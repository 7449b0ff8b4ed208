/*
 * Hangs a picture by its top middle, adds it to the main layer's list and swings it when tapped.
 * Taps during a swing are swallowed until its callback clears `_isTouch`.
 */
#include "kelvora/app/hospital/node/leisure/S_picture.hpp"

#include "duredirodoz/ActionFn.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr actionFn::Swing kSwing{.frequency = 0.45};

} // namespace

S_picture::S_picture(const Params& params) : StaticNode(params) {
    _categoryName = "s_picture";
    _imgName = "hospital/1/static/picture/" + std::to_string(_tag) + ".png";
    _ignoreDetect = true;
}

void S_picture::loadOther() {
    Tool::changeAnchorP(*this, {0.5, 1});
    const Rect frame = worldBox();
    // A frame of 200 by 120 at (40, 60) gives (90, 90, 100, 60). Later swings don't change it.
    _rect = {frame.x + frame.w / 4, frame.y + frame.h / 4, frame.w / 2, frame.h / 2};
    mainLayer()._pictures.emplace_back(*this);
}

bool S_picture::onTouchBegan2(const Touch&) {
    if (std::exchange(_isTouch, true)) return true;
    soundEffect::playEffect("sfx26109061");
    actionFn::swingAction2(*this, kSwing, [this] { _isTouch = false; });
    return true;
}

} // namespace kelvora::hospital
