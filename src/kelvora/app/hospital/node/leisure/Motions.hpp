#pragma once

#include "engine/action/Steps.hpp"
#include "host/props/Squash.hpp"
#include "host/roles/Role.hpp"

namespace kelvora::hospital {

/// A turn that slows down at both ends, as of something that hangs or rocks.
inline engine::Step swayTo(double seconds, double angle) {
    using namespace engine::steps;
    return easing(sineInOut, rotateTo(seconds, angle));
}

/// To `angle` and to its opposite, `seconds` each way and without end.
inline engine::Step swayForEver(double seconds, double angle) {
    return engine::steps::cycle({swayTo(seconds, angle), swayTo(seconds, -angle)});
}

/// A lamp gives as if its cord were pulled, and springs back to `rest`.
inline engine::Step tug(engine::Vec2 rest) {
    using namespace engine::steps;
    return line({moveBy(0.1, {0, -10}), moveTo(0.1, rest)});
}

/// A box squashes, stretches and is its own size again, in three beats.
inline engine::Step thump(double size, double swell, double beat) {
    return host::squashStep(size, {{swell, 0.98}, {1, swell}}, beat);
}

/// A rider holds both legs this far out, until its next pose.
inline void spreadLegs(host::Role& role, double angle) {
    for (const auto side : {host::Side::Left, host::Side::Right}) {
        host::Limb& leg = role.leg(side);
        leg.stopAllActions();
        leg.rotate(leg.outward(angle));
    }
}

} // namespace kelvora::hospital
