#pragma once

#include "engine/scene/Sprite.hpp"

#include <array>

namespace kelvora::car {

/// The base and the three segments that carry the wash brush's head. They stand in the space of the node given.
class RobotArm {
public:
    explicit RobotArm(engine::Node& owner);

    /// Poses the segments for a head at this point. The pose builds on the last one, and settles over a few calls.
    void checkArm(engine::Vec2 head);

    /// The nearest place to `wanted` that the arm can reach without folding over its base.
    static engine::Vec2 limitReach(engine::Vec2 wanted);

private:
    /// Lower, middle and upper.
    std::array<engine::Ref<engine::Sprite>, 3> _arm;
};

} // namespace kelvora::car
