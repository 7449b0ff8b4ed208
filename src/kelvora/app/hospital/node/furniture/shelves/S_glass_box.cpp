/*
 * Takes items under 100 high into a tray behind a cover picture, which is drawn at depth 999.
 */
#include "kelvora/app/hospital/node/furniture/shelves/S_glass_box.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr Size kSize{396, 120};
constexpr double kHeightLimit = 100;
// From x 30 to the right edge at 396, and 5 to 10 above the bottom.
constexpr RectZone kTray{30, kSize.w, 5, 10};
constexpr double kSettle = 5;
constexpr double kCoverZ = 999;

} // namespace

S_glass_box::S_glass_box(const Params& params) : StaticNode(params) {
    _categoryName = "s_glass_box";
    _ignoreTouch = true;
    contentSize(kSize);
}

void S_glass_box::loadOther() {
    D::img("hospital/5/static/glassbox/cover.png").to(*this, kCoverZ).anchor(0.5, 0).p(cw() / 2, 0);
}

Answer S_glass_box::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Interactive);
    // Both bounds are strict: a height of 100 or a release at 0 is refused.
    if (!node.isItem() || drop.h >= kHeightLimit || !drop.isOver() || drop.y <= 0) return Answer::Refused;
    return drop.into(kTray).place({.high = kSettle});
}

} // namespace kelvora::hospital
