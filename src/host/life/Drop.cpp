/*
 * Measures a released node against a prop and puts it down. The constructor turns the chosen box
 * into a drop point in the prop's space and a size in world units. The zone overloads all end in
 * one clamp of that point, which overwrites `x` and `y`, so tests of the released position must
 * come before `into`.
 */
#include "host/life/Drop.hpp"

#include "duredirodoz/Tool.hpp"

namespace host {
namespace {

Rect boxOf(const Movable& node, DropBox box) {
    switch (box) {
    case DropBox::Own: return node.worldBox();
    case DropBox::Whole: return node.getCascadeBoundingBox();
    case DropBox::Interactive: break;
    }
    return node.getInteractiveBox();
}

double xAt(const std::array<Vec2, 2>& side, double y) {
    const auto [from, to] = side;
    // Two points at one height would divide by zero, so the first x stands. From (10, 0) to (30,
    // 100), y = 50 gives 20.
    return from.y == to.y ? from.x : std::lerp(from.x, to.x, (y - from.y) / (to.y - from.y));
}

/// Going to the screen and back must not tip a box of exactly 100 over a limit of 100.
double tidy(double measure) {
    return std::round(measure * 1e6) / 1e6;
}

} // namespace

double SlantedZone::shiftAt(double y) const {
    // With level 100 and slope 0.5, y = 60 shifts by 20, while y = 120 would give -10 and is held
    // at 0.
    const double shift = std::max(slope * (level - y), 0.0);
    return maxShift ? std::min(shift, *maxShift) : shift;
}

Drop::Drop(LifeNode& prop, Movable& node, DropBox box) : _prop(prop), _node(node) {
    const Rect measured = boxOf(node, box);
    const Vec2 local = prop.toLocal(measured.bottomCentre());
    at({tidy(local.x), tidy(local.y)});
    w = tidy(measured.w);
    h = tidy(measured.h);
}

bool Drop::isIn(std::span<const Vec2> polygon, double tolerance) const {
    return polygonContains(polygon, point(), tolerance);
}

Drop& Drop::into(const RectZone& zone) {
    // A node 40 wide in a zone from 20 to 200 has its middle kept between 40 and 180.
    return limit(zone.left + w / 2, zone.right - w / 2, zone.bottom, zone.top);
}

Drop& Drop::into(const TrapezoidZone& zone) {
    // The sides are read at the y from before the clamp to `bottom` and `top`.
    return into(RectZone{xAt(zone.left, y), xAt(zone.right, y), zone.bottom, zone.top});
}

Drop& Drop::into(const SlantedZone& zone) {
    const double shift = zone.shiftAt(y);
    const auto [left, right, bottom, top] = zone.rect;
    return into(RectZone{left + shift * zone.leftPerShift, right + shift * zone.rightPerShift, bottom, top});
}

Drop& Drop::limit(std::optional<double> minX, std::optional<double> maxX, std::optional<double> minY,
                  std::optional<double> maxY) {
    Vec2 limited = point();
    Tool::limitNodePos(limited, minX, maxX, minY, maxY);
    return at(limited);
}

Drop& Drop::at(Vec2 fixed) {
    x = fixed.x;
    y = fixed.y;
    return *this;
}

Answer Drop::placeIn(Node& target, const Landing& landing) const {
    const Vec2 bottom = &target == &_prop ? point() : target.toLocal(_prop.toWorld(point()));
    // The offset is taken for the size the node will have, so that its bottom centre meets the
    // drop point even when the landing resizes it.
    _node.placeNode(target, {bottom + _node.anchorOffset(landing.size.value_or(_node._size)), landing.z, landing.high,
                             landing.size, landing.noSnd, landing.noIgnore});
    return Answer::Handled;
}

} // namespace host
