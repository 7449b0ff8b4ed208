#pragma once

#include "engine/scene/Node.hpp"

/// How a close-up comes and goes: its panel springs open while a mask dims the game behind it.
namespace kelvora::popups {

struct Style {
    const char* openSound = "sfx26100010";
    const char* closeSound = "sfx26100011";
    double openSeconds = 0.4;
    double closeSeconds = 0.3;
    double undimSeconds = 0.3;
    double dimOpacity = 160;
};

/// The panel grows from nothing, and the mask from clear.
void open(engine::Node& panel, engine::Node& mask, const Style& style, engine::Callback opened);
/// Removes both; the panel only after the callback.
void close(engine::Node& panel, engine::Node& mask, const Style& style, engine::Callback closed);

} // namespace kelvora::popups
