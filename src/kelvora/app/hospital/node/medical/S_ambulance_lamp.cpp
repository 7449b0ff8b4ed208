/*
 * Lays a light picture over the lamp and shows or hides it on each tap, with `_isOpen` as the
 * state. The flag is read from the params, where a missing value means lit, and is written back on
 * exit.
 */
#include "kelvora/app/hospital/node/medical/S_ambulance_lamp.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"

namespace kelvora::hospital {
namespace {

const std::string kFolder = "hospital/1/static/ambulance/lamp/";
constexpr Vec2 kLightOffset{40, -5};

} // namespace

S_ambulance_lamp::S_ambulance_lamp(const Params& params) : StaticNode(params), _isOpen(params.flag("isOpen", true)) {
    _categoryName = "s_ambulance_lamp";
    _imgName = kFolder + "1.png";
    _ignoreDetect = true;
}

void S_ambulance_lamp::loadOther() {
    _openNode = addPart(*this, kFolder + "2.png", centre() + kLightOffset).visible(_isOpen);
}

bool S_ambulance_lamp::onTouchBegan2(const Touch&) {
    _isOpen = !_isOpen;
    _openNode->visible(_isOpen);
    return true;
}

} // namespace kelvora::hospital
