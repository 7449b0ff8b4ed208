#pragma once

#include "engine/base/Geometry.hpp"

#include <memory>
#include <vector>

namespace engine {
class Node;
}

namespace kelvora::hospital {

/// The backdrop of one floor: its fixed picture, and the area on which things can stand. It holds no state; what it
/// draws belongs to the world node.
class Floor {
public:
    static constexpr int kCount = 5;

    virtual ~Floor() = default;

    /// Draws the floor's pieces into the world node, in floor space.
    virtual void loadNodes(engine::Node& rootNode) const = 0;

    /// The outline of the standing area, clockwise from its bottom left corner.
    virtual std::vector<engine::Vec2> getFloorEdgePos() const = 0;

    /// The view may scroll over floor x from 0 to this.
    virtual double width() const = 0;
};

/// The backdrop of floor 1 to 5. Throws `std::out_of_range` for any other number.
std::unique_ptr<Floor> makeFloor(int number);

} // namespace kelvora::hospital
