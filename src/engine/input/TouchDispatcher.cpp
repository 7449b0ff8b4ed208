/*
 * Collects finger events as they come in and plays them to the scene's nodes when `dispatch` is
 * called. A finger coming down is offered to the touch-bound nodes under it from front to back,
 * and those that accept are stored as its claims. Later moves and the release go to those claims
 * alone, without another hit test. Handlers may change bindings while they run, so claims are
 * checked again before each use.
 */
#include "engine/input/TouchDispatcher.hpp"

#include "engine/scene/Director.hpp"

#include <set>

namespace engine {
namespace {

/// The visible nodes that take touches, the front-most first.
std::vector<Ref<Node>> boundNodesIn(Node& root) {
    std::vector<Ref<Node>> bound;
    root.inDrawOrder([&](Node& node) {
        if (node.isTouchBound() && node.isShown()) bound.emplace_back(node);
    });
    // Drawing goes from back to front, so the reverse order asks first the node that is seen on
    // top.
    std::ranges::reverse(bound);
    return bound;
}

} // namespace

void TouchDispatcher::down(int finger, Vec2 point) {
    _queue.push_back({Phase::Down, finger, point});
}

void TouchDispatcher::move(int finger, Vec2 point) {
    // Moves of one finger are merged until its next press or release: Down, Move to 3, Move to 8
    // leaves a single move to 8. Events of other fingers in between do not prevent this.
    const auto last = std::find_if(_queue.rbegin(), _queue.rend(), [&](const Event& e) { return e.finger == finger; });
    if (last != _queue.rend() && last->phase == Phase::Move) {
        last->point = point;
    } else {
        _queue.push_back({Phase::Move, finger, point});
    }
}

void TouchDispatcher::up(int finger) {
    _queue.push_back({Phase::Up, finger, {}});
}

void TouchDispatcher::releaseAll() {
    std::set<int> fingers;
    for (const auto& [finger, state] : _fingers) fingers.insert(finger);
    // A press that is still queued has no entry in `_fingers` yet, so the queue is searched too. A
    // release for a finger that turns out not to be held does nothing.
    for (const Event& event : _queue) fingers.insert(event.finger);
    for (const int finger : fingers) up(finger);
}

void TouchDispatcher::dispatch(Node* root) {
    // The queue is emptied before any handler runs. Events that a handler adds wait for the next
    // dispatch and cannot disturb this loop.
    for (const Event& event : std::exchange(_queue, {})) {
        switch (event.phase) {
        case Phase::Down: begin(root, event.finger, event.point); break;
        case Phase::Move: drag(event.finger, event.point); break;
        case Phase::Up: end(event.finger); break;
        }
    }
}

void TouchDispatcher::begin(Node* root, int finger, Vec2 point) {
    end(finger); // In case its release was lost.
    Finger& state = _fingers[finger];
    state.touch = {finger, point, point, point};

    if (!root) return;
    for (const Ref<Node>& node : boundNodesIn(*root)) {
        // The list was made before any handler ran, and the handler of a node further in front may
        // have unbound this one since.
        if (!node || !node->_touch) continue;
        // A node that takes one finger at a time is not offered another while it holds one, but it keeps that finger
        // from what lies behind it as it kept the first.
        const Claim* held = node->_touch->multiTouch ? nullptr : claimOf(*node);
        Claim claim{node, node->_touch, SIGN_TOUCH_BEGAN_REFUSED};
        guarded([&] {
            if (!node->hitTest(point)) return;
            if (held) {
                claim.sign = held->sign;
                return;
            }
            // The handler is copied so that it outlives its binding if it unbinds its own node
            // during the call.
            const auto handler = node->_touch->fnBegan;
            claim.sign = handler ? handler(state.touch) : node->onTouchBegan(state.touch);
        });
        if (claim.sign != SIGN_TOUCH_BEGAN_REFUSED && !held) state.claims.push_back(claim);
        if (claim.sign == SIGN_TOUCH_BEGAN_SWALLOWS) return;
    }
}

void TouchDispatcher::drag(int finger, Vec2 point) {
    const auto found = _fingers.find(finger);
    if (found == _fingers.end()) return;
    Touch& touch = found->second.touch;
    touch.previous = std::exchange(touch.point, point);
    for (Claim& claim : found->second.claims) {
        if (!claim.node || claim.binding.expired()) continue;
        guarded([&] {
            const auto handler = claim.node->_touch->fnMoved;
            const MovedSign sign = handler ? handler(touch) : claim.node->onTouchMoved(touch);
            // The claim is blanked, not erased, since the loop is still walking the list. A blank
            // claim fails the test at the top of the loop, here and in `end`.
            if (sign == SIGN_TOUCH_MOVED_STOP) claim = {};
        });
    }
}

void TouchDispatcher::end(int finger) {
    // The finger is taken out before the handlers run, so `claimOf` no longer counts it, and a
    // node whose release is being handled is free for another finger.
    auto lifted = _fingers.extract(finger);
    if (!lifted) return;
    Touch& touch = lifted.mapped().touch;
    // A release brings no movement of its own, so `delta()` is zero in the handlers.
    touch.previous = touch.point;
    for (const Claim& claim : lifted.mapped().claims) {
        if (!claim.node || claim.binding.expired()) continue;
        guarded([&] {
            const auto handler = claim.node->_touch->fnEnded;
            handler ? handler(touch) : claim.node->onTouchEnded(touch);
        });
    }
}

const TouchDispatcher::Claim* TouchDispatcher::claimOf(const Node& node) const {
    for (const auto& [finger, state] : _fingers) {
        for (const Claim& claim : state.claims) {
            if (claim.node == &node && !claim.binding.expired()) return &claim;
        }
    }
    return nullptr;
}

} // namespace engine
