#include "duredirodoz/storage/SaveFile.hpp"

#include "engine/base/Log.hpp"

namespace duredirodoz {
namespace {

namespace fs = std::filesystem;

/// A disk that refused a write is left alone for about five seconds of frames.
constexpr int kCommitsBetweenRetries = 300;
constexpr const char* kJournalSuffix = "-wal";

bool present(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

} // namespace

SaveFile::SaveFile(const fs::path& folder) : _lock(folder), _path(folder / kFileName) {
    if (present(_path)) load();
}

SaveFile::~SaveFile() {
    _commitsUntilRetry = 0;
    commit();
}

const SaveFile::Rows& SaveFile::rows(const std::string& table) const {
    static const Rows kNone;
    const auto found = _tables.find(table);
    return found == _tables.end() ? kNone : found->second;
}

std::optional<std::string> SaveFile::text(const std::string& table, const std::string& key) const {
    const Rows& all = rows(table);
    const auto found = all.find(key);
    if (found == all.end()) return std::nullopt;
    return found->second;
}

void SaveFile::put(const std::string& table, const std::string& key, std::string text) {
    const auto [row, added] = _tables[table].try_emplace(key);
    if (!added && row->second == text) return;
    row->second = std::move(text);
    _changed.emplace(table, key);
}

void SaveFile::erase(const std::string& table, const std::string& key) {
    Rows& all = _tables[table];
    const auto row = all.find(key);
    if (row == all.end()) return;
    // Noted first, because `key` may be the row's own.
    _changed.emplace(table, key);
    all.erase(row);
}

void SaveFile::commit() {
    if (_changed.empty() || !_mayWrite) return;
    if (_commitsUntilRetry > 0 && --_commitsUntilRetry > 0) return;
    try {
        write();
        _changed.clear();
    } catch (const Database::Error& error) {
        // Closing rolls the transaction back; the changes stay noted for the next try.
        _database.reset();
        _commitsUntilRetry = kCommitsBetweenRetries;
        reportUnsaved(error.what());
    }
}

void SaveFile::load() {
    try {
        read(Database::Access::ReadWrite);
    } catch (const Database::Error& error) {
        if (error.damaged) return moveAside(error.what());
        try {
            read(Database::Access::ReadOnly);
        } catch (const Database::Error& readError) {
            return moveAside(readError.what());
        }
        _mayWrite = false;
        reportUnsaved(error.what());
    }
}

void SaveFile::read(Database::Access access) {
    Database database(_path, access);
    database.verify();
    decltype(_tables) tables;
    if (!database.run("SELECT name FROM sqlite_master").empty()) {
        for (auto& row : database.run("SELECT section, key, value FROM entries")) {
            tables[row[0]][row[1]] = std::move(row[2]);
        }
    }
    _tables = std::move(tables);
}

void SaveFile::moveAside(const std::string& reason) {
    std::string aside;
    for (int number = 1; aside.empty() || present(aside); ++number) {
        aside = _path.string() + ".unreadable-" + std::to_string(number);
    }
    std::error_code failure;
    fs::rename(_path, aside, failure);
    if (failure) {
        _mayWrite = false;
        return reportUnsaved(reason);
    }
    // A journal that stayed behind would be replayed into the new file.
    fs::rename(_path.string() + kJournalSuffix, aside + kJournalSuffix, failure);
    engine::log::warning("the save file cannot be read (" + reason + "); it is kept as " + aside);
}

void SaveFile::write() {
    if (!_database) {
        _database.emplace(_path, Database::Access::ReadWrite);
        // With a write-ahead log a commit is safe from crashes without making the frame wait for the disk.
        _database->run("PRAGMA journal_mode = WAL");
        _database->run("PRAGMA synchronous = NORMAL");
        _database->run("CREATE TABLE IF NOT EXISTS entries (section TEXT, key TEXT, value TEXT NOT NULL, "
                       "PRIMARY KEY (section, key)) WITHOUT ROWID");
    }
    _database->run("BEGIN");
    for (const auto& [table, key] : _changed) {
        if (const auto value = text(table, key)) {
            _database->run("REPLACE INTO entries VALUES (?, ?, ?)", {table, key, *value});
        } else {
            _database->run("DELETE FROM entries WHERE section = ? AND key = ?", {table, key});
        }
    }
    _database->run("COMMIT");
}

void SaveFile::reportUnsaved(const std::string& reason) {
    if (std::exchange(_reportedUnsaved, true)) return;
    engine::log::warning("cannot save to " + _path.string() + " (" + reason + "); playing on without saving");
}

} // namespace duredirodoz
