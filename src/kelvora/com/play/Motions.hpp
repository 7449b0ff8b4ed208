#pragma once

#include "duredirodoz/A.hpp"

/// Motions that several mini-games make.
namespace kelvora::motions {

/// Sets off briskly and slows down into its place.
inline engine::Step glideTo(double seconds, engine::Vec2 target) {
    namespace A = duredirodoz::A;
    return A::easing(A::sineOut, A::moveTo(seconds, target));
}

/// Slides in from the side and settles with a small nudge.
inline engine::Step slideIn(engine::Vec2 target, double nudge = 5, double nudgeSeconds = 0.1) {
    namespace A = duredirodoz::A;
    return A::line({glideTo(0.4, target), A::moveBy(nudgeSeconds, {-nudge, 0}), A::moveBy(nudgeSeconds, {nudge, 0})});
}

/// Comes in past its place and springs back to it.
inline engine::Step springIn(engine::Vec2 target, double seconds = 0.4) {
    namespace A = duredirodoz::A;
    return A::easing(A::backOut, A::moveTo(seconds, target));
}

/// Leans to either side in turn, and sinks by `dip` as it does, without end. `seconds` is a quarter of a round.
inline engine::Step sway(double seconds, double size, double angle, double dip, double turn) {
    namespace A = duredirodoz::A;
    const auto pose = [&](double height, double lean) {
        return A::union_({A::scaleTo(seconds, size, height), A::rotateTo(seconds, angle + lean)});
    };
    return A::cycle({pose(size - dip, -turn), pose(size, 0), pose(size - dip, turn), pose(size, 0)});
}

} // namespace kelvora::motions
