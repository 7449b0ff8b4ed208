#pragma once

#include "engine/scene/ClippingRegion.hpp"
#include "engine/scene/ColorRect.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/ProgressBar.hpp"
#include "engine/scene/Sprite.hpp"

namespace duredirodoz {

using namespace engine;

/// Ready-made nodes, all without a parent.
namespace U {

/// A backdrop in the middle of the screen. It is enlarged if it does not cover the screen, and never shrunk, so that
/// one drawn with margins for the wider and taller screens stays in line with what stands on it.
Owned<Sprite> loadBg(std::string_view path);

struct Mask {
    Size contentSize;
    Color color = COLOR3_BLACK;
    double opacity = 255;
};

/// A colour rectangle, anchored at its centre.
Owned<ColorRect> loadNodeMask(const Mask& mask);

inline Owned<ClippingRegion> loadClippingRegion(const Rect& region) {
    return make<ClippingRegion>(region);
}

Owned<Label> loadLabelTTF(std::string text, double fontSize, Color color = {});

inline Owned<ProgressBar> loadProgressBar(std::string_view path, const BarFill& fill = {}) {
    return make<ProgressBar>(path, fill);
}

/// A curve laid out of copies of a picture, whose width runs along it.
Owned<DrawNode> drawBezierLine(const Bezier& curve, std::string_view path);

/// A curve of plain colour, in a new drawing or in place of all that `drawing` showed.
Owned<DrawNode> drawBezierLineBySegment(const Bezier& curve, Color color, double width);
void drawBezierLineBySegment(const Bezier& curve, Color color, double width, DrawNode& drawing);

} // namespace U
} // namespace duredirodoz
