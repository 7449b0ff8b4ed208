#pragma once

#include "support/Session.hpp"

#include <iosfwd>

namespace playtest {

/// Runs one line of a script and writes its answer, if it has one, to `out`. Throws when it cannot be done.
void runCommand(support::Session& game, const std::string& line, std::ostream& out);

} // namespace playtest
