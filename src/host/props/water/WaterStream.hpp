#pragma once

#include "engine/scene/Sprite.hpp"

namespace host {

/// The water between a spout and a basin, and the splash at its foot. Both are hidden children of the basin until it
/// runs.
class WaterStream {
public:
    struct Look {
        /// The bottom centre of the column, in the basin's space.
        engine::Vec2 foot;
        engine::Vec2 scale{1, 1};
        double z = 0;
        /// The middle of the splash, if there is one.
        std::optional<engine::Vec2> splash;
        /// The folder of the column's ten frames.
        std::string frames = "hospital/2/static/sink/tap/";
    };

    WaterStream() = default;
    WaterStream(engine::Node& basin, const Look& look);

    /// Either may interrupt the other.
    void start();
    void stop();

    engine::Sprite& column() const { return *_water; }

    /// Whether it runs.
    bool _openTag = false;

private:
    void stopSplash();

    std::string _frames;
    engine::Ref<engine::Sprite> _water;
    engine::Ref<engine::Sprite> _waterFlower;
};

} // namespace host
