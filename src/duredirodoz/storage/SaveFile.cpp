/*
 * Loads the whole file into maps at construction and serves every later read and write from them,
 * while `_changed` names the rows that `commit` still owes the disk. `open` settles whether the
 * file is used, moved aside or left alone, and `_mayWrite` carries that verdict to later commits.
 * While a savepoint is open, `put` and `erase` log the old row through `noteUndo`, and `rollBack`
 * plays that log backwards.
 */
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

/// FNV-1a. SQLite notices damage to its own structure, but not to what it stores.
std::string checksumOf(std::initializer_list<std::string_view> texts) {
    std::uint32_t sum = 2166136261;
    for (const std::string_view text : texts) {
        for (const unsigned char byte : text) sum = (sum ^ byte) * 16777619;
    }
    return std::to_string(sum);
}

} // namespace

// Members are initialised in the order of their declaration, so `_ownLock` must stay declared
// before `_locked`, which asks it.
SaveFile::SaveFile(const fs::path& folder)
    : _ownLock(std::make_unique<FolderLock>(folder)), _locked(_ownLock->held()), _path(folder / kFileName) {
    open();
}

SaveFile::SaveFile(const fs::path& folder, const FolderLock& lock) : _locked(lock.held()), _path(folder / kFileName) {
    open();
}

void SaveFile::open() {
    if (!_locked) {
        _mayWrite = false;
        reportUnsaved("the data folder cannot be locked, so another game may be using it");
    }
    if (present(_path)) load();
    if (!_hasDamagedRows) return;
    keepCopyAside("some rows fail their checksums");
    // The next `write` empties the table on disk first, so each good row has to count as changed
    // or it would be lost.
    for (const auto& [table, all] : _tables) {
        for (const auto& [key, text] : all) _changed.emplace(table, key);
    }
}

SaveFile::~SaveFile() {
    // Ends a running pause, so that the last commit is tried at once.
    _commitsUntilRetry = 0;
    commit();
}

const SaveFile::Rows& SaveFile::rows(const std::string& table) const {
    // One shared empty table lets a reference be returned without adding an entry to `_tables`.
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
    Rows& all = _tables[table];
    const auto found = all.find(key);
    // An equal text is no change, so it costs neither an undo record nor a disk write.
    if (found != all.end() && found->second == text) return;
    noteUndo(table, key);
    all[key] = std::move(text);
    _changed.emplace(table, key);
}

void SaveFile::erase(const std::string& table, const std::string& key) {
    Rows& all = _tables[table];
    const auto row = all.find(key);
    if (row == all.end()) return;
    // Noted first, because `key` may be the row's own.
    noteUndo(table, key);
    _changed.emplace(table, key);
    all.erase(row);
}

void SaveFile::commit() {
    if (_changed.empty() || !_mayWrite) return;
    // Only calls with changes pending count down. After a failure sets 300, the next 299 return
    // here and the 300th tries again.
    if (_commitsUntilRetry > 0 && --_commitsUntilRetry > 0) return;
    try {
        write();
        _changed.clear();
        _hasDamagedRows = false;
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
        // Damage moves the file away at once; any other failure gets a second try that only reads.
        if (error.damaged) return setAside(error.what());
        try {
            read(Database::Access::ReadOnly);
        } catch (const Database::Error& readError) {
            if (readError.damaged) return setAside(readError.what());
        }
        // Perhaps only writing is denied. Whatever the reason, the file stays as it is.
        _mayWrite = false;
        reportUnsaved(error.what());
    }
}

void SaveFile::read(Database::Access access) {
    // The connection is local, so it is closed before `setAside` renames the file or `write` opens
    // its own.
    Database database(_path, access);
    database.verify();
    const std::vector<Database::Row> schema = database.run("SELECT type, name FROM sqlite_master");
    // A file without a schema is a new or empty save, not a damaged one.
    if (schema.empty()) return _tables.clear();
    // Anything but the one table could make reading it do more than read.
    using Row = Database::Row;
    const bool isOurs = schema == std::vector<Row>{Row{"table", "entries"}} &&
                        database.run("SELECT name FROM pragma_table_info('entries')") ==
                            std::vector<Row>{Row{"section"}, Row{"key"}, Row{"value"}, Row{"checksum"}};
    if (!isOurs) throw Database::Error("its tables are not those of a save", true);

    // One row above the limit is enough to tell that there are too many, without reading the rest.
    static const std::string kSelect =
        "SELECT section, key, value, checksum FROM entries LIMIT " + std::to_string(kMostRows + 1);
    std::vector<Row> rows = database.run(kSelect.c_str());
    if (rows.size() > kMostRows) throw Database::Error("it has more rows than a save can", true);
    // Filled apart and moved in at the end, so a read that throws leaves `_tables` as it was.
    decltype(_tables) tables;
    for (Row& row : rows) {
        // The sum covers section and key too, so a row with a damaged key is dropped rather than
        // filed under a wrong name.
        if (row[3] == checksumOf({row[0], row[1], row[2]})) {
            tables[row[0]][row[1]] = std::move(row[2]);
        } else {
            _hasDamagedRows = true;
        }
    }
    _tables = std::move(tables);
}

