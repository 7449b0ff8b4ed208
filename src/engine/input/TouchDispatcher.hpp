#pragma once

#include "engine/input/Touch.hpp"
#include "engine/scene/Ref.hpp"

#include <map>
#include <memory>
#include <vector>

namespace engine {

/// Queues the fingers' events and, once a step, hands them to the nodes from front to back.
class TouchDispatcher {
public:
    void down(int finger, Vec2 point);
    void move(int finger, Vec2 point);
    /// Lifts the finger where it last was.
    void up(int finger);
    /// Lifts every finger: the window has lost its focus.
    void releaseAll();

    void dispatch(Node* root);

private:
    enum class Phase { Down, Move, Up };

    struct Event {
        Phase phase;
        int finger;
        Vec2 point;
    };
    struct Claim {
        Ref<Node> node;
        /// Expires when the node is unbound, which ends the claim.
        std::weak_ptr<TouchBinding> binding;
        /// What the node answered to the finger.
        BeganSign sign = SIGN_TOUCH_BEGAN_SWALLOWS;
    };
    struct Finger {
        Touch touch;
        std::vector<Claim> claims;
    };

    void begin(Node* root, int finger, Vec2 point);
    void drag(int finger, Vec2 point);
    void end(int finger);
    /// The claim by which the node holds a finger, if it does.
    const Claim* claimOf(const Node& node) const;

    std::vector<Event> _queue;
    std::map<int, Finger> _fingers;
};

} // namespace engine
