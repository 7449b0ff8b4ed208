/*
 * Sorts small items onto a lower or an upper shelf and layers them with the two rails. Placing
 * goes through stow, and stowContents does the matching work for what is on the rack when its data
 * is set up.
 */
#include "kelvora/app/hospital/node/furniture/desks/S_seasoning_table.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/Joinery.hpp"

namespace kelvora::hospital {
namespace {

constexpr Size kLargest{100, 80};
constexpr double kLowestDrop = -5;
constexpr double kHighestForLower = 70;
constexpr RectZone kLower{15, 170, 15, 25};
constexpr RectZone kUpper{15, 170, 100, 110};
constexpr double kLowerRailZ = 999;
/// What stands on the upper shelf lies between the two rails.
constexpr double kUpperShelfZ = 2999;
constexpr double kUpperRailZ = 3999;
constexpr double kSettle = 5;

} // namespace

S_seasoning_table::S_seasoning_table(const Params& params) : StaticNode(params) {
    _categoryName = "s_seasoning_table";
    _imgName = "hospital/5/static/seasontable/master.png";
    _ignoreTouch = true;
}

void S_seasoning_table::loadOther() {
    D::img("hospital/5/static/seasontable/mask.png").to(*this, kLowerRailZ).anchor(0.5, 0).p(cw() / 2, -1);
    D::img("hospital/5/static/seasontable/mask2.png").to(*this, kUpperRailZ).anchor(0.5, 0).p(cw() / 2, kUpper.bottom);
}

void S_seasoning_table::initData() {
    stowContents(*this);
}

Answer S_seasoning_table::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Whole);
    if (!node.isItem() || drop.w > kLargest.w || drop.h > kLargest.h || !drop.isOver() || drop.y <= kLowestDrop) {
        return Answer::Refused;
    }
    // The size test above uses the whole box, but the placing uses the width of the interactive
    // one.
    drop.w = Drop(*this, node, DropBox::Interactive).w;
    // A drop at y 70 still goes to the lower shelf, one at 71 to the upper.
    if (drop.y <= kHighestForLower) return stow(drop.into(kLower), node, {.high = kSettle});
    // Kept as a statement of its own, because the depth below must be read from the y that the
    // shelf gives.
    drop.into(kUpper);
    return stow(drop, node, {.z = kUpperShelfZ + floorDepth(drop.y), .high = kSettle});
}

void S_seasoning_table::nodeTouchBegan(DynamicNode& item) {
    // An item that is picked up can be detected again, together with its children.
    Tool::cascadeSetIgnoreDetect(item, false);
}

} // namespace kelvora::hospital
