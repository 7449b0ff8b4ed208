/*
 * Gives desks a shared test for small items and a shared way to pass a node on.
 */
#include "kelvora/app/hospital/node/furniture/desks/DeskRules.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/shelves/S_floor1cabinet2.hpp"

namespace kelvora::hospital {

bool isSmallItem(const Movable& node, const Drop& drop, Size limit) {
    // Both bounds are strict: with a limit of 150, an item 150 wide fails.
    return node.isItem() && !node._canPlaceRole && drop.w < limit.w && drop.h < limit.h;
}

void handToCabinet(Movable& node) {
    if (const auto& cabinet = mainLayer()._floor1cabinet2) {
        cabinet->judgeRoleInto(node);
    } else {
        node.placeFloor();
    }
}

} // namespace kelvora::hospital
