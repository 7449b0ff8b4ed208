#include "host/props/StaticNode.hpp"

#include "engine/scene/Director.hpp"
#include "host/life/LifeTool.hpp"

namespace host {
namespace {

/// What falls in front of a prop lands this much lower, so that it is drawn in front and seldom twice on one line.
constexpr int kLeastGap = 5;
constexpr int kWidestGap = 10;

} // namespace

Answer StaticNode::placeFloor(Movable& node, double dy, bool behind) {
    const WorldNode& world = LifeTool::rootNode();
    const double bottom = world.toLocal({0, getBottomY()}).y;
    const Vec2 feet = world.toLocal(node.worldBox().bottomCentre());
    if (behind || feet.y <= bottom + dy) {
        node.placeFloor();
    } else {
        const int gap = bottom >= kWidestGap ? Director::get().random().integer(kLeastGap, kWidestGap) : 0;
        node.placeFloor(Vec2{feet.x, bottom + dy - gap} + node.anchorOffset(node._size));
    }
    return Answer::Handled;
}

void StaticNode::placeFixPos(Movable& node) {
    node.placeFloor();
}

void StaticNode::flipStatus() {
    _status = _status == 1 ? 2 : 1;
}

void StaticNode::changeStatus(std::optional<int> status) {
    if (status) {
        _status = *status;
    } else {
        flipStatus();
    }
    LifeTool::saveNodeInfo(*this, "status", _status);
}

Rect StaticNode::tallerBox(double factor, double extra) const {
    Rect box = worldBox();
    box.h = box.h * factor + extra;
    return box;
}

} // namespace host
