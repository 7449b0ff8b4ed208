#pragma once

#include "Rasteriser.hpp"
#include "engine/render/AtlasFormat.hpp"

namespace bake {

struct PackedSheet {
    /// Their tiles count pages from the sheet's first.
    std::vector<engine::atlas::Entry> entries;
    /// The contents of the page files.
    std::vector<std::string> pages;
};

/// Trims the bitmaps of the exports, cuts those that are larger than a page into tiles, and packs the tiles.
PackedSheet pack(const std::vector<Export>& exports, const std::vector<Bitmap>& bitmaps);

} // namespace bake
