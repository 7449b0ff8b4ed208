#pragma once

#include "engine/base/Geometry.hpp"

#include <array>
#include <deque>
#include <functional>
#include <optional>

namespace soak {

using engine::Vec2;

/// Five fingers, each in the middle of a gesture of its own.
class Fingers {
public:
    static constexpr int kCount = 5;

    /// A part of a gesture. Its end is chosen only as it begins, from where the finger is by then.
    struct Leg {
        std::function<Vec2(Vec2 from)> to;
        double seconds;
    };

    static Leg rest(double seconds);

    /// Puts a free finger down; it goes along the legs and then leaves the screen.
    void begin(Vec2 point, std::deque<Leg> legs);
    /// Sends one step's events of all fingers.
    void advance();
    void liftAll();
    int busy() const;

private:
    struct Gesture {
        Vec2 point;
        std::deque<Leg> legs;
        Vec2 goal;
        long stepsLeft = 0;
    };

    std::array<std::optional<Gesture>, kCount> _gestures;
};

} // namespace soak
