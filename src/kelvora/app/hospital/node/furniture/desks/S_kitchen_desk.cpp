/*
 * Lays items up to 100 wide on a top with a slanted right side, and sends everything else to
 * placeFloor.
 */
#include "kelvora/app/hospital/node/furniture/desks/S_kitchen_desk.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr double kWidest = 100;
constexpr double kLowestDrop = 50;
constexpr SlantedZone kTop{.rect = {80, 230, 80, 200}, .level = 200, .slope = 0.6};

} // namespace

S_kitchen_desk::S_kitchen_desk(const Params& params) : StaticNode(params) {
    _categoryName = "s_kitchen_desk";
    _imgName = "hospital/5/static/kitchen_desk.png";
    _ignoreTouch = true;
}

Answer S_kitchen_desk::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Whole);
    // The right limit depends on the drop's own height. There is no left limit here, so a drop
    // left of x 80 still counts.
    const bool onTop = drop.x < kTop.rect.right - kTop.shiftAt(drop.y) && drop.y > kLowestDrop;
    return node.isItem() && drop.w <= kWidest && onTop ? drop.into(kTop).place() : placeFloor(node);
}

} // namespace kelvora::hospital
