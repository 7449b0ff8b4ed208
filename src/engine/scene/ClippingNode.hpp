#pragma once

#include "engine/render/Paint.hpp"
#include "engine/scene/Chained.hpp"

namespace engine {

/// Shows its children only where a stencil covers, or only where it does not. Touches are not clipped.
class ClippingNode : public Chained<ClippingNode> {
public:
    /// The stencil is any node, with its children. It stands in this node's space and runs its actions, but is never
    /// seen or touched. Once hidden or removed it covers nothing.
    explicit ClippingNode(Owned<Node> stencil, ClipRule rule = {});

    Node* stencil() const { return _stencil.get(); }

protected:
    void drawTree(Painter& painter, const DrawState& state) override;

private:
    Ref<Node> _stencil;
    ClipRule _rule;
};

} // namespace engine
