#pragma once

#include "kelvora/app/hospital/node/floors/Floor.hpp"

namespace kelvora::hospital {

/// Ambulance bay, reception, dispensary, waiting hall, laboratory and first-aid room.
class Floor1 final : public Floor {
public:
    void loadNodes(engine::Node& rootNode) const override;
    std::vector<engine::Vec2> getFloorEdgePos() const override;
    double width() const override { return 5740; }
};

} // namespace kelvora::hospital
