#pragma once

#include "duredirodoz/tool/Placement.hpp"
#include "engine/scene/ClippingNode.hpp"

namespace kelvora::DispensaryTools {

using namespace engine;

// These two are the framework's.
using duredirodoz::Tool::changeAnchorP;
using duredirodoz::Tool::removeNode;

// Unlike the framework's, these changes of parent stop whatever runs on the node and below it. Its touches go on.

/// `position` is in the new parent's space; scale and turn keep their values.
void changeParent(Node& node, Node& parent, Vec2 position, double z = 1);
/// `changeParent` to the place where the node stands on the screen.
void changeParentInPlace(Node& node, Node& parent, double z);
/// Keeps the node's place, size and turn on the screen. Of the scales, those of the ten nearest ancestors of the node
/// and of the new parent count; of the turns, only those of the two parents.
void resetParent(const Ref<Node>& node, const Ref<Node>& parent, double z = 10);
/// Keeps the node's place on the screen, and its own z and scale unless others are given.
Node& newResetParent(Node& node, Node& parentNode, std::optional<double> z = {}, std::optional<double> scale = {});

/// It has the size of its stencil.
Owned<ClippingNode> createClippingNode(Owned<Node> stencil, bool inverted = false, double alphaThreshold = 0.5);
/// A clip that shows its children everywhere but on the stencil.
ClippingNode& loadHoleClip(Node& parent, Owned<Node> stencil, double z);

/// Drops the cached pictures and stops all sound effects. The music plays on; bone data goes with its nodes.
void removeAllCache();

} // namespace kelvora::DispensaryTools
