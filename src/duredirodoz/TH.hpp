#pragma once

#include "engine/scene/Sprite.hpp"

namespace duredirodoz {

using namespace engine;

/// Hit tests of world points.
namespace TH {

/// A pixel fainter than this, such as a soft shadow, is not part of the thing shown.
inline constexpr double kLeastTouchedAlpha = 0.2;

/// Whether the point lies in the node's own box, scaled about its centre by the factors.
inline bool isTouchInside(const Node& node, Vec2 point, double factorX = 1, double factorY = 1) {
    return node.worldBox().scaled(factorX, factorY).contains(point);
}

/// Whether the point lies on an opaque pixel of the picture.
inline bool isTouchAlpha(const Sprite& sprite, Vec2 point) {
    return sprite.alphaAt(point) >= kLeastTouchedAlpha;
}

inline bool isTouchNotAlpha(const Sprite& sprite, Vec2 point) {
    return isTouchAlpha(sprite, point);
}

} // namespace TH
} // namespace duredirodoz
