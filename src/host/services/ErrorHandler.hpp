#pragma once

#include <string>

namespace host {

/// The global error handler: tells the release log, the native hook and the crash-report service, as far as they
/// exist, of an error that nothing else caught.
void handleError(const std::string& message, const std::string& trace);

} // namespace host
