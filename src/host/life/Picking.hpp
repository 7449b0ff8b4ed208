#pragma once

#include "host/life/LifeNode.hpp"

namespace host {

/// The life nodes to which a finger at this world point is offered, in turn.
///
/// That is from front to back: props by their boxes, items and roles by what is painted of them. Two allowances are
/// made for small fingers. A near miss counts for an item or role, unless the finger is right on another. And a thing
/// on the floor that can be seen through the empty corner of a prop's box comes before that prop.
std::vector<LifeNode*> nodesUnderFinger(Node& world, Vec2 point);

} // namespace host
