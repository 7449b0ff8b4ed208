/*
 * Gives an undrawn room a size and a floor zone, and makes it known to the main layer.
 */
#include "kelvora/app/hospital/node/furniture/shelves/S_storage_room.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr Size kSize{410, 520};
constexpr RectZone kFloor{0, kSize.w - 30, 40, 150};

} // namespace

S_storage_room::S_storage_room(const Params& params) : StaticNode(params) {
    _categoryName = "s_storage_room";
    _canPlaceRole = true;
    contentSize(kSize);
}

void S_storage_room::loadOther() {
    mainLayer()._storageroom = *this;
}

void S_storage_room::initData() {
    // With several characters inside, the last one in child order is kept.
    for (Role* role : childrenOf<Role>()) _roleNode = *role;
}

Answer S_storage_room::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Whole);
    // There is no test for an item or a size, so characters get in too. The floor spans x 0 to
    // 380.
    return drop.isOver() && drop.y > 0 ? drop.into(kFloor).place() : Answer::Refused;
}

} // namespace kelvora::hospital
