/*
 * Turns rasterised exports into compressed pages and into entries that locate the pictures on
 * them. A bitmap is trimmed, cut into a grid of tiles and sampled into a coarse alpha mask. The
 * tiles of all exports are then packed together, page after page, until none is waiting. The
 * packing loop writes page numbers and positions through pointers into the entries, so the entries
 * must be complete before the first pointer is taken.
 */
#include "Packer.hpp"

#include <stb_rect_pack.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace bake {
namespace {

using namespace engine::atlas;

// The longest side that fits a page with a gutter at both ends. `cut` steps by it from an even
// start, so it must stay even for the tiles to start on even pixels.
constexpr int kLongestTile = kPageSide - 2 * kGutter;
/// Masks keep sixteen levels, which compress far better than 256.
constexpr int kMaskStep = 17;

int evenBelow(int value) {
    return value & ~1;
}
int evenAbove(int value) {
    return evenBelow(value + 1);
}

/// The part of `area` that is not transparent, with a clear rim for the filter to fade into. It starts on even
/// pixels, so that a page can be halved without shifting its tiles.
Tile trimmed(const Bitmap& bitmap, const Tile& area) {
    int left = bitmap.w, top = bitmap.h, right = 0, bottom = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x) {
            if (bitmap.alphaAt(x, y) == 0) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = y + 1;
        }
    // A visible pixel sets `right` to at least 1, so 0 means that the area is clear. The empty
    // tile has no width, which `cut` tests for.
    if (right == 0) return {};
    // Visible columns 6 to 9 give left 6 and right 10. The rim makes that 5 and 11, and rounding
    // moves left to 4, so the tile is 7 wide. The rim never leaves the area, and neither does the
    // rounding as long as the area starts on even pixels.
    left = evenBelow(std::max(left - 1, area.x));
    top = evenBelow(std::max(top - 1, area.y));
    return {left, top, std::min(right + 1, area.x + area.w) - left, std::min(bottom + 1, area.y + area.h) - top};
}

/// The tiles form a grid and are not trimmed singly: neighbours must share their corners, or seams would show.
std::vector<Tile> cut(const Bitmap& bitmap) {
    const Tile all = trimmed(bitmap, {0, 0, bitmap.w, bitmap.h});
    std::vector<Tile> tiles;
    for (int y = 0; y < all.h; y += kLongestTile)
        for (int x = 0; x < all.w; x += kLongestTile) {
            const Tile tile{all.x + x, all.y + y, std::min(kLongestTile, all.w - x), std::min(kLongestTile, all.h - y)};
            // The trimmed size only tells whether the cell shows anything; the cell is kept
            // untrimmed.
            if (trimmed(bitmap, tile).w > 0) tiles.push_back(tile);
        }
    return tiles;
}

Mask maskOf(const Export& picture, const Bitmap& bitmap) {
    Mask mask{static_cast<int>(std::ceil(picture.width)), static_cast<int>(std::ceil(picture.height))};
    std::string samples;
    for (int y = 0; y < mask.h; ++y)
        for (int x = 0; x < mask.w; ++x) {
            // Samples the bitmap under the centre of the mask's cell. With 29 pixels for 20 cells,
            // the last cell reads 19.5 * 29 / 20 = 28.275, so column 28, which is still inside.
            const int alpha = bitmap.alphaAt(static_cast<int>((x + 0.5) * bitmap.w / mask.w),
                                             static_cast<int>((y + 0.5) * bitmap.h / mask.h));
            // Rounds up, so that only a fully clear pixel gives 0: alpha 1 becomes 17, 18 becomes
            // 34 and 255 stays 255.
            samples += static_cast<char>((alpha + kMaskStep - 1) / kMaskStep * kMaskStep);
        }
    mask.compressed = compress(samples);
    return mask;
}

// Points into the entries and the bitmaps of `pack`, so neither may be resized while pieces exist.
struct Piece {
    Tile* tile;
    const Bitmap* bitmap;
};

/// Copies the tile and its gutter, lengthening the page as needed. Beyond the bitmap its edge is repeated.
void copyToPage(const Piece& piece, const stbrp_rect& place, std::string& page) {
    constexpr std::size_t kRowBytes = kPageSide * kBytesPerPixel;
    // The page grows only as far down as its lowest tile, and the bytes it gains are zero, which
    // is transparent.
    page.resize(std::max(page.size(), (place.y + place.h) * kRowBytes));
    for (int y = 0; y < place.h; ++y) {
        // The gutter holds the bitmap's real neighbouring pixels where there are some; to the left
        // of column 0 it repeats column 0.
        const int sourceY = std::clamp(piece.tile->y - kGutter + y, 0, piece.bitmap->h - 1);
        char* out = &page[(place.y + y) * kRowBytes + static_cast<std::size_t>(place.x) * kBytesPerPixel];
        for (int x = 0; x < place.w; ++x) {
            const int sourceX = std::clamp(piece.tile->x - kGutter + x, 0, piece.bitmap->w - 1);
            const std::uint32_t pixel = piece.bitmap->at(sourceX, sourceY);
            // Writes red, green, blue, alpha, whatever the byte order of the machine.
            for (const int shift : {16, 8, 0, 24}) *out++ = static_cast<char>(pixel >> shift);
        }
    }
}

} // namespace

PackedSheet pack(const std::vector<Export>& exports, const std::vector<Bitmap>& bitmaps) {
    PackedSheet packed;
    for (std::size_t i = 0; i < exports.size(); ++i) {
        const Export& picture = exports[i];
        packed.entries.push_back({picture.path, picture.width, picture.height, picture.pixelWidth, picture.pixelHeight,
                                  cut(bitmaps[i]), maskOf(picture, bitmaps[i])});
    }

    std::vector<Piece> pieces;
    std::vector<stbrp_rect> waiting;
    for (std::size_t i = 0; i < exports.size(); ++i)
        for (Tile& tile : packed.entries[i].tiles) {
            // The id leads back to the piece, because positions in `waiting` shift when packed
            // tiles are erased.
            waiting.push_back({.id = static_cast<int>(pieces.size()),
                               .w = evenAbove(tile.w) + 2 * kGutter,
                               .h = evenAbove(tile.h) + 2 * kGutter});
            pieces.push_back({&tile, &bitmaps[i]});
        }

    // Tiles that found no room are tried again on a fresh page. This ends because a tile that
    // `cut` made fits an empty page.
    while (!waiting.empty()) {
        stbrp_context context;
        std::array<stbrp_node, kPageSide> nodes;
        stbrp_init_target(&context, kPageSide, kPageSide, nodes.data(), kPageSide);
        stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));

        std::string page;
        for (const stbrp_rect& place : waiting) {
            if (!place.was_packed) continue;
            const Piece& piece = pieces[place.id];
            // The page is appended after this loop, so the present count is its number.
            piece.tile->page = static_cast<int>(packed.pages.size());
            piece.tile->pageX = place.x + kGutter;
            piece.tile->pageY = place.y + kGutter;
            copyToPage(piece, place, page);
        }
        packed.pages.push_back(compress(page));
        std::erase_if(waiting, [](const stbrp_rect& place) { return place.was_packed; });
    }
    return packed;
}

} // namespace bake
