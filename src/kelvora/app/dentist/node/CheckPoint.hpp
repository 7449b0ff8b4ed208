#pragma once

#include "engine/base/Geometry.hpp"

#include <algorithm>
#include <span>
#include <vector>

namespace kelvora::dentist {

/// A point that a tool must pass, by which a piece of work is judged without reading any pixels. Once passed, it keeps
/// its mark.
struct CheckPoint {
    engine::Vec2 position;
    bool _hasCheck = false;
};

/// The points, none of them passed yet.
inline std::vector<CheckPoint> uncheckedPoints(std::span<const engine::Vec2> positions) {
    std::vector<CheckPoint> points;
    for (const engine::Vec2 position : positions) points.push_back({position});
    return points;
}

/// Marks every point that is nearer than `reach` to the position.
inline void checkNear(std::vector<CheckPoint>& points, engine::Vec2 position, double reach) {
    for (CheckPoint& point : points) point._hasCheck |= (point.position - position).length() < reach;
}

inline std::size_t checkedCount(const std::vector<CheckPoint>& points) {
    return static_cast<std::size_t>(std::ranges::count_if(points, &CheckPoint::_hasCheck));
}

} // namespace kelvora::dentist
