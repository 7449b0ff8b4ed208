/*
 * Fills the box from the origin to `contentSize` with the node's colour and alpha, read anew at
 * each draw.
 */
#include "engine/scene/ColorRect.hpp"

#include "engine/render/Painter.hpp"

namespace engine {

ColorRect::ColorRect(Size size, Color fill) {
    contentSize(size);
    color(fill);
}

void ColorRect::draw(Painter& painter, const DrawState& state) {
    painter.fill(Rect({}, contentSize()), state.transform, {color(), state.alpha});
}

} // namespace engine
