/*
 * Seats one character behind the desk and spreads small items over three tops by their x. _status
 * guards the seat: it is set here when a character is placed, and set back to Free by
 * roleTouchBegan.
 */
#include "kelvora/app/hospital/node/furniture/desks/S_desk_2_1.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/desks/DeskRules.hpp"

namespace kelvora::hospital {
namespace {

constexpr Size kLimit{150, 150};
constexpr double kLowestItem = 30;
constexpr RectZone kLeftTop{150, 250, 100, 140};
constexpr RectZone kLowTop{280, 350, 60, 80};
/// This one reaches to the right edge.
constexpr double kRightTopLeft = 360;
constexpr double kRightTopFront = 80;
constexpr double kRightTopBack = 140;
constexpr double kLowestRole = 20;
constexpr Vec2 kBehind{266, 50};

} // namespace

S_desk_2_1::S_desk_2_1(const Params& params) : StaticNode(params) {
    _categoryName = "s_desk_2_1";
    _imgName = "hospital/4/static/desk/desk_2_1.png";
    _status = Free;
    _canPlaceRole = true;
}

void S_desk_2_1::initData() {
    // A character that is already a child when the data is set up holds the seat too, so the
    // status is worked out from the children.
    if (!childrenOf<Role>().empty()) _status = Taken;
}

Answer S_desk_2_1::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Own);
    if (node.isRole()) {
        if (drop.y <= kLowestRole || _status == Taken) return Answer::Refused;
        // The negative z puts the character behind the desk.
        node.placeNode(*this, {.pos = kBehind, .z = -1});
        _status = Taken;
        return Answer::Handled;
    }
    if (!isSmallItem(node, drop, kLimit) || !drop.isOver() || drop.y <= kLowestItem) return Answer::Refused;
    // The tests run from left to right, so a drop at x 260, in the gap between two tops, goes to
    // the low one, which starts at 280.
    if (drop.x < kLeftTop.right) return drop.into(kLeftTop).place();
    if (drop.x < kLowTop.right) return drop.into(kLowTop).place();
    return drop.into(RectZone{kRightTopLeft, cw(), kRightTopFront, kRightTopBack}).place();
}

} // namespace kelvora::hospital
