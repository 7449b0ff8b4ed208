/*
 * Sorts dropped items onto two boards of a cabinet that has a size but no picture of its own.
 * Drops come through staticJudgeNode, handed-on nodes through judgeRoleInto, and both end in
 * shelve.
 */
#include "kelvora/app/hospital/node/furniture/shelves/S_floor1cabinet2.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr Size kSize{380, 230};
constexpr Size kLargest{120, 92};
constexpr double kLowestDrop = -20;
constexpr double kLowestForUpper = 95;
/// Between the painted boxes at the ends of the boards.
constexpr RectZone kLower{80, 300, 16, 22};
constexpr RectZone kUpper{80, 300, 120, 126};

} // namespace

S_floor1cabinet2::S_floor1cabinet2(const Params& params) : StaticNode(params) {
    _categoryName = "s_floor1cabinet2";
    contentSize(kSize);
}

void S_floor1cabinet2::onRender() {
    StaticNode::onRender();
    // Lets others reach the cabinet through the main layer.
    mainLayer()._floor1cabinet2 = *this;
}

Answer S_floor1cabinet2::staticJudgeNode(Movable& node) {
    const Drop drop(*this, node, DropBox::Whole);
    return drop.isOver() && drop.y > kLowestDrop ? shelve(node) : Answer::Refused;
}

void S_floor1cabinet2::judgeRoleInto(Movable& node) {
    // Position is not tested on this path; only a node that is no item or is too large goes to the
    // floor.
    if (shelve(node) == Answer::Refused) node.placeFloor();
}

Answer S_floor1cabinet2::shelve(Movable& node) {
    Drop drop(*this, node, DropBox::Whole);
    if (!node.isItem() || drop.w > kLargest.w || drop.h > kLargest.h) return Answer::Refused;
    // A release at 94 goes to the lower board, one at 95 to the upper.
    return drop.into(drop.y < kLowestForUpper ? kLower : kUpper).place();
}

} // namespace kelvora::hospital
