/*
 * Decides by _status who may use the seat: a role that sits down sets it to Taken, and a touch on
 * the role sets it back to Free. Placing an item leaves it as it is, so a seat with things on it
 * can still be free. initData derives the state from the roles that are already children.
 */
#include "kelvora/app/hospital/node/helpers/S_seat.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

struct Shape {
    Size size;
    Vec2 seat;
};

/// By tag, from 1.
constexpr std::array<Shape, 2> kShapes{{{{100, 40}, {50, 10}}, {{60, 130}, {30, 30}}}};

constexpr double kBabyLift = 20;
constexpr double kLowestItemDrop = -15;
/// A role of this name sits down wherever it is released.
constexpr std::string_view kStranger = "strange";

} // namespace

S_seat::S_seat(const Params& params) : StaticNode(params) {
    _categoryName = "s_seat";
    _canPlaceRole = true;
    _status = Free;
}

void S_seat::loadOther() {
    StaticNode::loadOther();
    // Tags count from 1, and at() throws for one that has no shape.
    contentSize(kShapes.at(_tag - 1).size);
}

void S_seat::initData() {
    if (!childrenOf<Role>().empty()) _status = Taken;
}

Answer S_seat::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Interactive);
    Role* role = node.asRole();
    const bool reached = _status == Free && drop.isOver() && drop.y > -node.ch() / 2;
    // The stranger skips the status and position tests, but not the checks for roles below.
    if (!reached && !(role && role->_name == kStranger)) return Answer::Refused;

    if (!role) {
        if (node._canPlaceRole || drop.y <= kLowestItemDrop) return Answer::Refused;
        return drop.into(RectZone{0, cw(), 0, drop.h}).place();
    }
    // One child on the seat is still accepted, two are not.
    if (role->_status != Role::Standing || childCount() > 1) return Answer::Refused;
    _status = Taken;
    // If sitAction returns 12, a baby on the stool lands at y 30 + 20 - 12 = 38.
    const double lift = (role->isBaby() ? kBabyLift : 0) - role->sitAction();
    return drop.at(kShapes.at(_tag - 1).seat + Vec2{0, lift}).place();
}

void S_seat::roleTouchBegan(Role& role) {
    _status = Free;
    role.recovery();
}

} // namespace kelvora::hospital
