/*
 * Chooses between baking a whole art folder and drawing one sheet, going by the number of
 * arguments and the leading flag. A form that is accepted does its work and returns 0, while
 * everything else falls through to the usage text and status 2. Exceptions from loading or drawing
 * end up in main, which prints them and returns 1.
 */
#include "PictureBaker.hpp"
#include "Rasteriser.hpp"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage = "usage: bake-pictures ART_DIR OUTPUT_DIR CACHE_DIR\n"
                               "       bake-pictures --preview SHEET.svg OUT.png [SCALE]   the sheet as drawn\n"
                               "       bake-pictures --cutouts SHEET.svg OUT.png [SCALE]   the pictures as exported\n"
                               "       bake-pictures --icon SHEET.svg OUT.png SIDE         a square, on transparency\n";

int run(const std::vector<std::string>& arguments) {
    const std::size_t count = arguments.size();
    if (count == 3 && !arguments[0].starts_with("-")) {
        bake::bakePictures({.art = arguments[0], .output = arguments[1], .cache = arguments[2]});
        return 0;
    }
    if ((count == 3 || count == 4) && (arguments[0] == "--preview" || arguments[0] == "--cutouts")) {
        // Made absolute so that a bare file name still has a parent folder, whose name decides the
        // density.
        const auto file = std::filesystem::absolute(arguments[1]);
        const auto sheet = bake::Sheet::load(file, bake::usualDensity(file.parent_path().filename()));
        // Text that is no number gives 0 here, which fails the check below and leads to the usage
        // text.
        const double scale = count == 4 ? std::atof(arguments[3].c_str()) : 1;
        if (scale > 0) {
            (arguments[0] == "--preview" ? bake::previewSheet : bake::previewCutouts)(sheet, scale, arguments[2]);
            return 0;
        }
    }
    if (count == 4 && arguments[0] == "--icon") {
        const auto file = std::filesystem::absolute(arguments[1]);
        const int side = std::atoi(arguments[3].c_str());
        if (side > 0) {
            bake::drawIcon(bake::Sheet::load(file, 1), side, arguments[2]);
            return 0;
        }
    }
    std::fputs(kUsage, stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
