#pragma once

#include "support/Session.hpp"

namespace players::fracture {

/// Brings one instrument to its goal, if one waits.
void takeTurn(support::Session& game);

} // namespace players::fracture
