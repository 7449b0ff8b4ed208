#pragma once

#include "duredirodoz/Tool.hpp"
#include "host/life/LifeTool.hpp"

namespace host {

/// Lets a sound come from where the prop stands, so that it fades as the view scrolls away.
inline Sound heardAround(const Node& prop, Sound playing, double inner = V.w_2, double outer = V.w) {
    const WorldNode& world = LifeTool::rootNode();
    Tool::setEffect(playing, {world.toLocal(prop.worldpoint()).x, 0}, inner, outer);
    sound::setSoundAreaCenter({world.viewCentre(), 0});
    return playing;
}

} // namespace host
