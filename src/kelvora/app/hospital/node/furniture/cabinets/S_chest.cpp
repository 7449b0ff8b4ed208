#include "kelvora/app/hospital/node/furniture/cabinets/S_chest.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/Joinery.hpp"

namespace kelvora::hospital {
namespace {

constexpr double kFaceDepth = 500;
/// What stands on the top is drawn over the face.
constexpr double kTopDepth = 800;

/// Measured from the picture's sides, and down from its upper edge.
constexpr double kTopMargin = 14;
constexpr double kTopFront = 24;
constexpr double kTopBack = 12;
constexpr double kReach = 55;
constexpr double kCatchAbove = 120;
constexpr double kTooWide = 130;
/// Deeper than anything on a floor: what hangs on the wall above the chest, inside the reach of its top, is asked
/// before it.
constexpr double kBehindTheWall = -100000;

} // namespace

S_chest::S_chest(const Params& params) : StaticNode(params) {
    _categoryName = "s_chest";
}

void S_chest::loadOther() {
    const std::string face = _myInfo.params.text("maskName");
    if (!face.empty()) fitPicture(*this, face, kByCorner, {}, kFaceDepth);
}

Answer S_chest::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Own);
    if (!node.isItem() || !drop.isOver() || drop.y < ch() - kReach || drop.w >= kTooWide) return Answer::Refused;
    drop.into(RectZone{kTopMargin, cw() - kTopMargin, ch() - kTopFront, ch() - kTopBack});
    return drop.place({.z = kTopDepth - drop.y});
}

Rect S_chest::getInteractiveBox() const {
    return tallerBox(1, kCatchAbove * VOSPEL_BG_SCALE2);
}

NodePriority S_chest::getNodePriority() const {
    return {kBehindTheWall, arrival()};
}

} // namespace kelvora::hospital
