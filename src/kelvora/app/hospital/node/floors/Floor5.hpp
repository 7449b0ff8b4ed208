#pragma once

#include "kelvora/app/hospital/node/floors/Floor.hpp"

namespace kelvora::hospital {

/// Roof terrace, serving counter, dining area and washroom.
class Floor5 final : public Floor {
public:
    void loadNodes(engine::Node& rootNode) const override;
    std::vector<engine::Vec2> getFloorEdgePos() const override;
    double width() const override { return 5880; }
};

} // namespace kelvora::hospital
