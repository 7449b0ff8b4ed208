#pragma once

#include "duredirodoz/U.hpp"
#include "duredirodoz/V.hpp"

namespace kelvora::scald {

/// Everything in this game is placed from the bottom of the screen, so its backdrops stand there too.
inline engine::Sprite& loadBackdrop(engine::Node& stage, std::string_view path) {
    engine::Sprite& backdrop = duredirodoz::U::loadBg(path).to(stage);
    backdrop.anchor(0.5, 0).p(duredirodoz::V.cw, 0);
    return backdrop;
}

} // namespace kelvora::scald
