/*
 * Builds a life node from its params, shows it, and answers where it hangs and what it paints. The
 * params become starting fields that `onRender` applies to the sprite. Saving and the holder
 * lookup go through `LifeWorld`, so a node's link to its record is its id alone.
 */
#include "host/life/LifeNode.hpp"

#include "host/life/LifeWorld.hpp"

namespace host {
namespace {

constexpr Vec2 kBottomCentre{0.5, 0};

// A hidden node hides its whole subtree here. Life nodes among the children are skipped with all
// inside them, while plain children count as this node's own picture.
bool paints(const Node& node, Vec2 world) {
    if (!node.visible()) return false;
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (sprite && sprite->alphaAt(world) > LifeNode::kPaintedAlpha) return true;
    return std::ranges::any_of(node.children(), [&](const Node* child) {
        return child && !dynamic_cast<const LifeNode*>(child) && paints(*child, world);
    });
}

// Plain nodes are walked through too, so life nodes below them are reached. Nodes attached later
// keep their own flag.
void cascade(Node& node, bool LifeNode::*flag, bool value) {
    if (auto* life = dynamic_cast<LifeNode*>(&node)) life->*flag = value;
    for (Node* child : node.children()) cascade(*child, flag, value);
}

} // namespace

LifeNode::LifeNode(NodeKind kind, const Params& params)
    : _myType(kind), _myInfo{.params = params}, _imgName(params.text("imgName")),
      _anchor(params.point("anchor", kBottomCentre)), _position(params.point("position")), _z(params.number("z")),
      _size(params.number("size", 1)), _tag(params.integer("tag", 1)), _status(params.integer("status", 1)) {}

void LifeNode::onRender() {
    if (!_imgName.empty()) display(_imgName);
    anchor(_anchor).p(_position).scale(_size);
}

void LifeNode::updateNodeData() {
    // A node without a record gets none here; `LifeTool::saveData` enters one.
    if (isSaved()) LifeWorld::get().save(*this, point());
}

LifeNode* LifeNode::holder() const {
    // The search starts at the parent, because `nearestLifeNode` would return this node itself.
    return parent() ? nearestLifeNode(*parent()) : nullptr;
}

bool LifeNode::isSaved() const {
    return LifeWorld::get().saved().find(_myInfo.id) != nullptr;
}

bool LifeNode::isPaintedAt(Vec2 world) const {
    return paints(*this, world);
}

} // namespace host

namespace duredirodoz::Tool {

void cascadeSetIgnoreDetect(Node& node, bool ignore) {
    host::cascade(node, &host::LifeNode::_ignoreDetect, ignore);
}

void cascadeSetIgnoreTouch(Node& node, bool ignore) {
    host::cascade(node, &host::LifeNode::_ignoreTouch, ignore);
}

} // namespace duredirodoz::Tool
