#pragma once

#include "support/Session.hpp"

/// The answers of `tree`, `log`, `store` and `map`, each one line of JSON.
namespace playtest {

std::string treeReport(const support::Session& game);
std::string logReport(const support::Session::Log& log);
std::string storeReport();
/// Throws while the hospital is not running.
std::string mapReport();

} // namespace playtest
