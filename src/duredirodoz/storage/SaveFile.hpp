#pragma once

#include "duredirodoz/storage/Database.hpp"
#include "duredirodoz/storage/FolderLock.hpp"
#include "engine/base/Installed.hpp"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace duredirodoz {

/// Everything that is kept across runs: named tables of texts by key, in one SQLite file.
///
/// Reads and writes go to memory, so they never fail and never wait. A file that cannot be read is moved aside. Each
/// row has a checksum, so damage within the rows costs only those that it hits. When the disk takes no more, the game
/// plays on from memory and the file keeps the last good save.
class SaveFile : public engine::Installed<SaveFile> {
public:
    using Rows = std::map<std::string, std::string>;

    static constexpr const char* kFileName = "save.sqlite";

    /// Opens the file in `folder`, making both when they are missing. Throws only when the folder is in use.
    explicit SaveFile(const std::filesystem::path& folder);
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

private:
    void load();
    void read(Database::Access access);
    std::string freeAsideName() const;
    void moveAside(const std::string& reason);
    void write();
    void reportUnsaved(const std::string& reason);

    FolderLock _lock;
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
};

} // namespace duredirodoz
