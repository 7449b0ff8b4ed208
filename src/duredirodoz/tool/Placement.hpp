#pragma once

#include "duredirodoz/ND.hpp"
#include "duredirodoz/TH.hpp"
#include "engine/base/Installed.hpp"

/// Aids for placing, dragging and removing nodes.
namespace duredirodoz::Tool {

using ND::detectCollision;
using TH::isTouchInside;

/// What to add to a point meant for the node's point `anchor`, a fraction of its size, to get the node's position.
Vec2 getChangeAnchorOffset(const Node& node, Vec2 anchor);
/// Changes the anchor without moving the picture.
void changeAnchorP(Node& node, Vec2 anchor);
/// Moves the node under another parent, keeping its place, size and turn on the screen, and its actions.
void resetParent(Node& node, Node& parent, std::optional<double> z = {});

/// An absent bound leaves its side open.
using Bound = std::optional<double>;

struct Boundary {
    Bound left, right, down, up;
};

/// Clamps the point in place. Crossed bounds give their middle in x, so that a thing too wide for its shelf stands
/// centred, and the lower bound in y, so that one too tall still stands on it.
void limitNodePos(Vec2& point, Bound left, Bound right, Bound down, Bound up);
void limitNodePos(Vec2& point, const Boundary& boundary);

/// The line y = a x + b.
struct Formula {
    double a = 0;
    double b = 0;

    double xAt(double y) const { return (y - b) / a; }
};

/// The line through two points. An upright one comes out so steep that `xAt` is still right.
Formula getFormulaAB(Vec2 one, Vec2 other);

/// While one exists, the top band of the screen belongs to a banner and dragged things stay below it.
struct TopBand : Installed<TopBand> {
    static constexpr double kHeight = 90;
};

bool isLimitNodeRectUp();
/// The part of the screen in which things may be dragged.
Rect dragArea();
/// Where the point `grip`, a fraction of a box of that size, may be while the whole box stays in the drag area.
Boundary dragBoundary(Size box, Vec2 grip);

/// The node's descendants take its opacity.
inline void setCascadeOpacity(Node& node, bool cascade = true) {
    node.cascadeOpacity(cascade);
}

/// An independent copy: tables are values.
template <class Table>
Table tableClone(const Table& table) {
    return table;
}

/// Removes a node that may be gone already, and empties the handle.
template <class Class>
void remove(Ref<Class>& node) {
    node.remove();
}

template <class Class>
void removeNode(Ref<Class>& node) {
    node.remove();
}

} // namespace duredirodoz::Tool

/// Bounded dragging: each is called after the node has been put where the finger wants it.
namespace duredirodoz::zv::si::Tool {

struct Dragged {
    Ref<Node> node;
    /// What counts as the node's box, in its own space; without it, its content.
    std::optional<Rect> boundingRect;
};

/// Pulls the node back so that its box lies in the drag area.
void limitRectMove(const Dragged& dragged);

/// Makes the node one of the screen's buttons, for as long as it is shown.
void registerButton(Node& button);
/// Pushes the node off the screen's buttons, by the shortest way that does not take it off the screen.
void limitButtonMove(const Dragged& dragged);

} // namespace duredirodoz::zv::si::Tool
