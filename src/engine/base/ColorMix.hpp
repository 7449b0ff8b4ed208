#pragma once

#include "engine/base/Color.hpp"

#include <cmath>

namespace engine {

/// The colour that lies this far, from 0 to 1, on the way between the two.
inline Color mix(Color from, Color to, double progress) {
    const auto channel = [progress](double a, double b) {
        return static_cast<std::uint8_t>(std::lround(std::lerp(a, b, progress)));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

} // namespace engine
