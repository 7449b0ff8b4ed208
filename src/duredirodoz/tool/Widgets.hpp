#pragma once

#include "engine/scene/ColorRect.hpp"
#include "engine/scene/ProgressBar.hpp"

#include <string>

namespace duredirodoz {

using namespace engine;

/// Masks, markers, numbers and bars.
namespace Tool {

/// A colour rectangle, anchored at its centre.
Owned<ColorRect> loadMask(Size size, Color color = COLOR3_BLACK, double opacity = 255);

/// A black rectangle: at opacity 0 a hit zone or a marker, above that a dimmer.
ColorRect& loadHelpRect(Node& parent, Vec2 position, Size size, double z = 0, Vec2 anchor = {0.5, 0.5});

struct Digits {
    int value = 0;
    /// From the middle of one digit to that of the next.
    double itemWidth = 10;
    /// A digit's picture is this + the digit + ".png".
    std::string imgPre;
    Color color;
};

/// A whole number of no less than 0 in digit pictures, centred on the position. It fades as a whole.
Node& loadNum(const Digits& digits, Node& parent, Vec2 position, double z = 0);

inline Owned<ProgressBar> createProgressBar(std::string_view path, const BarFill& fill = {}) {
    return make<ProgressBar>(path, fill);
}

struct MaskHole {
    Node& layer;
    /// In the layer's space.
    Vec2 pos;
    /// Whether a mask that takes touches lets those in its hole through.
    bool isEnable = true;
    double z = 9998;
    bool isBindTouch = false;
    /// Runs when the mask has closed in, unless it is removed before.
    Callback callback;
};

/// Darkens the screen but for a round hole, which closes in on the point. A layer has one at a time.
Node& loadFullMaskHole(const MaskHole& hole);
void removeFullMaskHole(Node& layer);

} // namespace Tool
} // namespace duredirodoz
