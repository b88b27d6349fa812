#include "platform/storage/SqlitePreferencesStore.h"

#include "platform/storage/SqliteFiles.h"

// Index: statement helper; opening and checking the file; setting a damaged file aside; reads and writes;
// flush.

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/StorageSync.h"

namespace ss {
namespace {

constexpr const char* KindInt = "int";
constexpr const char* KindFloat = "float";
constexpr const char* KindString = "string";

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return Statement(statement);
}

std::string Text(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

/// The first column of the first row of `sql`, or nothing when the statement fails.
bool QueryText(sqlite3* db, const char* sql, std::string& result) {
    Statement statement = Prepare(db, sql);
    if (!statement) return false;
    int step = sqlite3_step(statement.get());
    if (step == SQLITE_ROW) {
        result = Text(statement.get(), 0);
        return true;
    }
    result.clear();
    return step == SQLITE_DONE;
}

/// The path as the file part of an SQLite URI: everything but unreserved characters and "/" escaped.
/// A copy of `file` and its write-ahead log in a new folder of the user's own (mode 0700) under the
/// temporary folder, or nothing when it cannot be made.
std::optional<std::filesystem::path> PrivateCopy(const std::filesystem::path& file) {
    std::string pattern = (std::filesystem::temp_directory_path() / "starsums-prefs-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return std::nullopt;
    const std::filesystem::path folder(pattern);
    const std::filesystem::path copy = folder / "preferences.sqlite";
    std::error_code ec;
    std::filesystem::copy_file(file, copy, ec);
    std::filesystem::path log = file;
    log += "-wal";
    if (!ec && std::filesystem::exists(log)) {
        std::filesystem::path logCopy = copy;
        logCopy += "-wal";
        std::filesystem::copy_file(log, logCopy, ec);
    }
    if (ec) {
        std::filesystem::remove_all(folder, ec);
        return std::nullopt;
    }
    return copy;
}

std::string UriPath(const std::filesystem::path& file) {
    const std::string absolute = std::filesystem::absolute(file).string();
    std::string out;
    for (unsigned char c : absolute) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace

/// Only a file SQLite reports as damaged or as no database is set aside. One that merely cannot be written
/// is read as it is; anything else (busy, out of memory, a full disk) leaves the file alone.
SqlitePreferencesStore::OpenResult SqlitePreferencesStore::Classify(int code) {
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return OpenResult::Damaged;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return OpenResult::ReadOnly;
        default:
            return OpenResult::Unavailable;
    }
}

namespace {}  // namespace

SqlitePreferencesStore::SqlitePreferencesStore(std::filesystem::path path) : file(std::move(path)) {
    std::string reason;
    if (!SqliteFiles::UsablePath(file, reason)) {
        Log::Error("Preferences: refused '" + file.string() + "': " + reason +
                   "; preferences are kept in memory only");
        return;
    }
    if (!Lock()) {
        inUseElsewhere = true;
        return;
    }
    OpenResult result = OpenFile(reason);
    if (result == OpenResult::Ready) return;
    Close();
    if (result == OpenResult::ReadOnly && SqliteFiles::Exists(file)) {
        std::string readReason;
        result = ReadOnlyCopy(readReason);
        if (result == OpenResult::Ready) {
            readOnly = true;
            Log::Error("Preferences: '" + file.string() + "' cannot be written (" + reason +
                       "); the stored progress is used, but nothing will be saved");
            return;
        }
        reason = readReason;
    }
    if (result != OpenResult::Damaged || !SqliteFiles::Exists(file)) {
        Log::Error("Preferences: cannot use '" + file.string() + "' (" + reason +
                   "); preferences are kept in memory only");
        return;
    }
    SetAside(reason);
}

SqlitePreferencesStore::~SqlitePreferencesStore() {
    Commit();
    Close();
    if (lockFd >= 0) ::close(lockFd);
}

bool SqlitePreferencesStore::Lock() {
    // The lock belongs to this descriptor alone (not to the process, as SQLite's own locks do), so a
    // second store in this process is kept out as one in another process is. A file that cannot be
    // opened, or a file system without locks, is left to the opening below to report.
    lockFd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd < 0) lockFd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (lockFd < 0) return true;
    if (::flock(lockFd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return true;
    ::close(lockFd);
    lockFd = -1;
    return false;
}

void SqlitePreferencesStore::Close() {
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

SqlitePreferencesStore::OpenResult SqlitePreferencesStore::OpenFile(std::string& reason) {
    // Create the file ourselves so that it (and the journal files, which copy its mode) is private.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int error = errno;
        reason = std::strerror(error);
        return error == EACCES || error == EROFS || error == EPERM ? OpenResult::ReadOnly
                                                                   : OpenResult::Unavailable;
    }
    ::close(fd);

    int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        return Classify(code);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);

    auto failed = [&](const char* what) {
        reason = std::string(what) + ": " + sqlite3_errmsg(db);
        return Classify(sqlite3_extended_errcode(db));
    };

    std::string check;
    if (!QueryText(db, "PRAGMA quick_check", check)) return failed("quick check");
    if (check != "ok") {
        reason = "quick check: " + SqliteFiles::OneLine(check);
        return OpenResult::Damaged;
    }
    std::string mode;
    if (!QueryText(db, "PRAGMA journal_mode=WAL", mode)) return failed("journal mode");
    if (mode != "wal") {
        // SQLite keeps the old mode when it cannot create the journal files beside the file.
        const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
        if (::access(folder.c_str(), W_OK) != 0) {
            reason = "its folder cannot be written";
            return OpenResult::ReadOnly;
        }
        Log::Warning("Preferences: '" + file.string() + "' runs in journal mode " + mode);
    }
    if (!Exec(db, "PRAGMA synchronous=FULL")) return failed("synchronous");

    std::string tables;
    if (!QueryText(db, "SELECT count(*) FROM sqlite_schema", tables)) return failed("schema");
    // Another program may create the table between the count and here: creating it is safe to repeat.
    if (tables == "0" && !Exec(db,
                               "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, kind "
                               "TEXT NOT NULL CHECK (kind IN ('int', 'float', 'string')), value NOT NULL)"))
        return failed("create table");
    return ReadAll(reason);
}

SqlitePreferencesStore::OpenResult SqlitePreferencesStore::ReadOnlyCopy(std::string& reason) {
    // Commits may still stand in the write-ahead log beside the file (closing does not fold it in), and
    // SQLite reads that log only where it may write the log's index. So the file is read from a private
    // copy of it and its log; read in place only when no copy can be made. In place, a file in a folder
    // that cannot be written is read as it is, without its log.
    if (const std::optional<std::filesystem::path> copy = PrivateCopy(file)) {
        const std::filesystem::path original = file;
        file = *copy;
        OpenResult result = ReadFrom("", SQLITE_OPEN_READWRITE, reason);
        file = original;
        std::error_code ec;
        std::filesystem::remove_all(copy->parent_path(), ec);
        if (result == OpenResult::Ready || result == OpenResult::Damaged) return result;
    }
    OpenResult result = OpenResult::Unavailable;
    for (const char* options : {"?mode=ro", "?mode=ro&immutable=1"}) {
        result = ReadFrom(options, SQLITE_OPEN_READONLY, reason);
        if (result == OpenResult::Ready || result == OpenResult::Damaged) return result;
    }
    return result;
}

SqlitePreferencesStore::OpenResult SqlitePreferencesStore::ReadFrom(const char* options, int flags,
                                                                    std::string& reason) {
    OpenResult result = OpenResult::Unavailable;
    {
        const std::string uri = "file:" + UriPath(file) + options;
        int code = sqlite3_open_v2(uri.c_str(), &db, flags | SQLITE_OPEN_URI, nullptr);
        std::string check, tables;
        if (code != SQLITE_OK) {
            reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
            result = Classify(code);
        } else if (!QueryText(db, "PRAGMA quick_check", check) ||
                   !QueryText(db, "SELECT count(*) FROM sqlite_schema", tables)) {
            reason = std::string("read: ") + sqlite3_errmsg(db);
            result = Classify(sqlite3_extended_errcode(db));
        } else if (check != "ok") {
            reason = "quick check: " + SqliteFiles::OneLine(check);
            result = OpenResult::Damaged;
        } else {
            result = tables == "0" ? OpenResult::Ready : ReadAll(reason);
        }
        Close();
        if (result != OpenResult::Ready && result != OpenResult::Damaged) committed.clear();
    }
    return result;
}

/// A file whose table lacks one of the three columns holds something else and is damaged; columns beyond
/// them (a later release's) are left as they are. A statement that fails (the file busy, memory short)
/// says nothing about the file: it is classified by its error.
SqlitePreferencesStore::OpenResult SqlitePreferencesStore::ReadAll(std::string& reason) {
    const auto failed = [&] {
        reason = sqlite3_errmsg(db);
        committed.clear();
        return Classify(sqlite3_extended_errcode(db));
    };
    Statement columns = Prepare(db, "SELECT name FROM pragma_table_info('preferences')");
    if (!columns) return failed();
    int found = 0, step;
    while ((step = sqlite3_step(columns.get())) == SQLITE_ROW) {
        const std::string name = Text(columns.get(), 0);
        found += name == "key" || name == "kind" || name == "value";
    }
    if (step != SQLITE_DONE) return failed();
    if (found != 3) {
        reason = "wrong schema";
        return OpenResult::Damaged;
    }

    Statement rows = Prepare(db, "SELECT key, kind, value FROM preferences");
    if (!rows) return failed();
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
        std::string key = Text(rows.get(), 0);
        std::string kind = Text(rows.get(), 1);
        int type = sqlite3_column_type(rows.get(), 2);
        if (kind == KindInt && type == SQLITE_INTEGER) {
            sqlite3_int64 value = sqlite3_column_int64(rows.get(), 2);
            if (value >= std::numeric_limits<int32_t>::min() &&
                value <= std::numeric_limits<int32_t>::max()) {
                committed[key] = static_cast<int32_t>(value);
                continue;
            }
        } else if (kind == KindFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            committed[key] = static_cast<float>(sqlite3_column_double(rows.get(), 2));
            continue;
        } else if (kind == KindString && type == SQLITE_TEXT) {
            committed[key] = Text(rows.get(), 2);
            continue;
        }
        Log::Warning("Preferences: skipped the stored value of '" + key + "' (kind '" + kind + "')");
    }
    if (step != SQLITE_DONE) return failed();
    return OpenResult::Ready;
}

void SqlitePreferencesStore::SetAside(const std::string& reason) {
    std::filesystem::path aside = SqliteFiles::AsideName(file);
    if (::rename(file.c_str(), aside.c_str()) != 0) {
        Log::Error("Preferences: '" + file.string() + "' is damaged (" + reason +
                   ") and could not be moved to '" + aside.string() + "' (" + std::strerror(errno) +
                   "); preferences are kept in memory only");
        return;
    }
    // The journal files belong to the damaged file: keep its log beside it, drop its index.
    std::string wal = file.string() + "-wal";
    if (SqliteFiles::Exists(wal)) ::rename(wal.c_str(), (aside.string() + "-wal").c_str());
    ::unlink((file.string() + "-shm").c_str());
    Log::Error("Preferences: '" + file.string() + "' is damaged (" + reason + "); it was moved to '" +
               aside.string() + "' and the preferences start from their defaults");

    // The lock went with the damaged file; the fresh one is locked anew before it is made.
    if (lockFd >= 0) ::close(lockFd);
    lockFd = -1;
    std::string freshReason = "another game took the fresh file";
    if (!Lock() || OpenFile(freshReason) != OpenResult::Ready) {
        Close();
        committed.clear();
        Log::Error("Preferences: cannot create '" + file.string() + "' (" + freshReason +
                   "); preferences are kept in memory only");
    }
}

const PreferenceValue* SqlitePreferencesStore::Find(const std::string& key) const {
    if (auto it = pending.find(key); it != pending.end()) return &it->second;
    if (auto it = committed.find(key); it != committed.end()) return &it->second;
    return nullptr;
}

void SqlitePreferencesStore::SetInt(const std::string& key, int32_t value) {
    pending[key] = value;
}
void SqlitePreferencesStore::SetFloat(const std::string& key, float value) {
    pending[key] = value;
}
void SqlitePreferencesStore::SetString(const std::string& key, const std::string& value) {
    pending[key] = value;
}

int32_t SqlitePreferencesStore::GetInt(const std::string& key, int32_t defaultValue) const {
    const PreferenceValue* value = Find(key);
    const int32_t* typed = value ? std::get_if<int32_t>(value) : nullptr;
    return typed ? *typed : defaultValue;
}

float SqlitePreferencesStore::GetFloat(const std::string& key, float defaultValue) const {
    const PreferenceValue* value = Find(key);
    const float* typed = value ? std::get_if<float>(value) : nullptr;
    return typed ? *typed : defaultValue;
}

std::string SqlitePreferencesStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const PreferenceValue* value = Find(key);
    const std::string* typed = value ? std::get_if<std::string>(value) : nullptr;
    return typed ? *typed : defaultValue;
}

bool SqlitePreferencesStore::HasKey(const std::string& key) const {
    return Find(key) != nullptr;
}

bool SqlitePreferencesStore::Commit() {
    if (pending.empty()) return true;
    if (!db) return false;

    auto fail = [&](const char* what) {
        Log::Error("Preferences: could not save to '" + file.string() + "' (" + what + ": " +
                   sqlite3_errmsg(db) + "); the changes stay pending");
        if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
        return false;
    };

    if (!Exec(db, "BEGIN IMMEDIATE")) return fail("begin");
    Statement insert =
        Prepare(db, "INSERT OR REPLACE INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)");
    if (!insert) return fail("prepare");
    for (const auto& [key, value] : pending) {
        sqlite3_reset(insert.get());
        sqlite3_bind_text(insert.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const int32_t* i = std::get_if<int32_t>(&value)) {
            sqlite3_bind_text(insert.get(), 2, KindInt, -1, SQLITE_STATIC);
            sqlite3_bind_int(insert.get(), 3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            sqlite3_bind_text(insert.get(), 2, KindFloat, -1, SQLITE_STATIC);
            sqlite3_bind_double(insert.get(), 3, static_cast<double>(*f));
        } else {
            const std::string& s = std::get<std::string>(value);
            sqlite3_bind_text(insert.get(), 2, KindString, -1, SQLITE_STATIC);
            sqlite3_bind_text(insert.get(), 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
        if (sqlite3_step(insert.get()) != SQLITE_DONE) return fail("write");
    }
    insert.reset();
    if (!Exec(db, "COMMIT")) return fail("commit");
    // Fold the log into the file now, while the game is at a save anyway: closing then finds nothing
    // to copy or sync, so a quit is not held by a whole-file sync (up to a second on a busy disk), and a
    // file that later becomes read-only holds every commit itself. A checkpoint that cannot run at once
    // is left to the next save; the commit is durable in the log either way.
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);

    for (auto& [key, value] : pending) committed[key] = std::move(value);
    pending.clear();
    StorageSync::AfterSave();
    return true;
}

}  // namespace ss
