#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace duredirodoz {

/// A connection to an SQLite file that no other connection shares. Every failure is thrown as an `Error`.
class Database {
public:
    enum class Access {
        ReadWrite,
        /// Touches nothing on the disk, not even the journal.
        ReadOnly,
    };

    struct Error : std::runtime_error {
        Error(const std::string& message, bool fileIsDamaged) : runtime_error(message), damaged(fileIsDamaged) {}
        /// The file's content is at fault, not the disk or the permissions.
        bool damaged;
    };

    using Row = std::vector<std::string>;

    Database(const std::filesystem::path& file, Access access);

    /// Runs one statement, with `arguments` in place of its question marks.
    std::vector<Row> run(const char* statement, std::initializer_list<std::string_view> arguments = {});
    /// Checks the structure of the whole file.
    void verify();

private:
    void expect(int result, int wanted) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace duredirodoz
