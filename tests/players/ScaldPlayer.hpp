#pragma once

#include "support/Session.hpp"

namespace players::scald {

/// Does the one thing that is due: a swipe, a spell of showering, a squeeze, a rub, a strip or a snip.
void takeTurn(support::Session& game);

} // namespace players::scald
