/*
 * Turns picture names into sprites in the world node. Each placing method goes through `piece`,
 * which adds the sprite at a point, and then changes the anchor, so that the same point means a
 * corner or a foot instead of the centre.
 */
#include "kelvora/app/hospital/node/floors/Scenery.hpp"

#include "duredirodoz/D.hpp"

namespace kelvora::hospital {

using namespace duredirodoz;

namespace {

/// Tiles reach past the floor's top and bottom, so that their soft edges stay out of sight.
constexpr double kTileY = -3;
constexpr double kStretchTileZ = -9999;
constexpr double kZPerUnitOfDepth = -10;

} // namespace

Sprite& Scenery::tile(std::string_view name, double x, double z) const {
    return piece(name, {x, kTileY}, z).anchor(0, 0);
}

Sprite& Scenery::piece(std::string_view name, Vec2 centre, double z) const {
    return D::img(_folder + std::string(name)).to(_rootNode, z).p(centre);
}

Sprite& Scenery::upright(std::string_view name, Vec2 foot, double z) const {
    return piece(name, foot, z).anchor(0.5, 0);
}

Sprite& Scenery::standing(std::string_view name, Vec2 foot) const {
    return upright(name, foot, kZPerUnitOfDepth * foot.y);
}

void Scenery::stretchTiles(int stretch) const {
    const std::string prefix = "background/" + std::to_string(stretch) + "/";
    // Stretch 2 takes the tile indexes 2 and 3, so its left edges are at 1958 and 2982.
    for (const int half : {0, 1}) tile(D::numbered(prefix, half + 1), tileX(2 * (stretch - 1) + half), kStretchTileZ);
}

} // namespace kelvora::hospital
