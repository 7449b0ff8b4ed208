#pragma once

#include "host/life/Movable.hpp"

namespace host {

/// The box of the released node by which a prop judges it.
enum class DropBox {
    /// The node's own, its children not counted.
    Own,
    /// The node with all that it carries.
    Whole,
    /// Its `getInteractiveBox`.
    Interactive,
};

/// The whole width of the node stays between `left` and `right`.
struct RectZone {
    double left, right, bottom, top;
};

/// The sides are lines, each through two points; they are taken at the drop point's height.
struct TrapezoidZone {
    std::array<Vec2, 2> left, right;
    double bottom, top;
};

/// A rectangle whose sides move as the drop point lies lower: by `leftPerShift` and `rightPerShift` times the
/// shift, which is `slope` x (`level` - y), and at least 0.
struct SlantedZone {
    RectZone rect;
    double level;
    double slope = 1;
    double leftPerShift = -1;
    double rightPerShift = -1;
    std::optional<double> maxShift;

    double shiftAt(double y) const;
};

/// How the node is put on the drop point; see `PlaceOptions`.
struct Landing {
    std::optional<double> z;
    std::optional<double> high;
    std::optional<double> size;
    bool noSnd = false;
    bool noIgnore = false;
};

/// The put-down rule: a prop measures the released node, tests the numbers, pulls the drop point into a zone and
/// places the node there.
///
///     Drop drop(*this, node, DropBox::Own);
///     if (!node.isItem() || drop.y <= 40 || drop.w >= 150) return Answer::Refused;
///     return drop.into(RectZone{20, cw(), 125, 140}).place();
class Drop {
public:
    Drop(LifeNode& prop, Movable& node, DropBox box);

    /// The drop point: the bottom centre of the box, in the prop's space.
    double x, y;
    /// The box's size in world units: a prop's size limits are measured on the screen as it is.
    double w, h;

    Vec2 point() const { return {x, y}; }
    /// Whether 0 < x < the prop's width.
    bool isOver() const { return x > 0 && x < _prop.cw(); }
    /// A drop point in a polygon zone stays where it is.
    bool isIn(std::span<const Vec2> polygon, double tolerance = 2) const;

    Drop& into(const RectZone& zone);
    Drop& into(const TrapezoidZone& zone);
    Drop& into(const SlantedZone& zone);
    /// Clamps the drop point itself; an absent bound leaves that side open.
    Drop& limit(std::optional<double> minX, std::optional<double> maxX, std::optional<double> minY,
                std::optional<double> maxY);
    Drop& at(Vec2 fixed);

    /// Puts the node's bottom centre on the drop point, in the prop or in another node. Answers `Handled`.
    Answer place(const Landing& landing = {}) const { return placeIn(_prop, landing); }
    Answer placeIn(Node& target, const Landing& landing = {}) const;

private:
    LifeNode& _prop;
    Movable& _node;
};

} // namespace host
