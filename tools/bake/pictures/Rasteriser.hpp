#pragma once

#include "Sheet.hpp"

#include <cstdint>
#include <vector>

namespace bake {

/// Premultiplied 0xAARRGGBB pixels, top row first.
struct Bitmap {
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * w + x]; }
    int alphaAt(int x, int y) const { return static_cast<int>(at(x, y) >> 24); }
};

/// A bitmap for each of the sheet's exports, in their order.
std::vector<Bitmap> rasterise(const Sheet& sheet);

/// Writes a PNG of the sheet as a browser shows it; `scale` is in pixels a unit.
void previewSheet(const Sheet& sheet, double scale, const std::filesystem::path& png);

/// Writes a PNG of the whole sheet, scaled to a square of `side` pixels, on a transparent ground.
void drawIcon(const Sheet& sheet, int side, const std::filesystem::path& png);

/// Writes a PNG of the exports as the game gets them, each in its box and with its path.
void previewCutouts(const Sheet& sheet, double scale, const std::filesystem::path& png);

} // namespace bake
