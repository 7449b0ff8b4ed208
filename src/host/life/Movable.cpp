/*
 * Carries an item or a role from the touch that lifts it to the place where it comes to rest. A
 * touch lifts the node out of its holder into the main layer's hand, moves keep the touched spot
 * under the finger, and the end of the touch offers the node to what lies under it. What nobody
 * takes falls to the floor. Both ways of putting it down, into a target or onto the floor, save
 * the final position before the movement starts, so the record runs ahead of the picture. `_grab`
 * tells whether the node is held, `_landing` whether it is still settling.
 */
#include "host/life/Movable.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/Tool.hpp"
#include "host/items/DynamicNode.hpp"
#include "host/life/LifeTool.hpp"
#include "host/roles/Role.hpp"

namespace host {
namespace {

/// Floor units a second squared.
constexpr double kGravity = 4200;
// The bounce is this share of the fall's height up to the limit below: a fall of 100 bounces 9,
// and one of 300 would bounce 27 but is held to 22.
constexpr double kBounceShare = 0.09;
constexpr double kHighestBounce = 22;
constexpr double kBounceSeconds = 0.2;
/// A shorter fall raises no dust.
constexpr double kDustyFall = 30;
constexpr double kTopDepthInside = 500;

/// The way from where the node is to `target`, as "by" steps, so that a prop may still shift the node meanwhile.
Step fall(Vec2 from, Vec2 target) {
    // The time is that of a free fall over the whole way, sideways part included: 2100 units take
    // sqrt(4200 / 4200) = 1 second. The sideways part runs evenly while the drop gathers speed.
    const Vec2 way = target - from;
    const double seconds = std::sqrt(2 * way.length() / kGravity);
    return A::union_({A::moveBy(seconds, {way.x, 0}), A::easing(A::in(2), A::moveBy(seconds, {0, way.y}))});
}

} // namespace

Movable::Movable(NodeKind kind, const Params& params) : LifeNode(kind, params), _loc(params.integer("loc")) {}

void Movable::onRender() {
    LifeNode::onRender();
    // Only a node with a parent record takes the saved scale.
    if (!_myInfo.parentId.empty()) scale(_myInfo.params.number("scale", _size));
}

// When the whole floor closes, the records must outlast their nodes, or the next visit would find
// the floor empty.
void Movable::onDestructor() {
    const WorldNode* world = LifeWorld::get().rootNode.get();
    if (world && !world->isClosing() && !LifeWorld::get().isLeftOut(_myInfo.id)) LifeTool::removeData(*this);
}

Role* Movable::asRole() {
    return dynamic_cast<Role*>(this);
}

DynamicNode* Movable::asItem() {
    return dynamic_cast<DynamicNode*>(this);
}

bool Movable::isCart() const {
    return is("d_wheelchair") || is("d_diningcar") || is("d_sweeper");
}

// An anchor of (0.5, 0) is the bottom centre itself and gives zero.
Vec2 Movable::anchorOffset(double atScale) const {
    return Vec2{(anchor().x - 0.5) * cw(), anchor().y * ch()} * atScale;
}

void Movable::playClickSound(ClickSound sound) {
    switch (sound) {
    case ClickSound::PickedUp: soundEffect::playEffect(isRole() ? "sfx26100004" : "sfx26100001"); break;
    case ClickSound::SetDown: soundEffect::playEffect("sfx26100002"); break;
    case ClickSound::Landed: soundEffect::playEffect(isRole() ? "sfx26100005" : "sfx26100003"); break;
    }
}

// The holder is told first, while the node still hangs in it. `isRole()` picks the cast, so the
// node's kind and its class must agree, or a null pointer is followed.
void Movable::lift() {
    if (LifeNode* from = holder()) isRole() ? from->roleTouchBegan(*asRole()) : from->nodeTouchBegan(*asItem());
    stopAllActions();
    Tool::cascadeSetIgnoreDetect(*this, false);
    onLifted();
}

bool Movable::onTouchBegan2(const Touch& touch) {
    if (!canBePickedUp()) return false;
    const Vec2 grip = toLocal(touch.point);
    lift();
    // Lifting can end with the node removed. The touch is still claimed, but `_grab` stays empty,
    // so the later move and end calls do nothing.
    if (isRemoved()) return true;

    // Upright and at its own size again, with the spot that was touched still under the finger.
    reparent(LifeTool::mainLayer().hand());
    rotate(0).skew(0, 0).scale(_size * VOSPEL_BG_SCALE2);
    // Measured only after the new parent, rotation and scale are set, since each of them moves the
    // touched spot relative to the position.
    _grab = worldpoint() - toWorld(grip);
    p(touch.point + *_grab);
    playClickSound(ClickSound::PickedUp);

    // Should the game end now, it is found on the floor, and the place that it left is free for another.
    const Vec2 below = LifeTool::getFloorPoint(*this);
    LifeTool::saveData(*this, below);
    return true;
}

// Once the finger has gone beyond the slop, `_isMove` stays set even if it comes back, so the
// touch no longer counts as a tap.
void Movable::onTouchMoved2(const Touch& touch) {
    if (!_grab) return;
    p(touch.point + *_grab);
    if ((touch.point - touch.start).length() > kTapSlop) _isMove = true;
    if (_isMove) LifeTool::sceneMoveAt(*this, touch.point.x);
}

// `_grab` is cleared before the drop, so the props already see the node as not held, and a second
// end call does nothing.
void Movable::onTouchEnded2(const Touch&) {
    if (!std::exchange(_grab, std::nullopt)) return;
    LifeTool::stopSceneMove(*this);
    drop();
    if (!std::exchange(_isMove, false) && !isRemoved()) onTapped();
}

void Movable::drop() {
    std::vector<LifeNode*> under = LifeTool::getNodesByRect(getInteractiveBox());
    LifeTool::sortByPriority(under);
    for (LifeNode* node : under) {
        // The list was gathered before anyone was asked, so an earlier answer may have removed a
        // node in it. The node itself and what it carries are passed over too.
        if (node->isRemoved() || node->_ignoreDetect || node->isWithin(*this)) continue;
        if (node->staticJudgeNode(*this) != Answer::Refused) break;
    }
    // Refused by all, or accepted by a prop that then did nothing with it.
    if (!isRemoved() && parent() == &LifeTool::mainLayer().hand()) placeFloor();
}

// A target inside this node is turned down, since the two would then hold each other.
void Movable::placeNode(Node& target, const PlaceOptions& options) {
    if (isRemoved() || target.isWithin(*this)) return;
    const Vec2 from = options.high ? options.pos + Vec2{0, *options.high} : target.toLocal(worldpoint());
    // A position 120 high gets depth 380; above 499 the depth stays at 1, and below 0 at 500.
    reparent(target, options.z.value_or(std::clamp(kTopDepthInside - options.pos.y, 1.0, kTopDepthInside)));
    p(from).scale(options.size.value_or(_size));
    onPlaced();
    LifeTool::saveData(*this, options.pos);

    _landingIgnoresTouch = !options.noIgnore;
    _landing.replace(line({fall(from, options.pos), A::fn([this, silent = options.noSnd] {
                               if (!silent) playClickSound(ClickSound::SetDown);
                               updateNodeData();
                           })}));
}

void Movable::enterFloor(Vec2 position) {
    WorldNode& world = LifeTool::rootNode();
    const Vec2 from = world.toLocal(worldpoint());
    // The depth goes by the node's foot, not its anchor: with the anchor 40 above the foot, a
    // position of 300 is sorted as 260.
    reparent(world, floorDepth(position.y - anchorOffset(_size).y));
    p(from).rotate(0).scale(_size);
    _landing.stop();
    Tool::cascadeSetIgnoreDetect(*this, false);
    LifeTool::saveData(*this, position);
}

void Movable::placeFloor(std::optional<Vec2> floorPoint) {
    if (isRemoved()) return;
    const Vec2 target = floorPoint ? LifeTool::settleOnFloor(*this, *floorPoint) : LifeTool::getFloorPoint(*this);
    enterFloor(target);
    onFalling();

    // A node that starts below its target has no height, so it raises no dust and does not bounce.
    const double height = std::max(py() - target.y, 0.0);
    const Step land = A::fn([this, height, target] {
        p(target);
        playClickSound(ClickSound::Landed);
        if (height > kDustyFall) Tool::loadCommonFloorPar(*this);
        onLanded();
    });
    // Unlike a node settling into a prop, a falling one can be caught again in the air.
    _landingIgnoresTouch = false;
    _landing = line({fall(point(), target), land,
                     A::jumpTo(kBounceSeconds, target, std::min(height * kBounceShare, kHighestBounce))});
}

// Skips the fall and `onFalling`, but still ends in `onLanded`, as a fall does.
void Movable::placeStaticNode(Vec2 worldPoint) {
    if (isRemoved()) return;
    const Vec2 target = LifeTool::settleOnFloor(*this, LifeTool::rootNode().toLocal(worldPoint));
    enterFloor(target);
    p(target);
    playClickSound(ClickSound::Landed);
    onLanded();
}

} // namespace host
