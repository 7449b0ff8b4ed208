#include "support/Folders.hpp"

// The two folders are given to this file alone, so that nothing else that is compiled names the checkout.
namespace support {

const std::filesystem::path& dataFolder() {
    static const std::filesystem::path folder = KELVORA_DATA_DIR;
    return folder;
}

const std::filesystem::path& sourceFolder() {
    static const std::filesystem::path folder = KELVORA_SOURCE_DIR;
    return folder;
}

} // namespace support
