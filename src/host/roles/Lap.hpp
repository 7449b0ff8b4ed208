#pragma once

#include "engine/scene/Sprite.hpp"
#include "host/roles/Cast.hpp"

namespace host {

/// Both thighs of a figure that sits, pointing at the viewer. While it shows, the legs hang from its knees.
class Lap : public engine::Sprite {
public:
    explicit Lap(RoleCategory category);

    /// How far the body sinks into the seat.
    const double _sink;
    /// Short legs stick out towards the viewer.
    const bool _showsSoles;

    /// The knee on the right of the screen, in the body's space.
    engine::Vec2 knee() const;
};

} // namespace host
