#pragma once

#include "engine/scene/Node.hpp"

namespace duredirodoz {

using namespace engine;

/// Boxes of nodes, all in the world. A factor scales a box about its centre.
namespace ND {

struct BoxQuery {
    Ref<const Node> node;
    /// Whether the visible descendants count.
    bool isCascade = false;
    double factor = 1;
};

Rect getBoundingBox(const BoxQuery& query);

struct Collision {
    Ref<const Node> node1;
    Ref<const Node> node2;
    double factorNode1 = 1;
    double factorNode2 = 1;
};

/// Whether the two nodes' own boxes overlap. Hidden nodes collide; one that is gone does not.
bool detectCollision(const Collision& collision);

/// Everything below the node, parents first.
std::vector<Node*> descendants(const Node& node);

} // namespace ND
} // namespace duredirodoz
