/*
 * Turns a path into a working connection by trying the file itself, then a fresh file in its
 * place, then memory. OpenFile sorts each outcome into an OpenResult, and only Damaged lets Open
 * rename an existing file through SetAside. The handle is the state the stages share: Open falls
 * back to memory when it is null after them. The schema step receives the object while it is still
 * being opened, so the handle must be set before that step runs. OpenReadOnly skips these stages
 * and may return null.
 */
#include "platform/storage/SqliteDatabase.h"

#include "platform/storage/SqliteFiles.h"

// Index: small helpers; opening and checking a file; setting a damaged file aside; statements.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/core/Log.h"

namespace ss {
namespace {

/// Only what SQLite reports as damaged or as no database is set aside; anything else (read-only, busy,
/// out of memory, a full disk) leaves the file alone.
bool IsTransient(int code) {
    // Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267
    // & 0xff gives 11, which is SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary != SQLITE_CORRUPT && primary != SQLITE_NOTADB;
}

}  // namespace

// --- opening ---

std::unique_ptr<SqliteDatabase> SqliteDatabase::Open(const std::filesystem::path& path,
                                                     const std::string& owner, const SchemaStep& schema) {
    std::unique_ptr<SqliteDatabase> db(new SqliteDatabase());
    db->owner = owner;
    std::string reason;
    const OpenResult result = db->OpenFile(path, schema, reason);
    if (result == OpenResult::Ready) return db;
    // A failed OpenFile can leave a connection open. It must go before the file is renamed, and
    // the null handle it leaves is what the test further down relies on.
    db->Close();
    if (result == OpenResult::KeepAside) {
        Log::Error(owner + ": '" + path.string() + "' cannot be used (" + reason +
                   "); it is left as it is and kept in memory only");
    } else if (result == OpenResult::Unavailable || !SqliteFiles::Exists(path)) {
        Log::Error(owner + ": cannot use '" + path.string() + "' (" + reason +
                   "); it is kept in memory only");
    } else {
        // Reached only for Damaged with something still standing at the path; with nothing there,
        // there would be nothing to rename.
        db->SetAside(path, reason, schema);
    }
    // The handle is set here only if SetAside managed to open a fresh file.
    if (!db->db) db->OpenMemory(schema);
    return db;
}

std::unique_ptr<SqliteDatabase> SqliteDatabase::InMemory(const std::string& owner, const SchemaStep& schema) {
    std::unique_ptr<SqliteDatabase> db(new SqliteDatabase());
    db->owner = owner;
    db->OpenMemory(schema);
    return db;
}

std::unique_ptr<SqliteDatabase> SqliteDatabase::OpenReadOnly(const std::filesystem::path& path,
                                                             std::string& reason) {
    std::unique_ptr<SqliteDatabase> db(new SqliteDatabase());
    const int code = sqlite3_open_v2(path.c_str(), &db->db, SQLITE_OPEN_READONLY, nullptr);
    if (code != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and its message is the more
        // precise one. The handle is null only when it could not be allocated.
        reason = db->db ? sqlite3_errmsg(db->db) : sqlite3_errstr(code);
        return nullptr;
    }
    sqlite3_extended_result_codes(db->db, 1);
    sqlite3_busy_timeout(db->db, 2000);
    db->file = path;
    return db;
}

SqliteDatabase::~SqliteDatabase() {
    Close();
}

void SqliteDatabase::Close() {
    // The v2 close accepts statements that are not yet finalized: the connection is then released
    // with the last of them.
    if (db) sqlite3_close_v2(db);
    db = nullptr;
    file.clear();
}

bool SqliteDatabase::OpenMemory(const SchemaStep& schema) {
    Close();
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        Log::Error(owner + ": cannot open a database in memory");
        Close();
        return false;
    }
    std::string reason;
    bool keepInMemory = false;
    // A rejected schema is logged but the connection stays open, so the caller still gets an
    // object. The keepInMemory answer has no effect here, as this is already memory.
    if (schema && !schema(*this, reason, keepInMemory)) {
        Log::Error(owner + ": " + reason);
        // Autocommit is off while a transaction is open, so a schema step that stopped halfway is
        // rolled back.
        if (!sqlite3_get_autocommit(db)) Exec("ROLLBACK");
    }
    return true;
}

