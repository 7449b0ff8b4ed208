#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// An element with `data-picture`.
struct Export {
    std::string path;
    /// The group of `Sheet::cutouts` that draws the picture with its corner at the origin, one unit a pixel.
    std::string id;
    double width = 0, height = 0;
    int pixelWidth = 0, pixelHeight = 0;
};

/// A checked SVG sheet with everything that it borrows from other files copied in.
struct Sheet {
    std::filesystem::path file;
    /// The document as its author sees it.
    std::string whole;
    /// A document that draws each export by itself.
    std::string cutouts;
    std::vector<Export> exports;

    /// `density` is in pixels a unit and holds where the sheet names none. Errors name the file and the element.
    static Sheet load(const std::filesystem::path& file, double density);
};

} // namespace bake
