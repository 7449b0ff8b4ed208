#pragma once

#include "engine/render/Backend.hpp"
#include "engine/render/Paint.hpp"
#include "engine/render/Picture.hpp"

/// The painter's side of what the files in res/shaders expect.
namespace engine::shading {

/// Sets the program and its parameters. `time` is the game's clock.
void choose(BatchState& state, const Paint& paint, const Picture& picture, double time);

/// How far above and below its place a tile's pixels can show, as a part of the picture's height.
double reach(const Paint& paint);

/// `Vertex::extra` for a point of the picture, which lies at `onScreen`, in pixels from the screen's lower left corner.
std::array<float, 4> extra(const Paint& paint, const Picture& picture, const atlas::Tile& tile, Vec2 point,
                           Vec2 onScreen);

/// `Vertex::color`.
std::array<std::uint8_t, 4> premultiplied(Color color, double alpha, Blend blend);

} // namespace engine::shading
