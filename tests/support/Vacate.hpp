#pragma once

#include "host/roles/Role.hpp"
#include "support/Session.hpp"

namespace support {

/// Frees the beds, seats and rides of this floor of the characters that a fresh game puts there.
inline void vacateProps(Session& game) {
    constexpr double kComeToRestSeconds = 0.5;
    for (host::Role* role : game.findAll<host::Role>()) {
        if (!role->holder()) continue;
        role->holder()->roleTouchBegan(*role);
        role->remove();
    }
    game.wait(kComeToRestSeconds);
}

} // namespace support
