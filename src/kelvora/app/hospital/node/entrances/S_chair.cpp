/*
 * Seats one role at a time in a chair and turns it to the chair's lean. Both a drop and `initData`
 * go through `seatRole`, which also sets `_isRole`; touching the role clears it.
 */
#include "kelvora/app/hospital/node/entrances/S_chair.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

/// A role that is released lower than this is meant for the floor in front of the chair.
constexpr double kLowestDrop = -10;

} // namespace

S_chair::S_chair(const Params& params, Vec2 seat, double lean)
    : S_baseSecondaryEntrance(params), _seat(seat), _lean(lean) {
    _categoryName = "s_chair";
    _canPlaceRole = true;
}

void S_chair::initData() {
    for (Role* role : childrenOf<Role>()) seatRole(*role);
}

Answer S_chair::staticJudgeNode(Movable& node) {
    Role* role = node.asRole();
    const Drop drop(*this, node, DropBox::Own);
    if (!role || _isRole || drop.y < kLowestDrop) return Answer::Refused;
    role->placeNode(*this, {.pos = seatRole(*role), .noSnd = true});
    soundEffect::playEffect("sfx26100006");
    return Answer::Handled;
}

Vec2 S_chair::seatRole(Role& role) {
    _isRole = true;
    role.rotate(_lean);
    // Steps back from the seat along the leaning body. With seat (262, 112), lean 10 and 100 from
    // `sitAction`, the role stands at about (244.6, 13.5).
    return _seat - Vec2{std::sin(radians(_lean)), std::cos(radians(_lean))} * role.sitAction();
}

void S_chair::roleTouchBegan(Role& role) {
    _isRole = false;
    role.recovery();
}

} // namespace kelvora::hospital
