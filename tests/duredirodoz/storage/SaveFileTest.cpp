#include "duredirodoz/storage/SaveFile.hpp"

#include "duredirodoz/ST.hpp"
#include "engine/platform/ReleaseLog.hpp"
#include "support/FullDisk.hpp"
#include "support/TempFolder.hpp"
#include "support/TextFile.hpp"

#include <gmock/gmock.h>

#include <unistd.h>

#include <csignal>

namespace duredirodoz {
namespace {

namespace fs = std::filesystem;
using support::FullDisk;
using Rows = SaveFile::Rows;

struct SaveFileTest : testing::Test {
    Rows saved() const { return SaveFile(folder).rows("world"); }

    support::TempFolder temp;
    fs::path folder = temp.path() / "odd name? 100% #1";
    fs::path file = folder / SaveFile::kFileName;
};

TEST_F(SaveFileTest, ACrashKeepsWholeFramesOnly) {
    const auto playAndCrash = [&] {
        SaveFile save(folder);
        save.put("world", "shelf", "cup");
        save.commit();
        save.erase("world", "shelf");
        save.put("world", "desk", "cup");
        save.commit();
        save.erase("world", "desk");
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndCrash(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(saved(), (Rows{{"desk", "cup"}}));
}

TEST_F(SaveFileTest, UnreadableFilesAreMovedAsideAndNeverOverwritten) {
    SaveFile(folder).put("world", "desk", std::string(20000, 'x'));
    const std::string damaged[] = {support::readText(file).substr(0, 6000), "this was never a database file"};
    for (const std::string& bytes : damaged) {
        support::writeText(file, bytes);
        EXPECT_EQ(saved(), Rows{});
        SaveFile(folder).put("world", "desk", "pen");
        EXPECT_EQ(saved(), (Rows{{"desk", "pen"}}));
    }
    EXPECT_EQ(support::readText(file.string() + ".unreadable-1"), damaged[0]);
    EXPECT_EQ(support::readText(file.string() + ".unreadable-2"), damaged[1]);
}

TEST_F(SaveFileTest, AFullDiskKeepsTheLastGoodSaveAndCatchesUpLater) {
    SaveFile(folder).put("world", "desk", "cup");
    {
        const FullDisk full;
        SaveFile save(folder);
        save.put("world", "desk", "pen");
        save.commit();
        EXPECT_EQ(save.text("world", "desk"), "pen");
    }
    EXPECT_EQ(saved(), (Rows{{"desk", "cup"}}));
    {
        SaveFile save(folder);
        const FullDisk fullUntilJustBeforeTheEnd;
        save.put("world", "bed", "teddy");
        save.commit();
    }
    EXPECT_EQ(saved(), (Rows{{"bed", "teddy"}, {"desk", "cup"}}));
}

TEST_F(SaveFileTest, AReadOnlyFolderIsLoadedAndReportedOnce) {
    SaveFile(folder).put("world", "desk", "cup");
    const auto playReadOnly = [&] {
        fs::permissions(temp.path(), fs::perms{0755});
        fs::permissions(file, fs::perms{0444});
        fs::permissions(folder, fs::perms{0555});
        const engine::ReleaseLog log(temp.path());
        // Permissions do not bind root.
        if (geteuid() == 0 && setuid(65534) != 0) _exit(2);
        SaveFile save(folder);
        for (int frame = 0; frame < 1000; ++frame) {
            save.put("world", "clock", std::to_string(frame));
            save.commit();
        }
        _exit(save.text("world", "desk") == "cup" ? 0 : 1);
    };
    EXPECT_EXIT(playReadOnly(), testing::ExitedWithCode(0), "^cannot save[^\n]*\n$");
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(saved(), (Rows{{"desk", "cup"}}));
}

TEST_F(SaveFileTest, StoredValuesKeepTheirKindAcrossRuns) {
    {
        SaveFile save(folder);
        ST::setString("text", "1");
        ST::setNumber("number", 2.5);
        ST::setTable("list", ST::List{});
        ST::setTable("map", ST::Map{{"car", "9"}});
        ST::setTable("empty map", ST::Map{});
        save.put(ST::kSaveTable, "broken", "[\"a\",");
        save.put(ST::kSaveTable, "mixed", "[\"a\", 1]");
        save.put(ST::kSaveTable, "flag", "true");
    }
    const SaveFile save(folder);
    for (const std::string key : {"text", "number", "list", "map", "empty map", "broken", "mixed", "flag", "unset"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(ST::getString(key).has_value(), key == "text");
        EXPECT_EQ(ST::getNumber(key).has_value(), key == "number");
        EXPECT_EQ(ST::getTable<ST::List>(key).has_value(), key == "list");
        EXPECT_EQ(ST::getTable<ST::Map>(key).has_value(), key.ends_with("map"));
    }
    EXPECT_EQ(ST::getNumber("number"), 2.5);
    EXPECT_EQ(ST::getTable<ST::Map>("map"), (ST::Map{{"car", "9"}}));
}

} // namespace
} // namespace duredirodoz
