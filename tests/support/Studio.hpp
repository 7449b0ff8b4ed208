#pragma once

#include "bake/pictures/PictureBaker.hpp"
#include "engine/files/Files.hpp"
#include "engine/render/Picture.hpp"
#include "support/Folders.hpp"
#include "support/TempFolder.hpp"
#include "support/TextFile.hpp"

#include <optional>

namespace support {

/// Bakes a test's own sheets and installs them in place of the game's pictures.
class Studio {
public:
    /// `name` is relative to the art folder, and `elements` is the inside of the sheet.
    void write(const std::string& name, const std::string& elements) const {
        const std::filesystem::path file = _folder.path() / "art" / name;
        std::filesystem::create_directories(file.parent_path());
        writeText(file, "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>\n" + elements + "</svg>");
    }

    /// Returns how many sheets had to be drawn.
    int bake() {
        const std::filesystem::path& root = _folder.path();
        const int drawn = bake::bakePictures({.art = root / "art", .output = root / "res", .cache = root / "cache"});
        _catalog.reset();
        _files.emplace(root).addSearchPath("res");
        _files->loadArchive(support::dataFolder() / "res/box.bin");
        _catalog.emplace();
        return drawn;
    }

    const engine::Picture& operator[](std::string_view path) const {
        const engine::Picture* picture = _catalog->picture(path);
        if (!picture) throw std::out_of_range("no picture " + std::string(path));
        return *picture;
    }

private:
    TempFolder _folder;
    std::optional<engine::Files> _files;
    std::optional<engine::PictureCatalog> _catalog;
};

} // namespace support
