#pragma once

#include "engine/base/Installed.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

/// Read-only access to the game's data, by paths relative to its search paths and archives.
class Files : public Installed<Files> {
public:
    /// `root` is the folder in which search paths and archives lie.
    explicit Files(std::filesystem::path root);
    ~Files();

    /// Paths and archives are searched in the order in which they were added. Both throw when there is no such thing.
    void addSearchPath(const std::string& folder);
    void loadArchive(const std::string& file);

    bool exists(const std::string& path) const;
    std::optional<std::string> read(const std::string& path) const;
    /// The names in a folder, sorted.
    std::vector<std::string> list(const std::string& folder) const;

    /// Says that the game asked for a picture, sound or other asset that does not exist. Each is logged once.
    void reportMissing(const std::string& asset);
    /// Hears of each missing asset once.
    std::function<void(const std::string& asset)> onMissing;

private:
    std::filesystem::path _root;
    std::set<std::string> _missing;
};

} // namespace engine
