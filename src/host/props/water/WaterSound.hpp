#pragma once

#include "engine/audio/Sound.hpp"
#include "engine/scene/Node.hpp"

namespace host {

/// The sound of a running tap, heard while its basin is near the view. It ends with its owner.
class WaterSound {
public:
    void start(const engine::Node& basin);
    /// The tap is closed, and the rest gurgles away.
    void stop(engine::Node& basin);
    void silence() { _running = {}; }

private:
    engine::OwnedSound _running;
};

} // namespace host
