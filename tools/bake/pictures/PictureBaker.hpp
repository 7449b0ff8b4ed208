#pragma once

#include <filesystem>

namespace bake {

struct PictureFolders {
    /// Holds one folder of sheets for each atlas.
    std::filesystem::path art;
    /// The game's search path, which gets the index and the pages.
    std::filesystem::path output;
    /// Keeps baked sheets by their contents. Any number of builds may share it.
    std::filesystem::path cache;
};

/// The pixels a unit that make the pictures of that atlas sharp at 1920 x 1080.
double usualDensity(const std::string& atlas);

/// Brings the output up to date and returns how many sheets had to be drawn. Throws one error that lists every
/// faulty sheet, and then leaves the output as it was.
int bakePictures(const PictureFolders& folders);

} // namespace bake
