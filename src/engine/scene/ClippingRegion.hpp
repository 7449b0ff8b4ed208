#pragma once

#include "engine/scene/Chained.hpp"

namespace engine {

/// Shows its children only inside a rectangle of its own space. Touches are not clipped.
class ClippingRegion : public Chained<ClippingRegion> {
public:
    explicit ClippingRegion(const Rect& region) : _region(region) {}

    const Rect& region() const { return _region; }
    ClippingRegion& region(const Rect& region);

protected:
    void drawTree(Painter& painter, const DrawState& state) override;

private:
    Rect _region;
};

} // namespace engine
