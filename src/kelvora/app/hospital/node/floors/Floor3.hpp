#pragma once

#include "kelvora/app/hospital/node/floors/Floor.hpp"

namespace kelvora::hospital {

/// Children's clinic, playroom, nursery, baby spa and milk kitchen.
class Floor3 final : public Floor {
public:
    void loadNodes(engine::Node& rootNode) const override;
    std::vector<engine::Vec2> getFloorEdgePos() const override;
    double width() const override { return 6020; }
};

} // namespace kelvora::hospital
