#pragma once

#include "engine/scene/Sprite.hpp"

#include <string>
#include <string_view>

namespace kelvora::hospital {

/// Puts the pictures of one floor's folder into the world node.
class Scenery {
public:
    static constexpr int kTileCount = 6;

    Scenery(engine::Node& rootNode, std::string folder) : _rootNode(rootNode), _folder(std::move(folder)) {}

    /// The left edge of the wall tile with this index, from 0, in a row that starts at `firstX`.
    static constexpr double tileX(int index, double firstX = -90) { return firstX + index * 1024; }

    /// A wall tile, by its left edge.
    engine::Sprite& tile(std::string_view name, double x, double z) const;
    /// A piece by its centre.
    engine::Sprite& piece(std::string_view name, engine::Vec2 centre, double z) const;
    /// A piece by its bottom centre.
    engine::Sprite& upright(std::string_view name, engine::Vec2 foot, double z) const;
    /// A piece that stands among the props: what is lower on the screen is drawn in front of it.
    engine::Sprite& standing(std::string_view name, engine::Vec2 foot) const;

    /// The two tiles of one of the three stretches, from 1, that floors 2 and 5 are divided into.
    void stretchTiles(int stretch) const;

private:
    engine::Node& _rootNode;
    std::string _folder;
};

} // namespace kelvora::hospital
