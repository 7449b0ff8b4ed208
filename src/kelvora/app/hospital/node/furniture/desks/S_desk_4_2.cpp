/*
 * Puts small items on the chest or the bench, depending on their x, and hands whatever fails a
 * test to placeFloor instead of refusing it.
 */
#include "kelvora/app/hospital/node/furniture/desks/S_desk_4_2.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/desks/DeskRules.hpp"

namespace kelvora::hospital {
namespace {

constexpr Size kLimit{150, 150};
constexpr double kLowestDrop = 30;
constexpr RectZone kChest{0, 150, 100, 140};
constexpr double kBenchFront = 50;
constexpr double kBenchBack = 80;

} // namespace

S_desk_4_2::S_desk_4_2(const Params& params) : StaticNode(params) {
    _categoryName = "s_desk_4_2";
    _imgName = "hospital/4/static/desk_vip.png";
}

Answer S_desk_4_2::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Own);
    if (!isSmallItem(node, drop, kLimit) || !drop.isOver() || drop.y <= kLowestDrop) return placeFloor(node);
    // x 149 goes to the chest, x 150 to the bench. The bench's zone is built here because its
    // right edge is the desk's own width.
    return drop.into(drop.x < kChest.right ? kChest : RectZone{kChest.right, cw(), kBenchFront, kBenchBack}).place();
}

} // namespace kelvora::hospital
