#pragma once

#include "engine/base/Geometry.hpp"

namespace duredirodoz {

/// Point maths.
namespace PT {

inline double distance(engine::Vec2 one, engine::Vec2 other) {
    return (one - other).length();
}

inline double d(engine::Vec2 one, engine::Vec2 other) {
    return distance(one, other);
}

/// The direction in which `point` lies as seen from `origin`: degrees counter-clockwise from the right, 0 to 360.
inline double quadAngle(engine::Vec2 point, engine::Vec2 origin) {
    const double angle = engine::degrees(std::atan2(point.y - origin.y, point.x - origin.x));
    return angle < 0 ? angle + 360 : angle;
}

} // namespace PT

namespace zv {
namespace UPoint = PT;
}

} // namespace duredirodoz
