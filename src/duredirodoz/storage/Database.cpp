#include "duredirodoz/storage/Database.hpp"

#include <sqlite3.h>

#include <cstdlib>

namespace duredirodoz {
namespace {

namespace fs = std::filesystem;

/// What SQLite leaves beside a file while a change may not have reached it.
constexpr const char* kJournalSuffixes[] = {"-wal", "-journal"};
/// No value of ours comes near it.
constexpr int kLongestValue = 64 << 20;

std::string uriOf(const fs::path& file) {
    std::string uri = "file://";
    for (const char letter : fs::absolute(file).string()) {
        switch (letter) {
        case '%': uri += "%25"; break;
        case '?': uri += "%3F"; break;
        case '#': uri += "%23"; break;
        default: uri += letter;
        }
    }
    return uri;
}

bool present(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool hasJournal(const fs::path& file) {
    return std::ranges::any_of(kJournalSuffixes, [&](const char* suffix) { return present(file.string() + suffix); });
}

/// Copies the file and its journal into a new private folder, and gives the copy's path.
fs::path copyWithJournal(const fs::path& file, fs::path& folder) {
    std::string pattern = (fs::temp_directory_path() / "save-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw Database::Error("no room for a copy of " + file.string(), false);
    folder = pattern;
    const fs::path copy = folder / file.filename();
    std::error_code failure;
    const auto copyOne = [&](const std::string& suffix) {
        if (failure || !present(file.string() + suffix)) return;
        fs::copy_file(file.string() + suffix, copy.string() + suffix, failure);
        // The copy is ours to write, whoever may write the file.
        if (!failure) fs::permissions(copy.string() + suffix, fs::perms::owner_read | fs::perms::owner_write, failure);
    };
    copyOne("");
    for (const char* suffix : kJournalSuffixes) copyOne(suffix);
    if (failure) throw Database::Error("cannot copy " + file.string() + ": " + failure.message(), false);
    return copy;
}

} // namespace

Database::Database(const fs::path& file, Access access) : _connection(nullptr, sqlite3_close) {
    if (access == Access::ReadWrite) {
        open(uriOf(file), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // Spares the shared-memory file, for which a full disk has no room.
        run("PRAGMA locking_mode = EXCLUSIVE");
    } else if (!hasJournal(file)) {
        // With nothing beside it, the file alone is the whole save.
        open(uriOf(file) + "?immutable=1", SQLITE_OPEN_READONLY);
    } else {
        // Reading the journal in place takes a folder that can be written; a copy brings it in whole.
        open(uriOf(copyWithJournal(file, _copy.path)), SQLITE_OPEN_READWRITE);
        run("PRAGMA locking_mode = EXCLUSIVE");
    }
}

Database::CopyFolder::~CopyFolder() {
    std::error_code ignored;
    if (!path.empty()) fs::remove_all(path, ignored);
}

void Database::open(const std::string& uri, int flags) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &connection, flags | SQLITE_OPEN_URI, nullptr);
    _connection.reset(connection);
    expect(result, SQLITE_OK);
    // A file is read as data, never as code: what its schema holds cannot run, nor change what a statement does.
    for (const auto& [option, value] : {std::pair{SQLITE_DBCONFIG_DEFENSIVE, 1},
                                        {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
                                        {SQLITE_DBCONFIG_ENABLE_VIEW, 0},
                                        {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0}}) {
        expect(sqlite3_db_config(connection, option, value, nullptr), SQLITE_OK);
    }
    sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, kLongestValue);
}

std::vector<Database::Row> Database::run(const char* statement, std::initializer_list<std::string_view> arguments) {
    sqlite3_stmt* query = nullptr;
    expect(sqlite3_prepare_v2(_connection.get(), statement, -1, &query, nullptr), SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(query, sqlite3_finalize);

    int position = 0;
    for (const std::string_view text : arguments) {
        expect(sqlite3_bind_text(query, ++position, text.data(), static_cast<int>(text.size()), nullptr), SQLITE_OK);
    }

    std::vector<Row> rows;
    std::size_t bytes = 0;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(query)) == SQLITE_ROW) {
        Row& row = rows.emplace_back(sqlite3_column_count(query));
        for (int column = 0; std::string & cell : row) {
            const unsigned char* text = sqlite3_column_text(query, column);
            cell.assign(text, text + sqlite3_column_bytes(query, column));
            bytes += cell.size() + 1;
            ++column;
        }
        if (bytes > kMostBytesRead) throw Error("the file holds more than a save can", true);
    }
    expect(result, SQLITE_DONE);
    return rows;
}

void Database::verify() {
    if (run("PRAGMA quick_check(1)") != std::vector<Row>{Row{"ok"}}) throw Error(sqlite3_errstr(SQLITE_CORRUPT), true);
}

void Database::expect(int result, int wanted) const {
    if (result == wanted) return;
    // A plain error means that a statement does not fit the file's tables, and a value too long is none of ours.
    const int primary = result & 0xff;
    const bool damaged = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR ||
                         primary == SQLITE_TOOBIG || primary == SQLITE_FORMAT;
    throw Error(_connection ? sqlite3_errmsg(_connection.get()) : sqlite3_errstr(result), damaged);
}

} // namespace duredirodoz
