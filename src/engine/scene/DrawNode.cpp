/*
 * Turns lines and curves into point paths as they are added, and draws the paths in that order.
 * Curves are flattened at once by pathOf(), so draw() only sends each path to stroke(), or to
 * drawLinks() if it carries a picture.
 */
#include "engine/scene/DrawNode.hpp"

#include "engine/render/Picture.hpp"
#include "engine/render/Ribbon.hpp"

namespace engine {
namespace {

// Gives `segments` + 1 points, each found by interpolating twice. With 2 segments the middle point
// is at t = 0.5: a quarter of each end plus half of the control point.
std::vector<Vec2> pathOf(const Bezier& curve) {
    std::vector<Vec2> path = {curve.from};
    for (int i = 1; i <= curve.segments; ++i) {
        const double t = static_cast<double>(i) / curve.segments;
        path.push_back(lerp(lerp(curve.from, curve.control, t), lerp(curve.control, curve.to, t), t));
    }
    return path;
}

void drawLinks(Painter& painter, const Picture& link, std::span<const Vec2> path, const Affine& transform,
               const Paint& paint) {
    const std::vector<Vec2> normals = leftNormals(path);
    // Two neighbouring quads use the same pair of corners at the point they share, so the strip
    // has no gaps at bends.
    const auto edge = [&](std::size_t i, double side) {
        return Corner{transform(path[i] + normals[i] * (side * link.size.h / 2))};
    };
    for (std::size_t i = 1; i < path.size(); ++i)
        painter.picture(link, Rect({}, link.size), Quad{edge(i - 1, -1), edge(i, -1), edge(i, 1), edge(i - 1, 1)},
                        paint);
}

} // namespace

DrawNode& DrawNode::segment(Vec2 from, Vec2 to, double width, Color color, double opacity) {
    _lines.push_back({{from, to}, width, color, opacity});
    return *this;
}

DrawNode& DrawNode::bezier(const Bezier& curve, double width, Color color, double opacity) {
    _lines.push_back({pathOf(curve), width, color, opacity});
    return *this;
}

DrawNode& DrawNode::texturedBezier(const Bezier& curve, std::string_view path) {
    if (const Picture* picture = PictureCatalog::get().picture(path))
        _lines.push_back({.path = pathOf(curve), .picture = picture});
    return *this;
}

DrawNode& DrawNode::clear() {
    _lines.clear();
    return *this;
}

void DrawNode::draw(Painter& painter, const DrawState& state) {
    for (const Line& line : _lines) {
        const Paint paint{line.color, state.alpha * line.opacity / 255};
        if (line.picture)
            drawLinks(painter, *line.picture, line.path, state.transform, paint);
        else
            stroke(painter, line.path, line.width, state.transform, paint);
    }
}

} // namespace engine
