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

/// A connection to an SQLite file that no other connection shares, opened with the file's schema distrusted: no
/// views, no triggers, no functions called from the schema. Every failure is thrown as an `Error`.
class Database {
public:
    enum class Access {
        ReadWrite,
        /// Writes nothing in the file's folder. A journal that a crash has left is read as well, from a copy of the
        /// two files when the folder allows no other way.
        ReadOnly,
    };

    struct Error : std::runtime_error {
        Error(const std::string& message, bool fileIsDamaged) : runtime_error(message), damaged(fileIsDamaged) {}
        /// The file's content is at fault, not the disk, the memory or the permissions.
        bool damaged;
    };

    using Row = std::vector<std::string>;

    /// A statement reads at most this much text; a file that holds more is no save of ours.
    static constexpr std::size_t kMostBytesRead = std::size_t{256} << 20;

    Database(const std::filesystem::path& file, Access access);

    /// Runs one statement, with `arguments` in place of its question marks.
    std::vector<Row> run(const char* statement, std::initializer_list<std::string_view> arguments = {});
    /// Checks the structure of the whole file.
    void verify();

private:
    void open(const std::string& uri, int flags);
    void expect(int result, int wanted) const;

    /// Holds a private copy of the file and its journal; it goes after the connection.
    struct CopyFolder {
        CopyFolder() = default;
        CopyFolder(const CopyFolder&) = delete;
        CopyFolder& operator=(const CopyFolder&) = delete;
        ~CopyFolder();
        std::filesystem::path path;
    };

    CopyFolder _copy;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace duredirodoz
