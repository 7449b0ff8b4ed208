#pragma once

#include "engine/scene/Sprite.hpp"

namespace host {

/// The water that stands in a basin: one rippling layer behind the things in it, and a lower one in front of them.
class WaterWaves {
public:
    WaterWaves() = default;
    /// `foot` is their bottom centre in the basin, and `width` their x scale.
    WaterWaves(engine::Node& basin, engine::Vec2 foot, double width = 1) : _basin(basin), _foot(foot), _width(width) {}

    /// Layers that are still sinking rise again from where they are. Each calls `atCrest` when it is highest.
    void rise(const engine::Callback& atCrest);
    void drain();

private:
    engine::Ref<engine::Node> _basin;
    engine::Vec2 _foot;
    double _width = 1;
    std::array<engine::Ref<engine::Sprite>, 2> _waves;
};

} // namespace host
