/*
 * Decides what may be laid on a bed and keeps track of whether a role occupies it. A dropped role
 * is placed, laid down and then passed to `partNodeFall`; a small item goes to a strip of the
 * mattress. `_status` goes back to `Free` when the role is touched.
 */
#include "kelvora/app/hospital/node/entrances/S_baseInspectBed.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr double kLowestRoleDrop = -45;
constexpr double kRoleDepth = 999;

constexpr double kLowestItemDrop = 30;
constexpr double kWidestItem = 150;
constexpr double kItemMargin = 20;
constexpr double kMattressFront = 80;
constexpr double kMattressBack = 120;

} // namespace

S_baseInspectBed::S_baseInspectBed(const Params& params) : S_baseSecondaryEntrance(params) {
    _categoryName = "s_baseInspectBed";
    _canPlaceRole = true;
    _status = Free;
}

void S_baseInspectBed::initData() {
    // Roles that are already children are laid down again with `noSnd` set, and `_status` becomes
    // `Occupied`.
    for (Role* role : childrenOf<Role>()) bedPlaceRole(*role, true);
}

Answer S_baseInspectBed::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Own);
    if (_isWork || !drop.isOver()) return Answer::Refused;

    if (Role* role = node.asRole()) {
        if (drop.y < kLowestRoleDrop || _status != Free) return Answer::Refused;
        role->placeNode(*this, {.pos = _placePos, .z = kRoleDepth});
        bedPlaceRole(*role, false);
        partNodeFall(*role);
        return Answer::Handled;
    }
    if (drop.y < kLowestItemDrop || drop.w >= kWidestItem) return Answer::Refused;
    // On a bed 400 wide, the zone runs from x 20 to 380 and from y 80 to 120.
    return drop.into(RectZone{kItemMargin, cw() - kItemMargin, kMattressFront, kMattressBack}).place();
}

void S_baseInspectBed::bedPlaceRole(Role& role, bool noSnd) {
    _status = Occupied;
    role._bsuperId = _myInfo.id;
    role.lieLeftAction(noSnd);
}

void S_baseInspectBed::partNodeFall(Role& role) {
    role.roleNodeFall();
}

void S_baseInspectBed::roleTouchBegan(Role& role) {
    _status = Free;
    // Undoes the link to this bed that `bedPlaceRole` made.
    role._bsuperId.clear();
    role.setIgnoreDetect();
    role.recovery();
}

} // namespace kelvora::hospital
