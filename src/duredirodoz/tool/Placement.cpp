/*
 * Shifts anchors, fits lines and keeps dragged nodes within bounds. The drag limits run from
 * dragArea through dragBoundary to limitNodePos, which clamps a single point. The second namespace
 * fits a whole box by treating its lower left corner as the grip. Its two limiters measure world
 * boxes and correct a position that has already been set.
 */
#include "duredirodoz/tool/Placement.hpp"

#include "duredirodoz/V.hpp"
#include "engine/scene/Scene.hpp"

namespace duredirodoz::Tool {
namespace {

constexpr double kUprightSlope = 1e9;

// An absent bound is replaced by the value itself and so changes nothing. The lower bound is
// applied last and wins over a crossed upper one.
double clampOpen(double value, Bound least, Bound most) {
    const double capped = std::min(value, most.value_or(value));
    return std::max(capped, least.value_or(capped));
}

} // namespace

Vec2 getChangeAnchorOffset(const Node& node, Vec2 anchor) {
    const Vec2 gap = node.anchor() - anchor;
    Affine linear = node.transform();
    // An offset is a direction, so the node's own translation must not enter it.
    linear.tx = linear.ty = 0;
    return linear(Vec2{gap.x * node.cw(), gap.y * node.ch()});
}

void changeAnchorP(Node& node, Vec2 anchor) {
    // The offset must be taken while the old anchor still holds. Going from 0.5 to 0 on an
    // unturned, unscaled node 100 wide moves the position 50 to the left.
    node.p(node.point() - getChangeAnchorOffset(node, anchor)).anchor(anchor);
}

void resetParent(Node& node, Node& parent, std::optional<double> z) {
    node.reparentInPlace(parent, z);
}

void limitNodePos(Vec2& point, Bound left, Bound right, Bound down, Bound up) {
    point.x = left && right && *left > *right ? (*left + *right) / 2 : clampOpen(point.x, left, right);
    point.y = clampOpen(point.y, down, up);
}

void limitNodePos(Vec2& point, const Boundary& boundary) {
    limitNodePos(point, boundary.left, boundary.right, boundary.down, boundary.up);
}

Formula getFormulaAB(Vec2 one, Vec2 other) {
    const double slope = one.x == other.x ? kUprightSlope : (other.y - one.y) / (other.x - one.x);
    return {slope, one.y - slope * one.x};
}

bool isLimitNodeRectUp() {
    return TopBand::find() != nullptr;
}

Rect dragArea() {
    return {0, 0, V.w, isLimitNodeRectUp() ? V.h - TopBand::kHeight : V.h};
}

Boundary dragBoundary(Size box, Vec2 grip) {
    const Rect area = dragArea();
    // A box 100 wide, gripped at its middle in an area 640 wide, lets the grip run from 50 to 590.
    return {box.w * grip.x, area.right() - box.w * (1 - grip.x), box.h * grip.y, area.top() - box.h * (1 - grip.y)};
}

} // namespace duredirodoz::Tool

namespace duredirodoz::zv::si::Tool {
namespace {

struct ScreenButton {};

Rect worldBoxOf(const Dragged& dragged) {
    return dragged.node->worldTransform()(dragged.boundingRect.value_or(Rect{{}, dragged.node->contentSize()}));
}

/// The shift that brings the box into the drag area.
Vec2 wayBack(const Rect& box) {
    Vec2 corner{box.x, box.y};
    duredirodoz::Tool::limitNodePos(corner, duredirodoz::Tool::dragBoundary(box.size(), {0, 0}));
    return corner - Vec2{box.x, box.y};
}

Vec2 wayOff(const Rect& box, const Rect& button) {
    const Vec2 ways[] = {
        {button.right() - box.x, 0}, {button.x - box.right(), 0}, {0, button.top() - box.y}, {0, button.y - box.top()}};
    // The overhang left after the push decides first, the distance only between equals. Rounding
    // makes overhangs below half a unit count as none.
    return std::ranges::min(ways, {}, [&](Vec2 way) {
        const double overhang = wayBack({Vec2{box.x, box.y} + way, box.size()}).length();
        return std::pair{std::round(overhang), way.length()};
    });
}

void shift(Node& node, Vec2 way) {
    if (way != Vec2{}) node.worldpoint(node.worldpoint() + way);
}

} // namespace

void limitRectMove(const Dragged& dragged) {
    shift(*dragged.node, wayBack(worldBoxOf(dragged)));
}

void registerButton(Node& button) {
    button.attachment<ScreenButton>();
}

void limitButtonMove(const Dragged& dragged) {
    const Scene* scene = dragged.node->getScene();
    if (!scene) return;
    for (const Node* button : ND::descendants(*scene)) {
        if (!button->findAttachment<ScreenButton>() || !button->isShown()) continue;
        // Measured anew for each button, since an earlier push may have moved the node.
        const Rect box = worldBoxOf(dragged);
        if (box.overlaps(button->worldBox())) shift(*dragged.node, wayOff(box, button->worldBox()));
    }
}

} // namespace duredirodoz::zv::si::Tool
