/*
 * Keeps small items where they are dropped on the winding top and sends other nodes to placeFloor.
 */
#include "kelvora/app/hospital/node/furniture/desks/S_desk_game.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/desks/DeskRules.hpp"

namespace kelvora::hospital {
namespace {

constexpr Size kSize{476, 135};
constexpr Size kLimit{230, 95};

} // namespace

S_desk_game::S_desk_game(const Params& params) : StaticNode(params) {
    _categoryName = "s_desk_game";
}

void S_desk_game::onRender() {
    StaticNode::onRender();
    // The size is fixed here, not taken from the picture, and must be set before cw() / 2 centres
    // the picture at x 238.
    contentSize(kSize);
    D::img("hospital/4/static/desk_game.png").to(*this, -1).anchor(0.5, 0).p(cw() / 2, 0);
}

Answer S_desk_game::staticJudgeNode(Movable& node) {
    const Drop drop(*this, node, DropBox::Own);
    return isSmallItem(node, drop, kLimit) && drop.isIn(_plecePos) ? drop.place() : placeFloor(node);
}

} // namespace kelvora::hospital
