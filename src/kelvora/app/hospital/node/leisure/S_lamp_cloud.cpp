/*
 * Lights a cloud by laying a second picture over its own and showing a beam of light behind it.
 * `onRender` makes both sprites and must come before `initData` or a tap, as `showBright` uses
 * them.
 */
#include "kelvora/app/hospital/node/leisure/S_lamp_cloud.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/leisure/Motions.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"

namespace kelvora::hospital {
namespace {

constexpr Vec2 kLitCloud{40.6, 107.6};
constexpr Vec2 kLightTop{47.5, 40};

} // namespace

S_lamp_cloud::S_lamp_cloud(const Params& params) : StaticNode(params), _isBright(params.flag("isBright")) {
    _categoryName = "s_lamp_cloud";
    _imgName = "hospital/2/static/lamp_cloud_2.png";
    _ignoreDetect = true;
}

void S_lamp_cloud::onRender() {
    StaticNode::onRender();
    _lamp1 = addPart(*this, "hospital/2/static/lamp_cloud_1.png", kLitCloud);
    _light = addPart(*this, "hospital/2/static/lamp_cloud_light.png", kLightTop, -1).anchor(0.5, 1);
}

bool S_lamp_cloud::onTouchBegan2(const Touch&) {
    // Further taps are swallowed until the tug has ended, after 0.1 + 0.1 = 0.2 seconds.
    if (std::exchange(_isTouch, true)) return true;
    line({tug(_position), A::fn([this] { _isTouch = false; })});
    // The switch comes before the saving, so that the new state is the one stored.
    bright();
    LifeTool::saveNodeInfo(*this, "isBright", _isBright);
    soundEffect::playEffect("sfx26110053");
    return true;
}

void S_lamp_cloud::showBright(bool lit) {
    _isBright = lit;
    _lamp1->visible(lit);
    _light->visible(lit);
}

} // namespace kelvora::hospital