std::string SaveFile::freeAsideName() const {
    std::string aside;
    // The empty name forces a first round; if `-1` and `-2` exist, the result ends in `-3`.
    for (int number = 1; aside.empty() || present(aside); ++number) {
        aside = _path.string() + ".unreadable-" + std::to_string(number);
    }
    return aside;
}

void SaveFile::keepCopyAside(const std::string& reason) {
    // The order matters: a call that may not write returns before `_keptCopy` is set. After that,
    // even a failed copy is not tried again.
    if (!_mayWrite || std::exchange(_keptCopy, true)) return;
    const std::string aside = freeAsideName();
    std::error_code failure;
    if (!fs::copy_file(_path, aside, failure)) {
        // Clears away what a failed copy may have left half written.
        fs::remove(aside, failure);
        return;
    }
    engine::log::warning("the save file is damaged (" + reason + "); a copy is kept as " + aside);
}

void SaveFile::setAside(const std::string& reason) {
    if (!_locked) {
        _mayWrite = false;
        return reportUnsaved(reason);
    }
    const std::string aside = freeAsideName();
    std::error_code failure;
    fs::rename(_path, aside, failure);
    // The unreadable file still has the save's name, so writing stops for this run.
    if (failure) {
        _mayWrite = false;
        return reportUnsaved(reason);
    }
    // A journal that stayed behind would be replayed into the new file.
    fs::rename(_path.string() + kJournalSuffix, aside + kJournalSuffix, failure);
    engine::log::warning("the save file cannot be read (" + reason + "); it is kept as " + aside);
}

void SaveFile::write() {
    // Opened at the first write and kept until a commit fails. This also makes a fresh file after
    // `setAside` has moved the old one.
    if (!_database) {
        _database.emplace(_path, Database::Access::ReadWrite);
        // With a write-ahead log a commit is safe from crashes without making the frame wait for the disk.
        _database->run("PRAGMA journal_mode = WAL");
        _database->run("PRAGMA synchronous = NORMAL");
        _database->run("CREATE TABLE IF NOT EXISTS entries (section TEXT, key TEXT, value TEXT NOT NULL, "
                       "checksum TEXT NOT NULL, PRIMARY KEY (section, key)) WITHOUT ROWID");
    }
    _database->run("BEGIN");
    if (_hasDamagedRows) _database->run("DELETE FROM entries");
    for (const auto& [table, key] : _changed) {
        // The value is looked up now, so several puts of one key since the last commit cost one
        // write, and a key that is gone becomes a deletion.
        if (const auto value = text(table, key)) {
            _database->run("REPLACE INTO entries VALUES (?, ?, ?, ?)",
                           {table, key, *value, checksumOf({table, key, *value})});
        } else {
            _database->run("DELETE FROM entries WHERE section = ? AND key = ?", {table, key});
        }
    }
    _database->run("COMMIT");
}

void SaveFile::watch(const std::string& table, std::function<void(const std::string&)> restored) {
    _watchers[table] = std::move(restored);
}

// Savepoints

std::size_t SaveFile::mark() noexcept {
    // A savepoint is just a position in the log. If the outer mark is 0 and two writes follow, an
    // inner mark is 2, and rolling back to 2 spares both writes.
    ++_openSavepoints;
    return _undo.size();
}

void SaveFile::noteUndo(const std::string& table, const std::string& key) {
    if (_openSavepoints == 0) return;
    // Must run before the change, since it reads the present text and whether the row was already
    // waiting for a commit.
    _undo.push_back({table, key, text(table, key), _changed.contains({table, key})});
}

void SaveFile::rollBack(std::size_t mark) noexcept {
    // Newest first, so a row that went from a to b to c passes through b and ends at a. The
    // savepoint stays open until `release`.
    while (_undo.size() > mark) {
        Undo undo = std::move(_undo.back());
        _undo.pop_back();
        Rows& all = _tables[undo.table];
        if (undo.before) {
            all[undo.key] = std::move(*undo.before);
        } else {
            all.erase(undo.key);
        }
        if (!undo.wasChanged) _changed.erase({undo.table, undo.key});
        // Called once the row is back, so the watcher reads the restored state. It must not throw:
        // leaving a `noexcept` function that way ends the program.
        if (const auto watcher = _watchers.find(undo.table); watcher != _watchers.end()) watcher->second(undo.key);
    }
}

void SaveFile::release(std::size_t) noexcept {
    // An inner release keeps its records, because the outer savepoint may still have to undo them.
    if (--_openSavepoints == 0) _undo.clear();
}

void SaveFile::reportUnsaved(const std::string& reason) {
    // Only the first reason in a run is logged.
    if (std::exchange(_reportedUnsaved, true)) return;
    engine::log::warning("cannot save to " + _path.string() + " (" + reason + "); playing on without saving");
}

} // namespace duredirodoz
