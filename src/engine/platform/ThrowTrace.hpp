#pragma once

#include <string>

namespace engine {

/// The calls that led to this thread's latest `throw`, one a line, starting at the function that threw.
std::string traceOfLastThrow();

} // namespace engine
