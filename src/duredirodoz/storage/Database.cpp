#include "duredirodoz/storage/Database.hpp"

#include <sqlite3.h>

namespace duredirodoz {
namespace {

std::string uriOf(const std::filesystem::path& file) {
    std::string uri = "file://";
    for (const char letter : std::filesystem::absolute(file).string()) {
        switch (letter) {
        case '%': uri += "%25"; break;
        case '?': uri += "%3F"; break;
        case '#': uri += "%23"; break;
        default: uri += letter;
        }
    }
    return uri;
}

} // namespace

Database::Database(const std::filesystem::path& file, Access access) : _connection(nullptr, sqlite3_close) {
    const bool writes = access == Access::ReadWrite;
    const std::string uri = uriOf(file) + (writes ? "" : "?immutable=1");
    const int flags = SQLITE_OPEN_URI | (writes ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &connection, flags, nullptr);
    _connection.reset(connection);
    expect(result, SQLITE_OK);
    // Spares the shared-memory file, for which a full disk has no room.
    if (writes) run("PRAGMA locking_mode = EXCLUSIVE");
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
    int result = SQLITE_OK;
    while ((result = sqlite3_step(query)) == SQLITE_ROW) {
        Row& row = rows.emplace_back(sqlite3_column_count(query));
        for (int column = 0; std::string & cell : row) {
            const unsigned char* text = sqlite3_column_text(query, column);
            cell.assign(text, text + sqlite3_column_bytes(query, column));
            ++column;
        }
    }
    expect(result, SQLITE_DONE);
    return rows;
}

void Database::verify() {
    if (run("PRAGMA quick_check(1)") != std::vector<Row>{Row{"ok"}}) throw Error(sqlite3_errstr(SQLITE_CORRUPT), true);
}

void Database::expect(int result, int wanted) const {
    if (result == wanted) return;
    // A plain error means that a statement does not fit the file's tables.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw Error(sqlite3_errmsg(_connection.get()), damaged);
}

} // namespace duredirodoz
