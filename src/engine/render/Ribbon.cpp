/*
 * Turns a path into a closed outline of spokes and fills the strip between neighbouring spokes.
 * The outline follows the left side, rounds the end and comes back along the reversed path, whose
 * left is the first one's right. Each strip is two quads, one solid and one fading.
 */
#include "engine/render/Ribbon.hpp"

namespace engine {
namespace {

constexpr int kCapSteps = 8;

Vec2 unit(Vec2 vector) {
    const double length = vector.length();
    return length > 0 ? vector / length : Vec2{};
}

/// A point of a line's middle and the direction from it to the edge.
struct Spoke {
    Vec2 hub;
    Vec2 outward;
};

/// Goes up the path's left side and round its end.
void addSide(std::vector<Spoke>& outline, std::span<const Vec2> path) {
    const std::vector<Vec2> normals = leftNormals(path);
    for (std::size_t i = 0; i < path.size(); ++i) outline.push_back({path[i], normals[i]});
    const Vec2 left = normals.back();
    // A quarter turn to the right of `left`, so the way the path was going: (0, 1) gives (1, 0).
    // The steps swing from `left` through `ahead` at step 4 to the opposite side at step 8, where
    // the reversed path's first normal continues.
    const Vec2 ahead{left.y, -left.x};
    for (int step = 1; step <= kCapSteps; ++step) {
        const double angle = std::numbers::pi * step / kCapSteps;
        outline.push_back({path.back(), left * std::cos(angle) + ahead * std::sin(angle)});
    }
}

} // namespace

std::vector<Vec2> leftNormals(std::span<const Vec2> path) {
    std::vector<Vec2> normals;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec2 before = i > 0 ? unit(path[i] - path[i - 1]) : Vec2{};
        const Vec2 after = i + 1 < path.size() ? unit(path[i + 1] - path[i]) : Vec2{};
        // An end point has one stretch, and a repeated point adds a zero vector, so the other
        // stretch decides. Directions (1, 0) and (0, 1) give the normal (-0.71, 0.71).
        const Vec2 along = unit(before + after);
        normals.emplace_back(-along.y, along.x);
    }
    return normals;
}

void stroke(Painter& painter, std::span<const Vec2> path, double width, const Affine& transform, const Paint& paint) {
    const double scale = std::sqrt(std::abs(transform.determinant()));
    if (path.size() < 2 || scale == 0) return;
    std::vector<Spoke> outline;
    addSide(outline, path);
    addSide(outline, std::vector(path.rbegin(), path.rend()));

    // The colour fades out over one pixel.
    const double pixel = painter.pixelSize() / scale;
    // For width 4 and pixel 1, the solid part ends at 1.5 and the fade at 2.5, so alpha is one
    // half at the nominal edge, 2. A line no wider than a pixel is all fade.
    const double solid = std::max(0.0, (width - pixel) / 2);
    const auto corner = [&](const Spoke& spoke, double distance, double alpha) {
        return Corner{transform(spoke.hub + spoke.outward * distance), alpha};
    };
    for (std::size_t i = 1; i < outline.size(); ++i) {
        const Spoke& from = outline[i - 1];
        const Spoke& to = outline[i];
        const Corner fromEdge = corner(from, solid, 1);
        const Corner toEdge = corner(to, solid, 1);
        painter.fill({corner(from, 0, 1), corner(to, 0, 1), toEdge, fromEdge}, paint);
        painter.fill({fromEdge, toEdge, corner(to, solid + pixel, 0), corner(from, solid + pixel, 0)}, paint);
    }
}

} // namespace engine
