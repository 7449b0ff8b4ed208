/*
 * Draws its children through the painter's clip, with a separate node visited as the stencil.
 */
#include "engine/scene/ClippingNode.hpp"

#include "engine/render/Painter.hpp"

namespace engine {

ClippingNode::ClippingNode(Owned<Node> stencil, ClipRule rule) : _rule(rule) {
    // The hidden holder keeps the stencil in the tree but out of normal drawing, which is why
    // `drawTree` visits it directly.
    _stencil = stencil.to(make<Node>().to(*this).hide());
}

void ClippingNode::drawTree(Painter& painter, const DrawState& state) {
    painter.clip(
        _rule,
        [&] {
            if (_stencil) _stencil->visit(painter, {state.transform});
        },
        [&] { Node::drawTree(painter, state); });
}

} // namespace engine
