#pragma once

#include <filesystem>

namespace duredirodoz {

/// Keeps other instances of the game out of a data folder. The lock goes with the process, so a crash leaves none.
class FolderLock {
public:
    /// Makes the folder if it can. Throws when another instance holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// False when the lock could not be taken for another reason, such as a folder that cannot be opened: then
    /// another instance may be using the folder all the same.
    bool held() const { return _descriptor >= 0; }

private:
    int _descriptor = -1;
};

} // namespace duredirodoz
