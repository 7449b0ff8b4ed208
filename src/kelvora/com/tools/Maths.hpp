#pragma once

#include "duredirodoz/tool/Placement.hpp"

namespace kelvora::DispensaryTools {

using namespace engine;

struct Collision {
    Ref<Node> node1;
    Ref<Node> node2;
    /// Widen or narrow a box about its centre.
    double factorNode1X = 1;
    double factorNode1Y = 1;
    double factorNode2X = 1;
    double factorNode2Y = 1;
    /// Shift a box, in its node's parent's space.
    Vec2 offsetPos1{};
    Vec2 offsetPos2{};
    /// For the developer: each node shows, once, the box that it is tested with.
    bool isVisible = false;
};

/// The box that `detectCollision` tests. The node's own scale counts twice in its size, and that of its ancestors not
/// at all: the drop zones are tuned to this.
Rect collisionBox(const Node& node, double factorX = 1, double factorY = 1, Vec2 offset = {});
/// False when either node is gone.
bool detectCollision(const Collision& params);

/// Angles are in degrees, clockwise from the top.
struct Shape {
    double startAngle = 0;
    double endAngle = 360;
    double intervalAngle = 5;
    Vec2 originPosition{};
    /// The half axes.
    double aValue = 50;
    double bValue = 50;
    /// The tilt, counter-clockwise.
    double InclinationAngle = 0;
    /// How much nearer to the centre each point is than the one before, which makes a spiral.
    double scaleDiff = 0;
};

/// Points along an ellipse; none for an interval of 0 or an angle below -360.
std::vector<Vec2> getPointPosOfShape(const Shape& params);

/// Ascending by `y`; equals keep their order.
template <class Record>
void bubbleSort(std::vector<Record>& list) {
    std::ranges::stable_sort(list, {}, &Record::y);
}

/// `num` different numbers from `from` to `to`, in random order; nothing when there are not that many.
std::optional<std::vector<int>> genRandomNumbers(int from, int to, int num);

/// A shallow copy: what the values point to is shared.
template <class Table>
Table cloneTableDetails(const Table& table) {
    return duredirodoz::Tool::tableClone(table);
}

struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// The x and y of the cross product.
constexpr Vec2 threeDCross(Vec3 u, Vec3 w) {
    return {u.y * w.z - w.y * u.z, w.x * u.z - u.x * w.z};
}

} // namespace kelvora::DispensaryTools
