#pragma once

#include "kelvora/app/hospital/node/floors/Floor.hpp"

namespace kelvora::hospital {

/// Dentistry, eye clinic, orthopaedics and the scanner room.
class Floor2 final : public Floor {
public:
    void loadNodes(engine::Node& rootNode) const override;
    std::vector<engine::Vec2> getFloorEdgePos() const override;
    double width() const override { return 5640; }
};

} // namespace kelvora::hospital
