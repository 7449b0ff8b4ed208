/*
 * Appends UTC-stamped lines to a file, moving it aside first once it is full.
 */
#include "host/services/RecordFile.hpp"

#include <ctime>
#include <fstream>
#include <iomanip>

namespace host {

void RecordFile::append(std::string_view record) const {
    std::error_code failure;
    // The size is checked before writing, so the last record may pass the limit. A missing file
    // sets the error and is simply created below.
    if (const auto size = std::filesystem::file_size(_path, failure); !failure && size >= _maxBytes) {
        std::filesystem::rename(_path, _path.string() + ".old", failure);
        if (failure) return;
    }
    const std::time_t now = std::time(nullptr);
    std::ofstream(_path, std::ios::app) << std::put_time(std::gmtime(&now), "%FT%TZ ") << record << '\n';
}

} // namespace host
