#pragma once

#include <filesystem>

namespace engine {

/// While it lives, the log goes to standard error and, if the disk allows, to a size-limited file in `folder`.
class ReleaseLog {
public:
    static constexpr const char* kFileName = "game.log";

    explicit ReleaseLog(const std::filesystem::path& folder);
    ~ReleaseLog();

    ReleaseLog(const ReleaseLog&) = delete;
    ReleaseLog& operator=(const ReleaseLog&) = delete;
};

} // namespace engine
