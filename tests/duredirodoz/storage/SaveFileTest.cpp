/*
 * Checks that a save survives crashes, damage, full disks and missing permissions, and that it
 * does not harm files it cannot use. The tests write through one SaveFile, let it close or kill
 * its process, and read the rows back through a new one. Crashes and changes of user happen in
 * child processes, started by EXPECT_EXIT, which also checks what the child printed. The ST
 * functions take no save as an argument: they work on the SaveFile that is open at the time.
 */
#include "duredirodoz/storage/SaveFile.hpp"

#include "duredirodoz/ST.hpp"
#include "engine/platform/ReleaseLog.hpp"
#include "engine/scene/Director.hpp"
#include "support/FullDisk.hpp"
#include "support/TempFolder.hpp"
#include "support/TextFile.hpp"

#include <gmock/gmock.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>

namespace duredirodoz {
namespace {

namespace fs = std::filesystem;
using support::FullDisk;
using Rows = SaveFile::Rows;

/// Permissions do not bind root: a child process that is root plays on as nobody.
void playAsAnotherUser() {
    // The group has to go first, since a process that has given up root may no longer change it.
    // Code 2 keeps a failure here apart from the codes 0 and 1 of the tests.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
}

struct SaveFileTest : testing::Test {
    // Opens the folder afresh, so what it returns comes from disk. A test has to close its own
    // SaveFile before calling this.
    Rows saved() const { return SaveFile(folder).rows("world"); }

