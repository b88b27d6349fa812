#pragma once
// One SQLite connection opened the way the engine keeps player data: a private file (mode 0600) in WAL
// mode with synchronous FULL, checked before use. A file that is damaged (fails its check, or its schema
// is not what the owner expects) is renamed aside to `<name>.damaged-<UTC time>` with an error naming both
// paths, and a fresh file takes its place. A file that cannot be written (read-only, in a read-only folder),
// a path that is no regular file (a folder, a device, a link to either or to nothing) and passing failures
// (busy, out of memory, a full disk) leave the file alone. When no file can be used the connection lives
// in memory, so the caller carries on either way.
//
// Sections: opening; statements; state.

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/storage/SqliteFiles.h"

namespace ss {

class SqliteDatabase {
  public:
    /// Called once the file has passed its check: creates or verifies the owner's tables (and migrates
    /// them). Returns false with `reason` set when the file holds something else; it is then set aside.
    /// Returns true with `keepInMemory` set when the file must not be written (a later release's schema):
    /// the connection then moves to memory and the file stays as it is.
    using SchemaStep = std::function<bool(SqliteDatabase& db, std::string& reason, bool& keepInMemory)>;

    // --- opening ---

    /// Opens (or creates) `file`; `owner` starts every log line ("History"). Never fails: see the header.
    static std::unique_ptr<SqliteDatabase> Open(const std::filesystem::path& file, const std::string& owner,
                                                const SchemaStep& schema);
    /// A connection that lives in memory only, with the schema made by `schema`.
    static std::unique_ptr<SqliteDatabase> InMemory(const std::string& owner, const SchemaStep& schema);
    /// Opens an existing file for reading only (no check, no setting aside, nothing created). Nullptr with
    /// `reason` set when it cannot be opened.
    static std::unique_ptr<SqliteDatabase> OpenReadOnly(const std::filesystem::path& file,
                                                        std::string& reason);

    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // --- statements ---

    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    /// Nullptr when `sql` does not compile (the error is in `ErrorMessage`).
    Statement Prepare(const char* sql) const;
    /// Runs statements without results. False when one fails.
    bool Exec(const char* sql) const;
    /// The first column of the first row as an integer (`fallback` when there is no row or on failure).
    int64_t QueryInt(const char* sql, int64_t fallback = 0) const;
    std::string ErrorMessage() const;
    sqlite3* Raw() const { return db; }

    /// Text of a result column ("" for NULL).
    static std::string Text(sqlite3_stmt* statement, int column);

    // --- state ---

    /// The file in use; empty when the connection lives in memory.
    const std::filesystem::path& File() const { return file; }
    bool IsPersistent() const { return !file.empty(); }

    static constexpr const char* DamagedInfix = SqliteFiles::DamagedInfix;

  private:
    SqliteDatabase() = default;
    enum class OpenResult { Ready, Damaged, Unavailable, KeepAside };
    OpenResult OpenFile(const std::filesystem::path& path, const SchemaStep& schema, std::string& reason);
    bool OpenMemory(const SchemaStep& schema);
    void SetAside(const std::filesystem::path& path, const std::string& reason, const SchemaStep& schema);
    void Close();

    std::filesystem::path file;
    std::string owner;
    sqlite3* db = nullptr;  // owned; closed by Close()
};

}  // namespace ss
