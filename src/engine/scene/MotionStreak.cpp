/*
 * Records where the node has been, in its parent's space, and draws the trail as one strip of
 * quads. update() ages and drops footprints and adds new ones; draw() turns the ages into fading.
 */
#include "engine/scene/MotionStreak.hpp"

#include "engine/render/Picture.hpp"
#include "engine/render/Ribbon.hpp"

namespace engine {

MotionStreak::MotionStreak(std::string_view path, const StreakStyle& style)
    : _picture(PictureCatalog::get().picture(path)), _style(style) {
    color(style.color);
    setUpdating(true);
}

void MotionStreak::update(double seconds) {
    for (Footprint& footprint : _path) footprint.age += seconds;
    std::erase_if(_path, [this](const Footprint& footprint) { return footprint.age >= _style.fadeSeconds; });
    if (_path.empty() || (point() - _path.back().at).length() >= _style.minSegment) _path.push_back({point()});
}

void MotionStreak::draw(Painter& painter, const DrawState& state) {
    if (!_picture || _path.size() < 2) return;
    std::vector<Vec2> points;
    for (const Footprint& footprint : _path) points.push_back(footprint.at);
    const std::vector<Vec2> normals = leftNormals(points);

    // Footprints are in the parent's space, while state.transform starts from the node's own, so
    // the node's transform is taken back out.
    const Affine fromParent = state.transform * transform().inverse();
    const auto edge = [&](std::size_t i, double side) {
        return Corner{fromParent(points[i] + normals[i] * (side * _style.width / 2)),
                      1 - _path[i].age / _style.fadeSeconds};
    };
    // At least two points are left here, so the divisor is 1 or more: 5 points over a picture 64
    // wide give slices of 16.
    const double slice = _picture->size.w / static_cast<double>(points.size() - 1);
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        painter.picture(*_picture, {slice * static_cast<double>(i), 0, slice, _picture->size.h},
                        Quad{edge(i, -1), edge(i + 1, -1), edge(i + 1, 1), edge(i, 1)},
                        {color(), state.alpha, _style.blend});
}

} // namespace engine
