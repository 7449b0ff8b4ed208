/*
 * Adds two open boards, a shelf and a counter below it, to what S_baseCupboard does. A drop goes
 * to the higher board within reach; what lies off the dresser, too far under both boards or beyond
 * 110 by 75 is refused.
 */
#include "kelvora/app/hospital/node/furniture/cabinets/S_toothcabinet.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/Joinery.hpp"

namespace kelvora::hospital {
namespace {

/// The sticker box takes up the right end of both.
constexpr RectZone kCounter{54, 212, 152, 160};
constexpr RectZone kShelf{58, 212, 238, 243};
constexpr double kReachBelow = 22;
constexpr Size kLargest{110, 75};

} // namespace

S_toothcabinet::S_toothcabinet(const Params& params) : S_baseCupboard(params) {
    _categoryName = "s_toothcabinet";
    _imgName = "hospital/2/static/checkcabinet/body.png";
}

void S_toothcabinet::loadOther() {
    S_baseCupboard::loadOther();
    fitPicture(*this, "hospital/2/static/checkcabinet/mask.png", kByCorner, {}, kCabinetFrontDepth);
    mainLayer()._toothcabinet = *this;
}

Answer S_toothcabinet::judgeShelves(Drop drop, Movable& node) {
    if (!drop.isOver() || drop.w > kLargest.w || drop.h > kLargest.h) return Answer::Refused;
    // The shelf has to be tried first, since its drops also pass the counter's test: above 216 the
    // shelf takes the node, above 130 the counter.
    for (const RectZone& board : {kShelf, kCounter}) {
        if (drop.y > board.bottom - kReachBelow) return stow(drop.into(board), node, {.high = kSettleHeight});
    }
    return Answer::Refused;
}

} // namespace kelvora::hospital
