/*
 * Holds the geometry and random picks of the mini-games: boxes tested for overlap, points along an
 * ellipse, and numbers drawn without repeats. The test and its visible plates use the same box
 * from `collisionBox`. The ellipse is made in two stages, first a list of angles and then a point
 * for each, tilted and drawn in towards the origin.
 */
#include "kelvora/com/tools/Maths.hpp"

#include "duredirodoz/T.hpp"
#include "duredirodoz/tool/Widgets.hpp"

#include <numeric>

namespace kelvora::DispensaryTools {

using namespace duredirodoz;

namespace {

constexpr double kFullTurn = 360;

/// Appends the angles, whole degrees from `from`, that are a multiple of the interval away from it.
void sweep(double from, double to, double interval, std::vector<double>& angles) {
    for (int passed = 0; from + passed <= to; ++passed) {
        // Only whole degrees are tried, so an interval of 7 gives 0, 7, 14, while 2.5 gives 0, 5,
        // 10. Both ends count: 0 to 360 by 5 makes 73 angles.
        if (std::fmod(passed, interval) == 0) angles.push_back(from + passed);
    }
}

std::vector<double> anglesOf(const Shape& shape) {
    const double start = shape.startAngle + (shape.startAngle < 0 ? kFullTurn : 0);
    const double end = shape.endAngle + (shape.endAngle < 0 ? kFullTurn : 0);
    std::vector<double> angles;
    // A negative angle is raised by one turn only: -90 becomes 270, but -400 becomes -40 and
    // yields nothing.
    if (start < 0 || end < 0 || shape.intervalAngle == 0) return angles;

    if (start == end && (start == 0 || start == kFullTurn)) {
        sweep(0, kFullTurn, shape.intervalAngle, angles);
    } else if (start >= end) {
        sweep(start, kFullTurn, shape.intervalAngle, angles);
        sweep(0, end, shape.intervalAngle, angles);
    } else {
        sweep(start, end, shape.intervalAngle, angles);
    }
    return angles;
}

struct ShownBox {
    bool shown = false;
};

/// A red plate over the world box, on the node so that it goes along.
void showCollisionBox(Node& node, const Rect& world) {
    // The flag is set and its old value tested in one go, so the plate keeps the place of the
    // first box.
    if (std::exchange(node.attachment<ShownBox>().shown, true)) return;
    const Vec2 corner = node.toLocal({world.x, world.y});
    const Vec2 across = node.toLocal({world.x + world.w, world.y + world.h}) - corner;
    Tool::loadMask({std::abs(across.x), std::abs(across.y)}, {255, 0, 0}, 150)
        .to(node, 10000)
        .anchor(0, 0)
        .p(std::min(corner.x, corner.x + across.x), std::min(corner.y, corner.y + across.y));
}

} // namespace

Rect collisionBox(const Node& node, double factorX, double factorY, Vec2 offset) {
    const Rect own = node.box();
    const Rect box = Rect{own.x, own.y, own.w * node.scaleX(), own.h * node.scaleY()}.scaled(factorX, factorY);
    // Only the corner is converted to the world, and the size is passed on as it is. The node must
    // have a parent.
    return {node.parent()->toWorld(Vec2{box.x, box.y} + offset), box.size()};
}

bool detectCollision(const Collision& params) {
    if (!params.node1 || !params.node2) return false;
    const Rect box1 = collisionBox(*params.node1, params.factorNode1X, params.factorNode1Y, params.offsetPos1);
    const Rect box2 = collisionBox(*params.node2, params.factorNode2X, params.factorNode2Y, params.offsetPos2);
    if (params.isVisible) {
        showCollisionBox(*params.node1, box1);
        showCollisionBox(*params.node2, box2);
    }
    return box1.overlaps(box2);
}

std::vector<Vec2> getPointPosOfShape(const Shape& params) {
    const double tilt = radians(params.InclinationAngle);
    const Affine turn{std::cos(tilt), std::sin(tilt), -std::sin(tilt), std::cos(tilt)};
    std::vector<Vec2> points;
    double pull = 0;
    for (const double angle : anglesOf(params)) {
        const Vec2 onEllipse{params.aValue * std::sin(radians(angle)), params.bValue * std::cos(radians(angle))};
        // The pull comes before the origin is added, so points close in on the origin. With a
        // `scaleDiff` of 0.1 they lie at 1, 0.9, 0.8 of their distance, and beyond the eleventh on
        // the opposite side.
        points.push_back(turn(onEllipse) * (1 - pull) + params.originPosition);
        pull += params.scaleDiff;
    }
    return points;
}

std::optional<std::vector<int>> genRandomNumbers(int from, int to, int num) {
    // Asking for 0 numbers from a range that is not reversed gives an empty list, not nothing.
    if (num < 0 || num > to - from + 1) return std::nullopt;
    std::vector<int> numbers(to - from + 1);
    std::iota(numbers.begin(), numbers.end(), from);
    T::shuffle(numbers);
    numbers.resize(num);
    return numbers;
}

} // namespace kelvora::DispensaryTools
