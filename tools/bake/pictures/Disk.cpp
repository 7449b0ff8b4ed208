/*
 * Reads and writes whole files as raw bytes, and reports failure with an exception that names the
 * file.
 */
#include "Disk.hpp"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace bake {

std::string readFile(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error(file.string() + ": cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    // The random suffix keeps writers of the same file apart. The draft lies in the target's own
    // folder, so the rename stays within one file system and swaps the file in one step.
    const std::string draft = file.string() + "." + std::to_string(std::random_device()());
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    stream.close();
    if (!stream) throw std::runtime_error(file.string() + ": cannot be written");
    std::filesystem::rename(draft, file);
}

} // namespace bake
