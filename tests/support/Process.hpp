#pragma once

#include <filesystem>
#include <string>

namespace support {

struct ProcessResult {
    int exitCode;
    std::string out;
    std::string err;
};

/// Runs a shell command with no display in its environment and the built programs on its path.
ProcessResult runShell(const std::string& command, const std::string& input = {});

} // namespace support
