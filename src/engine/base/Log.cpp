/*
 * Forwards each line to spdlog's default logger at the matching level, as plain text.
 */
#include "engine/base/Log.hpp"

#include <spdlog/spdlog.h>

namespace engine::log {

void info(std::string_view line) {
    spdlog::info(line);
}

void warning(std::string_view line) {
    spdlog::warn(line);
}

void error(std::string_view line) {
    spdlog::error(line);
}

} // namespace engine::log
