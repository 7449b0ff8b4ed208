/*
 * Holds the larger calculations on transforms and polygons. A polygon is a list of corners whose
 * last one joins the first, and the containment test falls back on the nearest outline point when
 * its crossing count says outside.
 */
#include "engine/base/Geometry.hpp"

#include <limits>

namespace engine {

Rect Affine::operator()(const Rect& box) const {
    const Vec2 centre = (*this)(box.centre());
    // Absolute values add up the reach of both sides whatever their direction. A quarter turn (a =
    // 0, b = 1, c = -1, d = 0) makes a 4 by 2 box 2 wide and 4 high.
    const double width = std::abs(a) * box.w + std::abs(c) * box.h;
    const double height = std::abs(b) * box.w + std::abs(d) * box.h;
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Affine Affine::inverse() const {
    const double area = determinant();
    if (area == 0) return {0, 0, 0, 0, 0, 0};
    return {d / area, -b / area, -c / area, a / area, (c * ty - d * tx) / area, (b * tx - a * ty) / area};
}

Vec2 nearestOnOutline(std::span<const Vec2> polygon, Vec2 point) {
    Vec2 nearest = point;
    double shortest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 edge = polygon[(i + 1) % polygon.size()] - from;
        const double squared = edge.x * edge.x + edge.y * edge.y;
        // A repeated corner gives an edge of no length; 0 then picks the corner itself and avoids
        // dividing by zero.
        const double along = squared > 0 ? ((point.x - from.x) * edge.x + (point.y - from.y) * edge.y) / squared : 0;
        const Vec2 candidate = from + edge * std::clamp(along, 0.0, 1.0);
        if (const double distance = (candidate - point).length(); distance < shortest) {
            shortest = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

bool polygonContains(std::span<const Vec2> polygon, Vec2 point, double tolerance) {
    if (polygon.empty()) return false;
    bool inside = false;
    Vec2 from = polygon.back();
    for (const Vec2 to : polygon) {
        // Counting one end as strictly above keeps a shared corner from being counted twice, and
        // leaves out level edges, which would divide by zero below.
        const bool crossesHeight = (from.y > point.y) != (to.y > point.y);
        if (crossesHeight && point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) {
            inside = !inside;
        }
        from = to;
    }
    return inside || (nearestOnOutline(polygon, point) - point).length() <= tolerance;
}

} // namespace engine