    support::TempFolder temp;
    // The characters ?, % and # have a meaning in the file URIs that SQLite accepts, so a path
    // passed on without escaping would lead to another file. The folder does not exist yet;
    // SaveFile creates it.
    fs::path folder = temp.path() / "odd name? 100% #1";
    fs::path file = folder / SaveFile::kFileName;
};

TEST_F(SaveFileTest, ACrashKeepsWholeFramesOnly) {
    const auto playAndCrash = [&] {
        SaveFile save(folder);
        save.put("world", "shelf", "cup");
        save.commit();
        // Moving the cup takes an erase and a put. If half of a frame were kept, the cup would be
        // in both places or in none.
        save.erase("world", "shelf");
        save.put("world", "desk", "cup");
        save.commit();
        save.erase("world", "desk");
        // SIGKILL runs no destructor, so the last erase, which was not committed, must be lost.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndCrash(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(saved(), (Rows{{"desk", "cup"}}));
}

TEST_F(SaveFileTest, UnreadableFilesAreMovedAsideAndNeverOverwritten) {
    // The temporary closes at the end of the statement, and that saves the row without a commit().
    // The long value makes the file larger than the 6000 bytes it is cut to below.
    SaveFile(folder).put("world", "desk", std::string(20000, 'x'));
    const std::string damaged[] = {support::readText(file).substr(0, 6000), "this was never a database file"};
    for (const std::string& bytes : damaged) {
        support::writeText(file, bytes);
        EXPECT_EQ(saved(), Rows{});
        SaveFile(folder).put("world", "desk", "pen");
        EXPECT_EQ(saved(), (Rows{{"desk", "pen"}}));
    }
    // The number counts up, so the second damaged file does not replace the first.
    EXPECT_EQ(support::readText(file.string() + ".unreadable-1"), damaged[0]);
    EXPECT_EQ(support::readText(file.string() + ".unreadable-2"), damaged[1]);
}

TEST_F(SaveFileTest, AFullDiskKeepsTheLastGoodSaveAndCatchesUpLater) {
    SaveFile(folder).put("world", "desk", "cup");
    {
        // Declared before the save and therefore destroyed after it, so the disk is still full
        // when the save closes.
        const FullDisk full;
        SaveFile save(folder);
        save.put("world", "desk", "pen");
        save.commit();
        // The running game goes on with the new value, although the disk keeps the old one.
        EXPECT_EQ(save.text("world", "desk"), "pen");
    }
    EXPECT_EQ(saved(), (Rows{{"desk", "cup"}}));
    {
        SaveFile save(folder);
        // Here the order is reversed: the disk is freed first, and the save, closing after it, can
        // still write what its commit could not.
        const FullDisk fullUntilJustBeforeTheEnd;
        save.put("world", "bed", "teddy");
        save.commit();
    }
    EXPECT_EQ(saved(), (Rows{{"bed", "teddy"}, {"desk", "cup"}}));
}

TEST_F(SaveFileTest, AReadOnlyFolderIsLoadedWithWhatACrashLeftInTheJournalAndReportedOnce) {
    const auto commitAndCrash = [&] {
        SaveFile save(folder);
        save.put("world", "desk", "cup");
        save.commit();
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(commitAndCrash(), testing::KilledBySignal(SIGKILL), "");
    // The test would show nothing without the journal, as the committed cup might then be in the
    // main file already.
    ASSERT_TRUE(fs::exists(file.string() + "-wal"));
    const auto playReadOnly = [&] {
        // Set while the process still owns the files. The temp folder must be open to others, or
        // the new user could not reach the save at all.
        fs::permissions(temp.path(), fs::perms{0755});
        fs::permissions(file, fs::perms{0444});
        fs::permissions(folder, fs::perms{0555});
        const engine::ReleaseLog log(temp.path());
        playAsAnotherUser();
        SaveFile save(folder);
        // A thousand commits fail, yet the pattern below allows a single line on stderr.
        for (int frame = 0; frame < 1000; ++frame) {
            save.put("world", "clock", std::to_string(frame));
            save.commit();
        }
        // Leaves without running destructors and tells by its code whether the cup from the
        // journal was loaded.
        _exit(save.text("world", "desk") == "cup" ? 0 : 1);
    };
    EXPECT_EXIT(playReadOnly(), testing::ExitedWithCode(0), "^cannot save[^\n]*\n$");
    // The child's changes to permissions outlast it, so the folder has to be opened again before
    // the save is read.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(saved(), (Rows{{"desk", "cup"}}));
}

TEST_F(SaveFileTest, AFileThatCannotBeOpenedStaysAsItWasAndTheGamePlaysOnWithoutSaving) {
    {
        const SaveFile save(folder);
        ST::setNumber("BADGE_AMOUNT", 7);
    }
    fs::permissions(temp.path(), fs::perms{0755});
    // With the folder open to everyone, moving the file aside would be possible, so the checks
    // below show that it was left alone by choice.
    fs::permissions(folder, fs::perms::all);
    const fs::path aside = file.string() + ".unreadable-1";
    const std::string bytes = support::readText(file);
    // Another user's file, which that user alone may read; and something else where the file belongs.
    const std::function<void()> obstacles[] = {
        [&] { fs::permissions(file, geteuid() == 0 ? fs::perms{0600} : fs::perms::none); },
        [&] {
            fs::rename(file, temp.path() / "kept");
            fs::create_directory(file);
        },
    };
    for (const auto& obstruct : obstacles) {
        obstruct();
        const auto play = [&] {
            const engine::ReleaseLog log(temp.path());
            playAsAnotherUser();
            SaveFile save(folder);
            for (int frame = 0; frame < 100; ++frame) {
                ST::setNumber("BADGE_AMOUNT", frame);
                save.commit();
            }
            // The last frame stored 99, which must be readable from memory although nothing
            // reached the disk.
            _exit(ST::getNumber("BADGE_AMOUNT") == 99 ? 0 : 1);
        };
        EXPECT_EXIT(play(), testing::ExitedWithCode(0), "^cannot save[^\n]*\n$");
        EXPECT_FALSE(fs::exists(aside));
    }
    EXPECT_TRUE(fs::is_directory(file));
    // Removes a directory only if it is empty, so nothing may have been put into it either.
    fs::remove(file);
    fs::rename(temp.path() / "kept", file);
    EXPECT_EQ(support::readText(file), bytes);
    fs::permissions(file, fs::perms{0600});
    const SaveFile save(folder);
    EXPECT_EQ(ST::getNumber("BADGE_AMOUNT"), 7);
}

TEST_F(SaveFileTest, WithoutTheFolderLockNothingIsMovedAsideOrWritten) {
    SaveFile(folder).put("world", "desk", "cup");
    support::writeText(file, "perhaps another game's, half written");
    const auto play = [&] {
        // A folder that can be written but not opened: the lock cannot be taken, for no other game's sake.
        fs::permissions(temp.path(), fs::perms{0755});
        // Mode 0733 lets other users write and enter but not list the folder; 0300 does the same
        // to its owner when the test is not run as root.
        fs::permissions(folder, geteuid() == 0 ? fs::perms{0733} : fs::perms{0300});
        const engine::ReleaseLog log(temp.path());
        playAsAnotherUser();
        SaveFile save(folder);
        save.put("world", "desk", "pen");
        save.commit();
        _exit(0);
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "^cannot save[^\n]*\n$");
    fs::permissions(folder, fs::perms::owner_all);
    // With the lock, such a file would have been moved aside as unreadable. Without it, another
    // game may be writing the file at this moment.
    EXPECT_EQ(support::readText(file), "perhaps another game's, half written");
    EXPECT_FALSE(fs::exists(file.string() + ".unreadable-1"));
}

TEST_F(SaveFileTest, AFileThatIsNotJustTheTableOfASaveIsMovedAsideAtOnce) {
    // Each entry differs from a proper save in one way: a view in place of the table, a trigger
    // beside it, a missing checksum column, and a second table.
    const std::vector<std::vector<std::string>> schemas = {
        // Rows without end.
        {"CREATE VIEW entries AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
         "SELECT 'world', i, 'x', '0' FROM n"},
        {"CREATE TABLE entries (section, key, value, checksum)",
         "CREATE TRIGGER grow AFTER INSERT ON entries BEGIN INSERT INTO entries VALUES (1, 2, 3, 4); END"},
        {"CREATE TABLE entries (section, key, value)"},
        {"CREATE TABLE entries (section, key, value, checksum)", "CREATE TABLE more (a)"},
    };
    fs::create_directories(folder);
    for (int number = 1; const auto& schema : schemas) {
        SCOPED_TRACE(schema.front());
        // The round before left a good save here, which has to go before the next schema is built.
        fs::remove(file);
        {
            // The block closes the database, so that the bytes read next are those of the finished
            // file.
            Database database(file, Database::Access::ReadWrite);
            for (const std::string& statement : schema) database.run(statement.c_str());
        }
        const std::string bytes = support::readText(file);
        const auto begun = std::chrono::steady_clock::now();
        EXPECT_EQ(saved(), Rows{});
        // Reading the rows of the endless view would not finish, so the file has to be turned down
        // by its schema.
        EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(1));
        EXPECT_EQ(support::readText(file.string() + ".unreadable-" + std::to_string(number++)), bytes);
        SaveFile(folder).put("world", "desk", "pen");
        EXPECT_EQ(saved(), (Rows{{"desk", "pen"}}));
    }
}

TEST_F(SaveFileTest, WhatACallbackWritesBeforeItThrowsIsTakenBack) {
    {
        SaveFile save(folder);
        save.put("world", "desk", "cup");
        save.put("world", "bed", "teddy");
        save.commit();
        std::vector<std::string> restored;
        // The watcher is told of keys whose values are put back, not of the ordinary writes below.
        save.watch("world", [&](const std::string& key) { restored.push_back(key); });
        const bool ended = engine::guarded([&] {
            save.put("world", "desk", "pen");
            // An inner call that ends well keeps its writes for now, but they still belong to the
            // outer one and go when that throws.
            EXPECT_TRUE(engine::guarded([&] { save.put("world", "shelf", "book"); }));
            EXPECT_FALSE(engine::guarded([&] {
                save.erase("world", "shelf");
                throw std::runtime_error("the inner one stumbled");
            }));
            EXPECT_EQ(save.text("world", "shelf"), "book");
            save.erase("world", "bed");
            throw std::runtime_error("stumbled halfway");
        });
        EXPECT_FALSE(ended);
        // The first shelf comes from the inner throw. The outer one then undoes its writes from
        // the newest to the oldest: bed, the book on the shelf, desk.
        EXPECT_THAT(restored, testing::ElementsAre("shelf", "bed", "shelf", "desk"));
        EXPECT_EQ(save.rows("world"), (Rows{{"bed", "teddy"}, {"desk", "cup"}}));
        // A failed call must not leave the save in a state where later writes are taken back too.
        EXPECT_TRUE(engine::guarded([&] { save.put("world", "chair", "cat"); }));
    }
    EXPECT_EQ(saved(), (Rows{{"bed", "teddy"}, {"chair", "cat"}, {"desk", "cup"}}));
}

TEST_F(SaveFileTest, StoredValuesKeepTheirKindAcrossRuns) {
    {
        SaveFile save(folder);
        ST::setString("text", "1");
        ST::setNumber("number", 2.5);
        ST::setTable("list", ST::List{});
        ST::setTable("map", ST::Map{{"car", "9"}});
        ST::setTable("empty map", ST::Map{});
        // Written past the ST setters, to plant a broken list, one of mixed kinds and a bare flag,
        // none of which a getter may return.
        save.put(ST::kSaveTable, "broken", "[\"a\",");
        save.put(ST::kSaveTable, "mixed", "[\"a\", 1]");
        save.put(ST::kSaveTable, "flag", "true");
    }
    const SaveFile save(folder);
    for (const std::string key : {"text", "number", "list", "map", "empty map", "broken", "mixed", "flag", "unset"}) {
        SCOPED_TRACE(key);
        // Each getter answers for its own kind alone: the text "1" is not a number, and an empty
        // list and an empty map stay distinct after loading.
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
