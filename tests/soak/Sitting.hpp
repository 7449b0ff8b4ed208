#pragma once

#include "soak/Findings.hpp"
#include "support/Session.hpp"

/// What the trials have in common.
namespace soak {

/// The seed also chooses the shape of the window.
support::Session::Options optionsFor(unsigned seed, const std::filesystem::path& dataDir = {});

/// The roles of a fresh game. No session may be running.
std::vector<std::string> rolesAtFirst();

/// Moves the errors and missing assets so far into the findings, and empties the session's log.
void noteFaults(support::Session& game, Findings& findings);

/// Builds each floor in turn, and checks it against the records and the records against `roles`.
void tourFloors(support::Session& game, const std::vector<std::string>& roles, Findings& findings);

/// The files that the game has set aside as damaged.
int filesAside(const std::filesystem::path& dataDir);

} // namespace soak
