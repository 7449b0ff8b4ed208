#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/base/Installed.hpp"

#include <string>
#include <string_view>

namespace engine {

/// One baked picture. Its size and alpha mask are known without a GPU.
struct Picture {
    std::string path;
    Size size;

    /// The alpha, from 0 to 1, at a point of the picture's own space; 0 outside it.
    double alphaAt(Vec2 point) const;
};

/// Every picture that the build has baked, by its path. Pictures live as long as the catalogue.
class PictureCatalog : public Installed<PictureCatalog> {
public:
    /// The picture, or null after reporting it as missing.
    const Picture* picture(std::string_view path) const;
};

} // namespace engine
