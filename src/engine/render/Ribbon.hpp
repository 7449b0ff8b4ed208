#pragma once

#include "engine/render/Painter.hpp"

#include <span>
#include <vector>

namespace engine {

/// For each point of a path, the unit vector to its left, halfway between those of the stretches that meet there.
std::vector<Vec2> leftNormals(std::span<const Vec2> path);

/// Draws a line of plain colour along the path, with round ends and soft edges.
void stroke(Painter& painter, std::span<const Vec2> path, double width, const Affine& transform, const Paint& paint);

} // namespace engine
