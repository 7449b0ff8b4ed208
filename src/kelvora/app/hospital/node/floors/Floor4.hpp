#pragma once

#include "kelvora/app/hospital/node/floors/Floor.hpp"

namespace kelvora::hospital {

/// The wards with their bathrooms, the nurses' station and the lounge.
class Floor4 final : public Floor {
public:
    void loadNodes(engine::Node& rootNode) const override;
    std::vector<engine::Vec2> getFloorEdgePos() const override;
    double width() const override { return 6000; }
};

} // namespace kelvora::hospital
