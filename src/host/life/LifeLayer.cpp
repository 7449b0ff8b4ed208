/*
 * Shares the fingers between the things on a floor and the scrolling of that floor. A touch is
 * offered to the nodes under it, and the one that takes it gets the finger's later moves and its
 * end; if none does, the finger may scroll the world. Each update then moves the world by the push
 * of things carried to an edge and by the glide that a scroll leaves behind. The world itself is
 * held in `LifeWorld`, and touches are refused until a floor is open.
 */
#include "host/life/LifeLayer.hpp"

#include "host/life/LifeTool.hpp"
#include "host/life/Picking.hpp"

namespace host {
namespace {

/// Screen points a second.
constexpr double kEdgeSpeed = 520;
constexpr double kFastestGlide = 2400;
constexpr double kSlowestGlide = 8;
/// What is left of a speed after one step.
constexpr double kGlideKept = 0.93;
// From rest, the first step reaches a tenth of `kEdgeSpeed`, which is 52.
constexpr double kEdgeSpeedKept = 0.9;
constexpr double kFingerSpeedKept = 0.6;

} // namespace

LifeLayer::LifeLayer(Scene& scene, std::string sceneId) : Layer(scene), _sceneId(std::move(sceneId)) {}

void LifeLayer::onRender() {
    LifeWorld::get().mainLayer = *this;
    _hand = make<Node>().to(*this, kHandDepth);
    bindTouch({.multiTouch = true});
    setUpdating(true);
}

WorldNode& LifeLayer::openFloor(int floor, FloorShape shape) {
    // This comes before the old world is removed, because ending a touch calls the node that holds
    // the finger.
    releaseFingers();
    _glide = _edgeSpeed = 0;
    Ref<WorldNode>& root = LifeWorld::get().rootNode;
    root.remove();
    _nowIndex = floor;
    root = make<WorldNode>(_sceneId, floor, std::move(shape)).to(*this, 0);
    return *root;
}

Node& LifeLayer::getFloorNode(const Node&, const Node&) const {
    return LifeTool::rootNode();
}

// Touch

BeganSign LifeLayer::onTouchBegan(const Touch& touch) {
    if (!takesTouches() || !LifeWorld::get().rootNode) return SIGN_TOUCH_BEGAN_REFUSED;
    _glide = 0;
    const bool onCarried = isOnCarried(touch.point);
    // Entered before the offer, so that a release during the node's answer finds this finger too
    // and drops it.
    _fingers[touch.finger] = {touch};
    // A thing that is held keeps a second finger from what lies behind it: the finger counts, and does nothing.
    if (onCarried) return SIGN_TOUCH_BEGAN_SWALLOWS;
    const Offer offered = offer(touch);
    // The node's answer may have been to turn the world's touch off.
    const auto finger = _fingers.find(touch.finger);
    if (finger == _fingers.end() || offered.shielded) return SIGN_TOUCH_BEGAN_SWALLOWS;
    if (offered.taker) {
        finger->second.node = *offered.taker;
    } else {
        touchSuperRootNodeBegin(touch);
    }
    return SIGN_TOUCH_BEGAN_SWALLOWS;
}

LifeLayer::Offer LifeLayer::offer(const Touch& touch) {
    for (LifeNode* node : nodesUnderFinger(LifeTool::rootNode(), touch.point)) {
        // The list was made before the loop, and an earlier node's answer may have removed this
        // one since.
        if (node->isRemoved()) continue;
        // A node that another finger holds ends the search: nothing behind it is asked, and the
        // world does not scroll.
        if (isTouched(*node)) return {.shielded = true};
        node->_isMove = false;
        if (node->onTouchBegan2(touch)) return {.taker = node};
    }
    return {};
}

bool LifeLayer::isOnCarried(Vec2 point) const {
    return std::ranges::any_of(_fingers, [&](const auto& finger) {
        LifeNode* held = finger.second.node ? finger.second.node->get() : nullptr;
        // A node that took a finger but is not in the hand shields nothing.
        if (!held || !held->isWithin(*_hand)) return false;
        return std::ranges::any_of(lifeNodesIn(*held), [&](const LifeNode* part) { return part->isPaintedAt(point); });
    });
}

bool LifeLayer::isTouched(const LifeNode& node) const {
    return std::ranges::any_of(_fingers,
                               [&](const auto& finger) { return finger.second.node && *finger.second.node == &node; });
}

MovedSign LifeLayer::onTouchMoved(const Touch& touch) {
    const auto finger = _fingers.find(touch.finger);
    if (finger == _fingers.end()) return SIGN_TOUCH_MOVED_STOP;
    finger->second.touch = touch;
    // No entry means that no node took the finger. An entry whose node is gone is another case:
    // such a finger does nothing, rather than begin to scroll.
    if (!finger->second.node) {
        touchSuperRootNodeMove(touch);
    } else if (LifeNode* node = finger->second.node->get()) {
        if ((touch.point - touch.start).length() > kTapSlop) node->_isMove = true;
        node->onTouchMoved2(touch);
    }
    return SIGN_TOUCH_MOVED_GO_ON;
}

void LifeLayer::onTouchEnded(const Touch& touch) {
    // Taken out before the node is told, so that a release from within its handler cannot end the
    // same touch twice.
    const auto lifted = _fingers.extract(touch.finger);
    if (!lifted) return;
    touchSuperRootNodeEnd(touch);
    if (const auto& node = lifted.mapped().node; node && *node) (*node)->onTouchEnded2(touch);
}

void LifeLayer::contorLifeTouch(bool off) {
    _lifeTouchOff = off;
    if (off) releaseFingers();
}

void LifeLayer::releaseFingers() {
    // Each pass starts from the first finger again, since ending a touch changes the map.
    while (!_fingers.empty()) {
        const Finger finger = _fingers.begin()->second;
        if (finger.node && *finger.node) (*finger.node)->_isMove = true; // No tap comes of it.
        onTouchEnded(finger.touch);
    }
    _glide = 0;
}

// Scrolling

void LifeLayer::touchSuperRootNodeBegin(const Touch& touch) {
    // The first free finger scrolls, and others are ignored until it is lifted.
    if (!_scrollingFinger) _scrollingFinger = touch.finger;
}

void LifeLayer::touchSuperRootNodeMove(const Touch& touch) {
    if (_scrollingFinger != touch.finger || _noTouch) return;
    WorldNode& world = LifeTool::rootNode();
    world.scrollTo(world.px() + touch.delta().x);
    // Several moves may fall between two updates; they add up here until `update` makes a speed of
    // them.
    _scrolled += touch.delta().x;
}

void LifeLayer::touchSuperRootNodeEnd(const Touch& touch) {
    if (_scrollingFinger == touch.finger) _scrollingFinger.reset();
}

void LifeLayer::pushEdge(Node& carried, int direction) {
    // A thing has at most one push: a new direction replaces the old one, and 0 merely drops it.
    std::erase_if(_edgePushes, [&](const EdgePush& push) { return push.carried == &carried; });
    if (direction != 0) _edgePushes.push_back({carried, direction});
}

void LifeLayer::update(double seconds) {
    std::erase_if(_edgePushes, [](const EdgePush& push) { return !push.carried; });
    // Pushes towards opposite edges cancel out, and two towards the same edge count as one through
    // the clamp.
    int direction = 0;
    for (const EdgePush& push : _edgePushes) direction += push.direction;
    // It gathers speed gently, but stops dead: a thing must land where it was let go.
    _edgeSpeed = direction == 0 ? 0 : std::lerp(-std::clamp(direction, -1, 1) * kEdgeSpeed, _edgeSpeed, kEdgeSpeedKept);

    // Reading the distance also resets it, so a finger that rests brings the speed down. 12 points
    // in 1/60 second make 720 a second.
    const double fingerSpeed = std::clamp(std::exchange(_scrolled, 0) / seconds, -kFastestGlide, kFastestGlide);
    // While a finger scrolls, 0.6 of the old speed is kept: from rest, 720 gives 288. Once it is
    // lifted, the glide loses 7% a step.
    _glide = _scrollingFinger ? std::lerp(fingerSpeed, _glide, kFingerSpeedKept) : _glide * kGlideKept;
    if (_noTouch || std::abs(_glide) < kSlowestGlide) _glide = 0;

    // The glide waits while a finger scrolls, whose moves have already shifted the world.
    const double speed = _edgeSpeed + (_scrollingFinger ? 0 : _glide);
    WorldNode* world = LifeWorld::get().rootNode.get();
    if (world && speed != 0 && !_noTouch) world->scrollTo(world->px() + speed * seconds);
}

} // namespace host
