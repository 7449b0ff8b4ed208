#pragma once

#include "engine/scene/Sprite.hpp"

namespace host {

/// As seen on the screen.
enum class Side { Left, Right };

/// An arm or a leg. It hangs straight down from its origin, the joint, and turns about it.
class Limb : public engine::Node {
public:
    Limb(Side side, std::string_view barePicture);

    /// -1 on the left, 1 on the right.
    const int _dir;

    /// The rotation that lifts the limb this many degrees away from the body.
    double outward(double angle) const { return -_dir * angle; }

    /// Adds an empty sprite for a piece of clothing, placed as on the right side.
    engine::Sprite& addCover();
    /// Shortens what is drawn, as of a leg that points at the viewer. Stopping the limb's actions does not stop this.
    void foreshorten(double seconds, double factor);

private:
    engine::Node& _drawing;
};

} // namespace host
