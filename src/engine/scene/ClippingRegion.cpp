/*
 * Clips its children to a rectangle that is filled as the stencil, under this node's transform, at
 * each draw, so a changed region shows from the next one.
 */
#include "engine/scene/ClippingRegion.hpp"

#include "engine/render/Painter.hpp"

namespace engine {

ClippingRegion& ClippingRegion::region(const Rect& region) {
    _region = region;
    return *this;
}

void ClippingRegion::drawTree(Painter& painter, const DrawState& state) {
    painter.clip(
        {}, [&] { painter.fill(_region, state.transform, {}); }, [&] { Node::drawTree(painter, state); });
}

} // namespace engine
