#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// What the picture baker writes and the game reads.
namespace engine::atlas {

/// Changes whenever the same sheet would be baked differently.
inline constexpr std::uint32_t kVersion = 1;
inline constexpr std::string_view kFolder = "pictures";
inline constexpr std::string_view kIndexFile = "pictures/index";

/// The width, and the greatest height, of a page in pixels.
inline constexpr int kPageSide = 512;
/// Every tile lies among this many pixels of its own surroundings, so that filtering never shows a stranger.
inline constexpr int kGutter = 2;
/// Premultiplied red, green, blue and alpha.
inline constexpr int kBytesPerPixel = 4;

/// A rectangle of a picture and its place on a page, in pixels from the top left corners.
struct Tile {
    std::int32_t x = 0, y = 0, w = 0, h = 0;
    std::int32_t page = 0, pageX = 0, pageY = 0;
};

/// One sample for each unit of a picture, top row first.
struct Mask {
    std::int32_t w = 0, h = 0;
    std::string compressed;
};

struct Entry {
    std::string path;
    double width = 0, height = 0;
    std::int32_t pixelWidth = 0, pixelHeight = 0;
    /// They cover all that is not transparent.
    std::vector<Tile> tiles;
    Mask mask;
};

struct Index {
    /// The files of the pages. Each holds compressed rows of pixels, top row first.
    std::vector<std::string> pages;
    std::vector<Entry> entries;
};

std::string encode(const Index& index);
/// Throws when the bytes are cut short or of another version.
Index decode(std::string_view bytes);

std::string compress(std::string_view bytes);
/// Throws when the bytes are damaged.
std::string decompress(std::string_view bytes);

} // namespace engine::atlas
