/*
 * Lays a dropped role or small item in a bed. A drop that is over the bed and in the subclass's
 * zone goes to the free sleeping place if it is a role, to the mattress if it is a small enough
 * item, and otherwise to `turnAway`. `_role` marks the place as taken from `sleepEvnet` until that
 * role is touched, and `setRolePosAndAngle` refits it to a changed bed.
 */
#include "host/props/S_bed_lateral.hpp"

#include "host/life/Drop.hpp"
#include "host/roles/Role.hpp"

namespace host {
namespace {

constexpr double kCatchHeights = 3;
/// Above the pillow and below the quilt.
constexpr double kRoleDepth = 7;

constexpr double kWidestItem = 150;
constexpr double kLowestItemDrop = 70;
constexpr double kRightItemMargin = 50;
constexpr double kItemFall = 10;

RectZone mattressOf(const Node& bed) {
    return {60, bed.cw() - 100, 110, 140};
}

} // namespace

S_bed_lateral::S_bed_lateral(const Params& params, double lyingScale) : StaticNode(params), _lyingScale(lyingScale) {
    _ignoreTouch = true;
    _canPlaceRole = true;
}

void S_bed_lateral::initData() {
    for (Role* role : childrenOf<Role>()) initSleepEvnet(*role);
}

Rect S_bed_lateral::getInteractiveBox() const {
    return tallerBox(kCatchHeights);
}

Answer S_bed_lateral::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Interactive);
    if (!drop.isOver() || !isInZone(drop)) return turnAway(node, drop);

    // While `_role` is set, a further role is not laid down.
    if (isNodeCanSleep(node) && !_role) return dealWithRoleNode(drop, *node.asRole());
    if (node.isItem() && judgeDynamicNode(drop)) return drop.into(mattressOf(*this)).place({.high = kItemFall});
    return turnAway(node, drop);
}

Answer S_bed_lateral::dealWithRoleNode(Drop& drop, Role& role) {
    role.lieAction();
    sleepEvnet(role, false);
    drop.at(_sleepMouthPos).place({.z = kRoleDepth, .high = 0, .size = role._size * _lyingScale});
    // This has to follow `place`, because the mouth's offset is measured on the role as it is now
    // turned and sized.
    alignRole(role);
    return Answer::Handled;
}

bool S_bed_lateral::judgeDynamicNode(const Drop& drop) const {
    return drop.w < kWidestItem && drop.y > kLowestItemDrop && drop.x < cw() - kRightItemMargin;
}

void S_bed_lateral::roleTouchBegan(Role& role) {
    // Frees the place at once, so that the same role can be dropped back in.
    stopSleepEvent();
    role.setIgnoreDetect();
    role.recovery();
}

Vec2 S_bed_lateral::getRoleOffset(const Role& role) const {
    // With `_sleepMouthPos` at (200, 150) and the mouth now at (180, 120) in the bed's space, the
    // shift is (20, 30).
    return _sleepMouthPos - toLocal(role.toWorld(role.mouthPoint()));
}

Vec2 S_bed_lateral::rolePosition(const Role& role) const {
    return role.point() + getRoleOffset(role);
}

void S_bed_lateral::sleepEvnet(Role& role, bool init) {
    role.rotate(_sleepAngle);
    // The calls to the left of `p` run before its argument is worked out, so the mouth is measured
    // on the role already scaled.
    if (init) role.scale(role._size * _lyingScale).z(kRoleDepth).p(rolePosition(role));
    if (_status == kFlat) role.play_sleep();
    _role = role;
    partNodeFall(role);
}

void S_bed_lateral::initSleepEvnet(Role& role) {
    sleepEvnet(role, true);
    role.updateNodeData();
}

void S_bed_lateral::partNodeFall(Role& role) {
    role.roleNodeFall();
}

void S_bed_lateral::alignRole(Role& role) {
    // Turning moves the mouth, so the angle is set before the position is derived from it.
    role.rotate(_sleepAngle);
    role.p(rolePosition(role));
    role.updateNodeData();
}

void S_bed_lateral::setRolePosAndAngle() {
    if (!_role) return;
    alignRole(*_role);
    if (_status == kFlat) {
        _role->play_sleep();
    } else {
        _role->recovery();
    }
}

} // namespace host
