#pragma once

#include "duredirodoz/storage/Database.hpp"
#include "duredirodoz/storage/FolderLock.hpp"
#include "engine/base/Installed.hpp"
#include "engine/base/Journal.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace duredirodoz {

/// Everything that is kept across runs: named tables of texts by key, in one SQLite file.
///
/// Reads and writes go to memory, so they never fail and never wait. A file that SQLite finds damaged is moved aside;
/// one that cannot be opened for another reason (permissions, the disk, memory) is left as it is, and the game plays
/// on without saving. Each row has a checksum, so damage within the rows costs only those that it hits. When the disk
/// takes no more, the game plays on from memory and the file keeps the last good save. What a callback that throws
/// has written is taken back, so that a commit holds each callback's writes whole or not at all.
class SaveFile : public engine::Installed<SaveFile>, public engine::Journal {
public:
    using Rows = std::map<std::string, std::string>;

    static constexpr const char* kFileName = "save.sqlite";
    /// No play comes near it; a file with more is not a save.
    static constexpr std::size_t kMostRows = 1'000'000;

    /// Opens the file in `folder`, making both when they are missing, under a lock of its own. Throws only when the
    /// folder is in use.
    explicit SaveFile(const std::filesystem::path& folder);
    /// The same, under a lock that the caller has taken on the folder.
    SaveFile(const std::filesystem::path& folder, const FolderLock& lock);
    /// Commits what is left.
    ~SaveFile();

    /// A table that was never written is empty.
    const Rows& rows(const std::string& table) const;
    std::optional<std::string> text(const std::string& table, const std::string& key) const;
    void put(const std::string& table, const std::string& key, std::string text);
    void erase(const std::string& table, const std::string& key);

    /// Writes all changes since the last good commit as one transaction. The application calls it after every frame.
    void commit();

    /// For a reader that has found damage, before it mends it. One copy is kept in a run.
    void keepCopyAside(const std::string& reason);

    /// Hears of each row of the table that a callback's rollback has put back, so that a reader can follow.
    void watch(const std::string& table, std::function<void(const std::string& key)> restored);
    void unwatch(const std::string& table) { _watchers.erase(table); }

    std::size_t mark() noexcept override;
    void rollBack(std::size_t mark) noexcept override;
    void release(std::size_t mark) noexcept override;

private:
    /// What a write inside a callback replaced.
    struct Undo {
        std::string table;
        std::string key;
        std::optional<std::string> before;
        bool wasChanged;
    };

    void open();
    void load();
    void read(Database::Access access);
    std::string freeAsideName() const;
    /// For a file that SQLite finds damaged.
    void setAside(const std::string& reason);
    void write();
    void reportUnsaved(const std::string& reason);
    void noteUndo(const std::string& table, const std::string& key);

    std::unique_ptr<FolderLock> _ownLock;
    /// Without the lock, another game may be playing from the file: it is read, but neither written nor moved.
    bool _locked;
    std::filesystem::path _path;
    std::optional<Database> _database;
    std::map<std::string, Rows> _tables;
    std::set<std::pair<std::string, std::string>> _changed;
    /// False when the file may hold something other than what was loaded, so that writing would mix two saves.
    bool _mayWrite = true;
    /// The file has damaged rows, which may not even be found by their keys; the next commit writes it anew.
    bool _hasDamagedRows = false;
    bool _keptCopy = false;
    bool _reportedUnsaved = false;
    int _commitsUntilRetry = 0;

    int _openSavepoints = 0;
    std::vector<Undo> _undo;
    std::map<std::string, std::function<void(const std::string&)>> _watchers;
};

} // namespace duredirodoz
