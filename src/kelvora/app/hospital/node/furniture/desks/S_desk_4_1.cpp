/*
 * Leaves small items where they are dropped on the top, refuses characters and sends everything
 * else to placeFloor.
 */
#include "kelvora/app/hospital/node/furniture/desks/S_desk_4_1.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/desks/DeskRules.hpp"

namespace kelvora::hospital {
namespace {

constexpr Size kLimit{140, 140};

} // namespace

S_desk_4_1::S_desk_4_1(const Params& params) : StaticNode(params) {
    _categoryName = "s_desk_4_1";
    _imgName = "hospital/4/static/desk.png";
}

Answer S_desk_4_1::staticJudgeNode(Movable& node) {
    if (node.isRole()) return Answer::Refused;
    const Drop drop(*this, node, DropBox::Own);
    // The outline has slanted corners: an item at (20, 130) is outside it and goes to the floor.
    return isSmallItem(node, drop, kLimit) && drop.isIn(_plecePos) ? drop.place() : placeFloor(node);
}

} // namespace kelvora::hospital
