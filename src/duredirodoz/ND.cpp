/*
 * Measures nodes by their boxes in the world, tests two for overlap, and lists the nodes below
 * one.
 */
#include "duredirodoz/ND.hpp"

namespace duredirodoz::ND {

Rect getBoundingBox(const BoxQuery& query) {
    return (query.isCascade ? query.node->getCascadeBoundingBox() : query.node->worldBox())
        .scaled(query.factor, query.factor);
}

bool detectCollision(const Collision& collision) {
    // An empty reference ends the test before any box is asked for.
    return collision.node1 && collision.node2 &&
           getBoundingBox({.node = collision.node1, .factor = collision.factorNode1})
               .overlaps(getBoundingBox({.node = collision.node2, .factor = collision.factorNode2}));
}

std::vector<Node*> descendants(const Node& node) {
    std::vector<Node*> found = node.children();
    // Goes by index, because the list grows during the walk and push_back can invalidate
    // iterators.
    for (size_t i = 0; i < found.size(); ++i)
        for (Node* child : found[i]->children()) found.push_back(child);
    return found;
}

} // namespace duredirodoz::ND
