#pragma once

#include "host/life/LifeNode.hpp"

namespace host {

/// An item that carries others, and that a finger on one of those may lift with its whole load.
class Salver {
public:
    /// Whether a finger at this world point is meant for the salver, though it touches the load.
    virtual bool isGrippedAt(Vec2 world) const = 0;

protected:
    ~Salver() = default;
};

/// The life nodes to which a finger at this world point is offered, in turn.
///
/// That is from front to back: props by their boxes, items and roles by what is painted of them. Two allowances are
/// made for small fingers. A near miss counts for an item or role, unless the finger is right on another. And a thing
/// on the floor that can be seen through the empty corner of a prop's box comes before that prop.
std::vector<LifeNode*> nodesUnderFinger(Node& world, Vec2 point);

} // namespace host
