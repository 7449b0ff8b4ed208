/*
 * Draws the cabinet's body and lays two pictures over it from its lower left corner. The body
 * takes neither touches nor drops itself, which leaves them to its compartments.
 */
#include "kelvora/app/hospital/node/furniture/cabinets/S_cabinet.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/Joinery.hpp"

namespace kelvora::hospital {
namespace {

// Children with depths between 1000 and 9999 are drawn under this picture and over the plinth.
constexpr double kFrameDepth = 9999;
constexpr double kPlinthDepth = 1000;

} // namespace

S_cabinet::S_cabinet(const Params& params) : StaticNode(params) {
    _categoryName = "s_cabinet";
    _imgName = "hospital/3/static/cabinet/1.png";
    _ignoreTouch = true;
    _ignoreDetect = true;
}

void S_cabinet::loadOther() {
    fitPicture(*this, "hospital/3/static/cabinet/mask.png", kByCorner, {}, kFrameDepth);
    fitPicture(*this, "hospital/3/static/cabinet/mask2.png", kByCorner, {}, kPlinthDepth);
}

} // namespace kelvora::hospital
