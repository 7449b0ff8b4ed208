#pragma once

#include "duredirodoz/A.hpp"

/// Motions that several mini-games make.
namespace kelvora::motions {

/// Slides in from the side and settles with a small nudge.
inline engine::Step slideIn(engine::Vec2 target, double nudge = 5, double nudgeSeconds = 0.1) {
    namespace A = duredirodoz::A;
    return A::line({A::easing(A::sineOut, A::moveTo(0.4, target)), A::moveBy(nudgeSeconds, {-nudge, 0}),
                    A::moveBy(nudgeSeconds, {nudge, 0})});
}

/// Comes in past its place and springs back to it.
inline engine::Step springIn(engine::Vec2 target, double seconds = 0.4) {
    namespace A = duredirodoz::A;
    return A::easing(A::backOut, A::moveTo(seconds, target));
}

} // namespace kelvora::motions
