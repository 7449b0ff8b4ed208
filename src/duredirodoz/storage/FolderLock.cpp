#include "duredirodoz/storage/FolderLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

namespace duredirodoz {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // The folder itself is locked, not a file in it, which works on a full or read-only disk too.
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0 || flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
    const int reason = errno;
    close(std::exchange(_descriptor, -1));
    if (reason == EWOULDBLOCK)
        throw std::runtime_error("the game is already running with the data folder " + folder.string());
}

FolderLock::~FolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}

} // namespace duredirodoz
