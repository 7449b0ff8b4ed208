#pragma once

#include "engine/base/Geometry.hpp"
#include "host/roles/Cast.hpp"

namespace host {

/// The measures of one build of body, standing, from the feet. Joints are those on the right of the screen.
struct Physique {
    engine::Size size;
    engine::Vec2 hip;
    engine::Vec2 shoulder;
    double neckY;
    double armLength;
    double headScale = 1;

    /// How far the feet's place lies below a seat, and how the legs are spread and foreshortened there.
    double seatOffset;
    double seatedLegAngle;
    double seatedLegScale;

    /// How clothes, which are cut for a child, stretch to fit.
    engine::Vec2 torsoFit{1, 1};
    engine::Vec2 sleeveFit{1, 1};
    engine::Vec2 trouserFit{1, 1};
    double shoeFit = 1;
};

const Physique& physiqueOf(RoleCategory category);

} // namespace host
