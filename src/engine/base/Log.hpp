#pragma once

#include <string_view>

/// The release log.
namespace engine::log {

void info(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);

} // namespace engine::log
