#pragma once

#include <filesystem>

namespace support {

/// Where the build bakes the game's data.
const std::filesystem::path& dataFolder();
/// The root of the sources.
const std::filesystem::path& sourceFolder();

} // namespace support
