#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace support {

/// A new, empty folder that is removed with its content when this goes.
class TempFolder {
public:
    TempFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "kelvora-XXXXXX").string();
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make the temporary folder " + name);
        _path = name;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace support
