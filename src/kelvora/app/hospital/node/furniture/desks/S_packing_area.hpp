#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The part of the pick-up desk that wraps an item, and then drops the gift on the floor.
class S_packing_area : public StaticNode {
public:
    static constexpr const char* TAG = "S_packing_area";

    explicit S_packing_area(const Params& params);

    void loadOther() override;
    void nodeTouchBegan(DynamicNode& item) override;

    void packing(DynamicNode& item);

private:
    /// Makes a saved bag around the item.
    DynamicNode& loadPackingBox(DynamicNode& item);
    static void loadParticle(Node& bag);
    void dropToFloor(DynamicNode& bag) const;
};

} // namespace kelvora::hospital
