/*
 * Moves nodes between parents, builds clips and empties caches. The moves build on one another:
 * `resetParent` and `newResetParent` go through `changeParentInPlace`, which works out the place
 * and hands it to `changeParent`. What depends on the old parent is read before that last call.
 */
#include "kelvora/com/tools/Nodes.hpp"

#include "duredirodoz/ND.hpp"
#include "duredirodoz/R.hpp"
#include "duredirodoz/Sound.hpp"

namespace kelvora::DispensaryTools {

using namespace duredirodoz;

namespace {

/// How many of a node's ancestors count towards its scale in `resetParent`.
constexpr int kCountedAncestors = 10;

/// The scales of the node and of its nearest ancestors below the scene, multiplied.
Vec2 scaleOnScreen(const Node& node) {
    Vec2 scale{1, 1};
    int ancestors = 0;
    // Counts the node itself and up to ten ancestors. A link without a parent ends the walk
    // uncounted, so the root's scale is left out.
    for (const Node* link = &node; link->parent() && ancestors <= kCountedAncestors; link = link->parent()) {
        scale = {scale.x * link->scaleX(), scale.y * link->scaleY()};
        ++ancestors;
    }
    return scale;
}

} // namespace

void changeParent(Node& node, Node& parent, Vec2 position, double z) {
    node.stopAllActions();
    for (Node* below : ND::descendants(node)) below->stopAllActions();
    node.reparent(parent, z);
    node.p(position);
}

void changeParentInPlace(Node& node, Node& parent, double z) {
    changeParent(node, parent, parent.toLocal(node.worldpoint()), z);
}

void resetParent(const Ref<Node>& node, const Ref<Node>& parent, double z) {
    if (!node || !parent) return;
    // Scales and turn are measured first, since the move changes the node's parent, which it must
    // have at this point. A node of scale 0.5 under a parent of 2 has 1 on the screen; below a new
    // parent of 4 it gets 1 / 4 = 0.25.
    const Vec2 own = scaleOnScreen(*node);
    const Vec2 outer = scaleOnScreen(*parent);
    const double turn = node->rotate() + node->parent()->rotate() - parent->rotate();
    changeParentInPlace(*node, *parent, z);
    node->rotate(turn).scale(own.x / outer.x, own.y / outer.y);
}

Node& newResetParent(Node& node, Node& parentNode, std::optional<double> z, std::optional<double> scale) {
    changeParentInPlace(node, parentNode, z.value_or(node.z()));
    return scale ? node.scale(*scale) : node;
}

Owned<ClippingNode> createClippingNode(Owned<Node> stencil, bool inverted, double alphaThreshold) {
    // Read before the stencil is moved away.
    const Size size = stencil->contentSize();
    auto clip = make<ClippingNode>(std::move(stencil), ClipRule{alphaThreshold, inverted});
    clip->contentSize(size);
    return clip;
}

ClippingNode& loadHoleClip(Node& parent, Owned<Node> stencil, double z) {
    return createClippingNode(std::move(stencil), true, 0).to(parent, z);
}

void removeAllCache() {
    R::removeAllTextures();
    R::removeAllFrames();
    sound::stopAllSounds();
}

} // namespace kelvora::DispensaryTools
