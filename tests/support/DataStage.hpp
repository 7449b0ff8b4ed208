#pragma once

#include "engine/Stage.hpp"
#include "engine/files/Files.hpp"
#include "engine/render/Picture.hpp"
#include "support/Folders.hpp"

namespace support {

/// The game's baked pictures and archives; asking for what is not among them fails the test.
class GameData {
protected:
    GameData() {
        files.addSearchPath("res");
        for (const char* archive : {"res/box.bin", "res/zv.bin", "res/game.bin"}) files.loadArchive(archive);
        files.onMissing = [](const std::string& asset) { ADD_FAILURE() << "missing " << asset; };
        pictures.emplace();
    }

    engine::Files files{support::dataFolder()};
    std::optional<engine::PictureCatalog> pictures;
};

/// An empty scene with the game's data, but without the game.
class DataStage : protected GameData, public engine::Stage {};

} // namespace support
