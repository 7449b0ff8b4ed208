#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bake {

std::string readFile(const std::filesystem::path& file);

/// Makes the folders on the way. The file appears whole or not at all, so builds may share a cache.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace bake
