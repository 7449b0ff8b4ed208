/*
 * Reads game data through PhysFS, with folders and archives mounted together under one virtual
 * root. The constructor starts the library and the destructor stops it, so its global state lives
 * as long as this object. A failed mount throws, while a failed read gives an empty optional.
 * Missing assets are remembered by name so that repeats stay quiet.
 */
#include "engine/files/Files.hpp"

#include "engine/base/Log.hpp"

#include <physfs.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

// Call this straight after the failed PhysFS call: the library keeps just the latest error, and
// reading the code clears it.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()));
}

void mount(const std::filesystem::path& source) {
    // The last argument appends to the search path, so what was mounted earlier wins when two
    // sources hold the same name.
    if (!PHYSFS_mount(source.c_str(), nullptr, 1)) fail("cannot open " + source.string());
}

} // namespace

Files::Files(std::filesystem::path root) : _root(std::move(root)) {
    if (!PHYSFS_init(nullptr)) fail("cannot start the file system");
    PHYSFS_permitSymbolicLinks(1);
}

Files::~Files() {
    PHYSFS_deinit();
}

void Files::addSearchPath(const std::string& folder) {
    mount(_root / folder);
}

void Files::loadArchive(const std::string& file) {
    mount(_root / file);
}

bool Files::exists(const std::string& path) const {
    return PHYSFS_exists(path.c_str()) != 0;
}

std::optional<std::string> Files::read(const std::string& path) const {
    const std::unique_ptr<PHYSFS_File, int (*)(PHYSFS_File*)> file(PHYSFS_openRead(path.c_str()), PHYSFS_close);
    const PHYSFS_sint64 length = file ? PHYSFS_fileLength(file.get()) : -1;
    // -1 stands both for a file that did not open and for a length that PhysFS cannot tell.
    if (length < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    if (PHYSFS_readBytes(file.get(), bytes.data(), bytes.size()) != length) return std::nullopt;
    return bytes;
}

std::vector<std::string> Files::list(const std::string& folder) const {
    const std::unique_ptr<char*, void (*)(void*)> found(PHYSFS_enumerateFiles(folder.c_str()), PHYSFS_freeList);
    std::vector<std::string> names;
    for (char** name = found.get(); name && *name; ++name) names.emplace_back(*name);
    std::ranges::sort(names);
    return names;
}

void Files::reportMissing(const std::string& asset) {
    // The name is recorded before `onMissing` runs, so reporting the same asset from within the
    // callback ends here.
    if (!_missing.insert(asset).second) return;
    log::warning("missing asset: " + asset);
    if (onMissing) onMissing(asset);
}

} // namespace engine
