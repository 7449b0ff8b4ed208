#include "kelvora/app/hospital/node/furniture/cabinets/S_roller_blind.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr int kUp = 1;
constexpr int kDown = 2;

std::string pictureOf(int status) {
    return D::numbered("hospital/4/static/roller_blind_", status == kDown ? kDown : kUp);
}

} // namespace

S_roller_blind::S_roller_blind(const Params& params) : StaticNode(params) {
    _categoryName = "s_roller_blind";
    // Always built rolled up: the blind keeps its state only while the floor stands.
    _imgName = pictureOf(kUp);
    _anchor = {0.5, 1};
}

bool S_roller_blind::onTouchBegan2(const Touch&) {
    _status = _status == kUp ? kDown : kUp;
    display(pictureOf(_status));
    return true;
}

} // namespace kelvora::hospital
