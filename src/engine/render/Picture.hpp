#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/base/Installed.hpp"
#include "engine/render/AtlasFormat.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// One baked picture. Its size and alpha mask are known without a GPU.
struct Picture {
    std::string path;
    Size size;
    /// The size in the pixels that the tiles are measured in.
    Size pixels;
    std::vector<atlas::Tile> tiles;
    atlas::Mask mask;
    /// The mask, unpacked when it is first asked for.
    mutable std::string alphas;

    /// The alpha, from 0 to 1, at a point of the picture's own space; 0 outside it.
    double alphaAt(Vec2 point) const;
};

/// Every picture that the build has baked, by its path. Pictures live as long as the catalogue.
class PictureCatalog : public Installed<PictureCatalog> {
public:
    /// Reads the index through `Files`, and throws when there is none.
    PictureCatalog();

    /// The picture, or null after reporting it as missing.
    const Picture* picture(std::string_view path) const;
    /// Asks without reporting anything.
    bool contains(std::string_view path) const;

    /// The file of the page that tiles know by this number.
    const std::string& pageFile(int page) const { return _pageFiles.at(page); }

    /// Lets go of the unpacked masks, and of the pages that are not on screen. They come back when needed.
    void dropCaches();
    /// How often that has been asked for, which is how the renderer hears of it.
    int dropCount() const { return _dropCount; }

private:
    /// Looked up by a path of its own without building a string, as nodes do while drawing.
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
    };

    std::unordered_map<std::string, Picture, PathHash, std::equal_to<>> _pictures;
    std::vector<std::string> _pageFiles;
    int _dropCount = 0;
};

} // namespace engine
