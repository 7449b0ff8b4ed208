/*
 * Builds the strip with its call button and enters itself in the main layer's `_belts` under its
 * `beltName`, where the ward screen looks up the button's status.
 */
#include "kelvora/app/hospital/node/medical/S_belt.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr Vec2 kButtonPoint{220, 6};

} // namespace

S_belt::S_belt(const Params& params) : StaticNode(params) {
    _categoryName = "s_belt";
    _imgName = "hospital/4/static/belt/belt.png";
    _ignoreTouch = true;
    _ignoreDetect = true;
}

void S_belt::loadOther() {
    _btn_call = LifeTool::loadUI<S_callButton>({{"position", kButtonPoint}}, *this);
    mainLayer()._belts[_myInfo.params.text("beltName")] = *this;
}

} // namespace kelvora::hospital
