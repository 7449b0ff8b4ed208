#pragma once

#include "engine/scene/Chained.hpp"

namespace engine {

/// Fills its box with its colour. It is anchored at its lower left corner.
class ColorRect : public Chained<ColorRect> {
public:
    explicit ColorRect(Size size, Color fill = {});

protected:
    void draw(Painter& painter, const DrawState& state) override;
};

} // namespace engine
