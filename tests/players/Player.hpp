#pragma once

#include "support/Session.hpp"

namespace players {

/// Plays one scene of a mini-game, from whatever state it is in, by touches alone: it may read the scene but never
/// calls into it. It returns once its last touch is made, and throws when it is stuck. Each registers in its own file:
///
///     const players::Player kVision{"vision", [](support::Session& game) { ... }};
class Player {
public:
    using Play = std::function<void(support::Session&)>;

    Player(const std::string& sceneName, Play play);
};

/// Has the running mini-game played, scene after scene, until the hospital is back.
void solve(support::Session& game);

} // namespace players
