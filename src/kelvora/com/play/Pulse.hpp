#pragma once

#include "engine/scene/Node.hpp"

namespace kelvora {

/// The scales that a pulse goes through, as factors of the scale at which it began. The last one is 1.
struct Beat {
    std::vector<double> factors;
    double secondsEach = 0.1;
};

namespace beats {

inline const Beat kDip{{0.95, 1, 1, 0.95, 1, 1}};
inline const Beat kWobble{{0.95, 1.05, 1, 0.95, 1.05, 1}};
inline const Beat kSwell{{1.05, 1, 1.05, 1, 1.05, 1}};
/// The small bounce of a thing that has just been picked up.
inline const Beat kPickUp{{1.02, 1}};

} // namespace beats

/// Makes a node pulse, once or whenever it has been left alone for a while. However a pulse ends, the node is left
/// at the scale at which it began. Keep it as a field of the node, or of something that outlives the node.
class Pulse {
public:
    static constexpr double kIdleSeconds = 3;

    Pulse(engine::Node& node, Beat beat);
    Pulse(const Pulse&) = delete;
    Pulse& operator=(const Pulse&) = delete;

    /// One pulse now. False, and nothing, while the last one still plays.
    bool play();
    /// Waits, pulses and begins again, until stopped. Nothing while it does so already.
    void repeat(double waitSeconds = kIdleSeconds);
    void stop();

    bool isPlaying() const { return static_cast<bool>(_playing); }
    bool isRepeating() const { return static_cast<bool>(_repeating); }

private:
    engine::Ref<engine::Node> _node;
    Beat _beat;
    engine::Vec2 _restScale;
    engine::Action _playing;
    engine::Action _repeating;
};

} // namespace kelvora
