/*
 * Shows a plate with its shadow, and keeps small items within a narrow strip of it.
 */
#include "kelvora/app/hospital/node/kitchen/S_conveyor_plate.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr Vec2 kShadowOffset{-5, 0};
constexpr double kLargestItem = 100;
constexpr double kLeftMargin = 20;
constexpr double kRightMargin = 27;
constexpr double kFrontY = 28;
constexpr double kBackY = 35;

} // namespace

S_conveyor_plate::S_conveyor_plate(const Params& params) : StaticNode(params) {
    _categoryName = "s_conveyor_plate";
    _imgName = "hospital/5/static/plate/master.png";
    _ignoreTouch = true;
}

void S_conveyor_plate::loadOther() {
    // The shadow is a sibling one depth lower, not a child, so its place is the plate's own point
    // plus the offset.
    D::img("hospital/5/static/plate/shadow.png").to(*parent(), z() - 1).anchor(0.5, 0).p(point() + kShadowOffset);
}

Answer S_conveyor_plate::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Interactive);
    // The larger side decides: 99 by 40 fits, 40 by 100 does not.
    if (!node.isItem() || std::max(drop.w, drop.h) >= kLargestItem || !drop.isOver() || drop.y <= 0) {
        return Answer::Refused;
    }
    // The right margin is wider by 7, and the landing height is held between 28 and 35.
    return drop.into(RectZone{kLeftMargin, cw() - kRightMargin, kFrontY, kBackY}).place({.high = 5});
}

} // namespace kelvora::hospital
