#pragma once

#include "engine/base/Geometry.hpp"

#include <functional>

namespace engine {

/// One finger, in design-screen points.
struct Touch {
    int finger = 0;
    Vec2 point;
    /// Where the finger was at the event before this one, and where it came down.
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return point - previous; }
};

/// A node's answer to a finger coming down on it.
enum class BeganSign {
    /// The touch falls through to what lies behind.
    SIGN_TOUCH_BEGAN_REFUSED,
    /// The node claims the touch and keeps it from the nodes behind.
    SIGN_TOUCH_BEGAN_SWALLOWS,
    /// The node claims the touch, and the nodes behind are asked too.
    SIGN_TOUCH_BEGAN_NO_SWALLOWS,
};

/// A node's answer to a move of a finger that it has claimed.
enum class MovedSign {
    SIGN_TOUCH_MOVED_GO_ON,
    /// The node lets the touch go; it gets no release.
    SIGN_TOUCH_MOVED_STOP,
};

using enum BeganSign;
using enum MovedSign;

/// How a node takes touches. A handler that is left out falls back on the node's virtual function.
struct TouchBinding {
    std::function<BeganSign(const Touch&)> fnBegan;
    std::function<MovedSign(const Touch&)> fnMoved;
    std::function<void(const Touch&)> fnEnded;
    /// The hit box is the node's own box, scaled about its centre by these.
    double rectFactorX = 1;
    double rectFactorY = 1;
    /// Without this, a node that holds a finger is not offered another.
    bool multiTouch = false;
};

} // namespace engine
