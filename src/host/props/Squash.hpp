#pragma once

#include "engine/action/Steps.hpp"

namespace host {

/// How a prop gives under a touch: it takes each of the shapes in turn, as factors of its normal scale `size`, a `beat`
/// apart, and then is its own size again after one more beat, or after `recovery` seconds.
inline engine::Step squashStep(double size, std::initializer_list<engine::Vec2> shapes, double beat = 0.1,
                               std::optional<double> recovery = {}) {
    using namespace engine::steps;
    engine::Steps beats;
    for (const engine::Vec2 shape : shapes) beats.push_back(scaleTo(beat, size * shape.x, size * shape.y));
    beats.push_back(scaleTo(recovery.value_or(beat), size));
    return line(std::move(beats));
}

/// The give of a door or a lid that has fallen shut.
inline engine::Step slamStep(double size, double factor) {
    constexpr double kGiveSeconds = 0.1;
    constexpr double kRecoverySeconds = 0.05;
    return squashStep(size, {{factor, factor}}, kGiveSeconds, kRecoverySeconds);
}

} // namespace host
