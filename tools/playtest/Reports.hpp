#pragma once

#include "support/Session.hpp"

/// The answers of `tree`, `log` and `store`, each one line of JSON.
namespace playtest {

std::string treeReport(const support::Session& game);
std::string logReport(const support::Session::Log& log);
std::string storeReport();

} // namespace playtest