SqliteDatabase::OpenResult SqliteDatabase::OpenFile(const std::filesystem::path& path,
                                                    const SchemaStep& schema, std::string& reason) {
    if (!SqliteFiles::UsablePath(path, reason)) return OpenResult::Unavailable;
    // Create the file ourselves so that it (and the journal files, which copy its mode) is private. A file
    // that cannot be opened for writing is not damaged: it is left alone.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        reason = std::strerror(errno);
        return OpenResult::Unavailable;
    }
    ::close(fd);

    const int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        return IsTransient(code) ? OpenResult::Unavailable : OpenResult::Damaged;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);

    // Reads the connection's latest error, so it has to be called before any other SQLite call
    // replaces that error.
    auto failed = [&](const char* what) {
        const int error = sqlite3_extended_errcode(db);
        reason = std::string(what) + ": " + sqlite3_errmsg(db);
        return IsTransient(error) ? OpenResult::Unavailable : OpenResult::Damaged;
    };
    auto queryText = [&](const char* sql, std::string& out) {
        Statement statement = Prepare(sql);
        if (!statement) return false;
        const int step = sqlite3_step(statement.get());
        out = step == SQLITE_ROW ? Text(statement.get(), 0) : std::string();
        return step == SQLITE_ROW || step == SQLITE_DONE;
    };

    std::string check;
    if (!queryText("PRAGMA quick_check", check)) return failed("quick check");
    // An intact database yields the single row "ok"; otherwise the first row, the only one read,
    // describes a problem.
    if (check != "ok") {
        reason = "quick check: " + SqliteFiles::OneLine(check);
        return OpenResult::Damaged;
    }
    std::string mode;
    if (!queryText("PRAGMA journal_mode=WAL", mode)) return failed("journal mode");
    if (mode != "wal") {
        // SQLite keeps the old mode when it cannot create the journal files beside the file.
        const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
        if (::access(folder.c_str(), W_OK) != 0) {
            reason = "its folder cannot be written";
            return OpenResult::Unavailable;
        }
        Log::Warning(owner + ": '" + path.string() + "' runs in journal mode " + mode);
    }
    if (!Exec("PRAGMA synchronous=FULL")) return failed("synchronous");

    bool keepInMemory = false;
    if (schema && !schema(*this, reason, keepInMemory)) {
        // A schema the owner rejects without an SQLite error means the file holds something else.
        const int error = sqlite3_extended_errcode(db);
        // IsTransient is also true for SQLITE_OK, hence the separate test. A refusal with no
        // SQLite error gives Damaged, one after SQLITE_BUSY gives Unavailable, and one after
        // SQLITE_CORRUPT gives Damaged.
        return error == SQLITE_OK || !IsTransient(error) ? OpenResult::Damaged : OpenResult::Unavailable;
    }
    if (keepInMemory) return OpenResult::KeepAside;
    // Set last, so IsPersistent turns true only for a file that passed every step; during the
    // schema step File is still empty.
    file = path;
    return OpenResult::Ready;
}

void SqliteDatabase::SetAside(const std::filesystem::path& path, const std::string& reason,
                              const SchemaStep& schema) {
    const std::filesystem::path aside = SqliteFiles::AsideName(path);
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        Log::Error(owner + ": '" + path.string() + "' is damaged (" + reason +
                   ") and could not be moved to '" + aside.string() + "' (" + std::strerror(errno) +
                   "); it is kept in memory only");
        // The handle is still null at this point, which sends Open on to memory.
        return;
    }
    // The journal files belong to the damaged file: keep its log beside it, drop its index.
    const std::string wal = path.string() + "-wal";
    // SQLite finds the log by the database's name, so one left under the old name would be taken
    // for the fresh file's.
    if (SqliteFiles::Exists(wal)) ::rename(wal.c_str(), (aside.string() + "-wal").c_str());
    ::unlink((path.string() + "-shm").c_str());
    Log::Error(owner + ": '" + path.string() + "' is damaged (" + reason + "); it was moved to '" +
               aside.string() + "' and a fresh file takes its place");

    std::string freshReason;
    // A second failure is not set aside again, so this cannot loop; closing leaves the null handle
    // that Open checks.
    if (OpenFile(path, schema, freshReason) != OpenResult::Ready) {
        Close();
        Log::Error(owner + ": cannot create '" + path.string() + "' (" + freshReason +
                   "); it is kept in memory only");
    }
}

// --- statements ---

SqliteDatabase::Statement SqliteDatabase::Prepare(const char* sql) const {
    if (!db) return nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        // After a failed compile the pointer is null, and finalizing null does nothing.
        sqlite3_finalize(statement);
        return nullptr;
    }
    return Statement(statement);
}

bool SqliteDatabase::Exec(const char* sql) const {
    // Stops at the first statement that fails; those before it keep their effect unless a
    // transaction around them is rolled back.
    return db && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

int64_t SqliteDatabase::QueryInt(const char* sql, int64_t fallback) const {
    Statement statement = Prepare(sql);
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return fallback;
    // A NULL column reads as 0, not as the fallback: "SELECT max(x) FROM t" on an empty table
    // still returns one row, so a fallback of 5 is not used.
    return sqlite3_column_int64(statement.get(), 0);
}

std::string SqliteDatabase::ErrorMessage() const {
    // Copied into a string because SQLite may overwrite its own message on the next call.
    return db ? sqlite3_errmsg(db) : "no database";
}

std::string SqliteDatabase::Text(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    if (!text) return {};
    // The size is asked for after the text, since fetching the text may convert the value and
    // change its length. Using it also keeps zero bytes inside the text.
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

}  // namespace ss
