/*
 * Hangs its picture on the root node instead of on itself, takes its own size from that picture,
 * and places small items on a fixed board.
 */
#include "kelvora/app/hospital/node/furniture/shelves/S_shelf.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr double kWallZ = -9999;
constexpr double kCatchHeight = 200;
constexpr double kHeightLimit = 100;
constexpr double kLowestDrop = 20;
constexpr RectZone kBoard{8, 143, 24, 43};

} // namespace

S_shelf::S_shelf(const Params& params) : StaticNode(params) {
    _categoryName = "s_shelf";
}

void S_shelf::loadOther() {
    // As a child of the root, the picture is sorted among the root's nodes and needs the shelf's
    // own position.
    Sprite& picture = D::img("hospital/3/static/shelf.png").to(LifeTool::rootNode(), kWallZ);
    contentSize(picture.anchor(0.5, 0).p(_position).contentSize());
}

Rect S_shelf::getInteractiveBox() const {
    return tallerBox(0, kCatchHeight);
}

Answer S_shelf::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Interactive);
    // The width limit is the picture's width, so loadOther must have run. A release at 21 is
    // taken, although the board starts at 24.
    if (!node.isItem() || drop.w >= cw() || drop.h >= kHeightLimit || drop.y <= kLowestDrop) return Answer::Refused;
    return drop.into(kBoard).place();
}

} // namespace kelvora::hospital
