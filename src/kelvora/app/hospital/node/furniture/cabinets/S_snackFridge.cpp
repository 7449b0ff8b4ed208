/*
 * Stows dropped items on three shelves behind two doors. The drop's height picks the shelf, and
 * its side picks the door that must not be shut. What misses the fridge or lies below the last
 * shelf's reach is refused, whereas an item that meets a shut door or is too large goes to the
 * floor.
 */
#include "kelvora/app/hospital/node/furniture/cabinets/S_snackFridge.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/Joinery.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_cabinet_door.hpp"

namespace kelvora::hospital {
namespace {

/// From the top down. Each takes what is released from `kReachBelow` under it upwards.
constexpr std::array<RectZone, 3> kShelves{{{38, 246, 202, 208}, {38, 246, 122, 128}, {38, 246, 42, 48}}};
constexpr double kReachBelow = 30;
constexpr Size kLargest{100, 70};

} // namespace

S_snackFridge::S_snackFridge(const Params& params) : StaticNode(params) {
    _categoryName = "s_snackFridge";
    _imgName = "hospital/3/static/snack_fridge/body.png";
}

void S_snackFridge::loadOther() {
    fitPicture(*this, "hospital/3/static/snack_fridge/mask.png", kByCorner, {}, kCabinetFrontDepth);
}

void S_snackFridge::initData() {
    stowContents(*this);
}

bool S_snackFridge::isShutAt(double x) const {
    // Doors carry tag 1 on the left and 2 on the right; a side without a door counts as open.
    const int side = x < cw() / 2 ? 1 : 2;
    return std::ranges::any_of(childrenOf<S_cabinet_door>(),
                               [&](const S_cabinet_door* door) { return door->_tag == side && !door->isOpen(); });
}

Answer S_snackFridge::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Whole);
    // The first match from the top wins. The thresholds are 172, 92 and 12, so a drop at 100 goes
    // to the middle shelf and one at 12 to none.
    const auto shelf =
        std::ranges::find_if(kShelves, [&](const RectZone& zone) { return drop.y > zone.bottom - kReachBelow; });
    if (!node.isItem() || !drop.isOver() || shelf == kShelves.end()) return Answer::Refused;
    if (isShutAt(drop.x) || drop.w > kLargest.w || drop.h > kLargest.h) return placeFloor(node);
    return stow(drop.into(*shelf), node);
}

} // namespace kelvora::hospital
