#include "platform/storage/SqlitePreferencesStore.h"

// Index: statement helper; opening and checking the file; setting a damaged file aside; reads and writes;
// flush.

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/Log.h"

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

/// A check report on one short line, for the log.
std::string OneLine(std::string text) {
    for (char& c : text) c = c == '\n' ? ' ' : c;
    return text.size() > 160 ? text.substr(0, 160) + "..." : text;
}

/// Errors that say the file is in use or the machine is short of something, not that the file is bad.
bool IsTransient(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM ||
           primary == SQLITE_FULL || primary == SQLITE_INTERRUPT;
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &utc);
    return buffer;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

/// A name beside `file` that nothing uses yet: `<name>.damaged-<stamp>`, then `-2`, `-3`, ...
std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
    std::string base = file.string() + SqlitePreferencesStore::DamagedInfix + UtcStamp();
    std::filesystem::path candidate = base;
    for (int n = 2; Exists(candidate) || Exists(candidate.string() + "-wal"); ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

}  // namespace

SqlitePreferencesStore::SqlitePreferencesStore(std::filesystem::path path) : file(std::move(path)) {
    std::string reason;
    OpenResult result = OpenFile(reason);
    if (result == OpenResult::Ready) return;
    Close();
    if (result == OpenResult::Unavailable || !Exists(file)) {
        Log::Error("Preferences: cannot use '" + file.string() + "' (" + reason +
                   "); preferences are kept in memory only");
        return;
    }
    SetAside(reason);
}

SqlitePreferencesStore::~SqlitePreferencesStore() {
    Flush();
    Close();
}

void SqlitePreferencesStore::Close() {
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

SqlitePreferencesStore::OpenResult SqlitePreferencesStore::OpenFile(std::string& reason) {
    // Create the file ourselves so that it (and the journal files, which copy its mode) is private.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        reason = std::strerror(errno);
        return OpenResult::Damaged;
    }
    ::close(fd);

    int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        return IsTransient(code) ? OpenResult::Unavailable : OpenResult::Damaged;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    // Every commit is already durable in the write-ahead log (synchronous FULL), so closing need not fold
    // the log into the database: that checkpoint syncs the whole file and can hold the quit for a second
    // on a busy disk. The next open reads the log as it is; commits still checkpoint it as it grows.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    auto failed = [&](const char* what) {
        int error = sqlite3_extended_errcode(db);
        reason = std::string(what) + ": " + sqlite3_errmsg(db);
        return IsTransient(error) ? OpenResult::Unavailable : OpenResult::Damaged;
    };

    std::string check;
    if (!QueryText(db, "PRAGMA quick_check", check)) return failed("quick check");
    if (check != "ok") {
        reason = "quick check: " + OneLine(check);
        return OpenResult::Damaged;
    }
    std::string mode;
    if (!QueryText(db, "PRAGMA journal_mode=WAL", mode)) return failed("journal mode");
    if (mode != "wal") Log::Warning("Preferences: '" + file.string() + "' runs in journal mode " + mode);
    if (!Exec(db, "PRAGMA synchronous=FULL")) return failed("synchronous");

    std::string tables;
    if (!QueryText(db, "SELECT count(*) FROM sqlite_schema", tables)) return failed("schema");
    if (tables == "0") {
        if (!Exec(db,
                  "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL "
                  "CHECK (kind IN ('int', 'float', 'string')), value NOT NULL)")) {
            return failed("create table");
        }
    }
    return ReadAll(reason) ? OpenResult::Ready : OpenResult::Damaged;
}

bool SqlitePreferencesStore::ReadAll(std::string& reason) {
    Statement columns = Prepare(db, "SELECT name FROM pragma_table_info('preferences') ORDER BY cid");
    std::vector<std::string> names;
    while (columns && sqlite3_step(columns.get()) == SQLITE_ROW) names.push_back(Text(columns.get(), 0));
    if (names != std::vector<std::string>{"key", "kind", "value"}) {
        reason = "wrong schema";
        return false;
    }

    Statement rows = Prepare(db, "SELECT key, kind, value FROM preferences");
    if (!rows) {
        reason = sqlite3_errmsg(db);
        return false;
    }
    int step;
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
    if (step != SQLITE_DONE) {
        reason = sqlite3_errmsg(db);
        committed.clear();
        return false;
    }
    return true;
}

void SqlitePreferencesStore::SetAside(const std::string& reason) {
    std::filesystem::path aside = FreeAsideName(file);
    if (::rename(file.c_str(), aside.c_str()) != 0) {
        Log::Error("Preferences: '" + file.string() + "' is damaged (" + reason +
                   ") and could not be moved to '" + aside.string() + "' (" + std::strerror(errno) +
                   "); preferences are kept in memory only");
        return;
    }
    // The journal files belong to the damaged file: keep its log beside it, drop its index.
    std::string wal = file.string() + "-wal";
    if (Exists(wal)) ::rename(wal.c_str(), (aside.string() + "-wal").c_str());
    ::unlink((file.string() + "-shm").c_str());
    Log::Error("Preferences: '" + file.string() + "' is damaged (" + reason + "); it was moved to '" +
               aside.string() + "' and the preferences start from their defaults");

    std::string freshReason;
    if (OpenFile(freshReason) != OpenResult::Ready) {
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

bool SqlitePreferencesStore::Flush() {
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

    for (auto& [key, value] : pending) committed[key] = std::move(value);
    pending.clear();
    return true;
}

}  // namespace ss
