#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace host {

/// A local text file of dated records that cannot fill the disk: at its limit it becomes "<name>.old" and starts anew.
class RecordFile {
public:
    RecordFile(std::filesystem::path path, std::uintmax_t maxBytes) : _path(std::move(path)), _maxBytes(maxBytes) {}

    /// A record that the disk does not take is dropped.
    void append(std::string_view record) const;

private:
    std::filesystem::path _path;
    std::uintmax_t _maxBytes;
};

} // namespace host
