/*
 * Takes narrow things onto a strip near its bottom edge and draws a second picture at a high
 * depth, so that they stand behind it.
 */
#include "kelvora/app/hospital/node/furniture/shelves/S_bookshelf.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr Size kLargest{65, 100};
constexpr double kLowestDrop = -30;
constexpr double kMargin = 5;
constexpr double kDepth = 5;
constexpr double kSettle = 5;
constexpr double kFrontZ = 999;

} // namespace

S_bookshelf::S_bookshelf(const Params& params) : StaticNode(params) {
    _categoryName = "S_bookshelf";
    _imgName = params.text("imgName", "hospital/3/static/bookshelf.png");
    _ignoreTouch = true;
}

void S_bookshelf::loadOther() {
    D::img("hospital/3/static/bookshelf2.png").to(*this, kFrontZ).anchor(0.5, 0).p(cw() / 2, 0);
}

Answer S_bookshelf::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Own);
    // The limits themselves still fit, so 65 by 100 is taken. A release may lie below the shelf,
    // but only by less than 30.
    if (drop.w > kLargest.w || drop.h > kLargest.h || !drop.isOver() || drop.y <= kLowestDrop) return Answer::Refused;
    // On a shelf 200 wide, things land between x 5 and 195.
    return drop.into(RectZone{kMargin, cw() - kMargin, 0, kDepth}).place({.high = kSettle});
}

} // namespace kelvora::hospital
