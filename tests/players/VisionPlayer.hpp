#pragma once

#include "support/Session.hpp"

namespace players::vision {

/// One turn of the player: measures an eye, finds an animal or stamps the record, whichever is due.
void takeTurn(support::Session& game);

} // namespace players::vision
