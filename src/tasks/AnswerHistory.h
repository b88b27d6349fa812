#pragma once
// Every answer the child checked (right, wrong or empty), kept in its own SQLite file beside the
// preferences so that a parent can see what was practised. Each answer is one committed transaction that
// also drops the oldest answers beyond `MaxAnswers`. The file carries a schema version (`user_version`)
// so that later releases can migrate it; a file of a later version is left untouched and the history
// lives in memory for that run. The file is opened and checked on first use (the first answer or the
// report), not at start-up: the check reads the whole file.
//
// Sections: the record; the process's history; writing; reading.
//
// Table `answers`: id (increasing), answered_at (milliseconds since 1970 UTC), local_day (days since
// 1970-01-01 in the local calendar at the moment of the answer), form (member name), task_id, x1, x2 (the
// numbers shown), max_number (the range), typed (the digits, "" when empty), answer (the right value),
// correct (0/1), seconds (from the task being shown to this answer), voice_replayed (0/1), counting_used
// (0/1). Table `day_totals` (local_day, form, task_id, max_number, answered, correct): kept by triggers
// on `answers`, so that the report's counts never walk the answers themselves.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/storage/SqliteDatabase.h"
#include "tasks/Activities.h"

namespace ss {

// --- the record ---

struct AnswerRecord {
    /// Milliseconds since 1970 UTC.
    int64_t answeredAt = 0;
    Activities form = Activities::X1PLUSX2Type;
    int32_t taskId = -1;
    int32_t x1 = 0;
    int32_t x2 = 0;
    int32_t maxNumber = 10;
    /// The digits typed, empty for an empty answer.
    std::string typed;
    int32_t answer = 0;
    bool correct = false;
    /// Seconds from the task being shown to this answer.
    double seconds = 0;
    bool voiceReplayed = false;
    bool countingUsed = false;
};

class AnswerHistory {
  public:
    static constexpr int SchemaVersion = 1;
    static constexpr int64_t MaxAnswers = 100000;
    static constexpr const char* FileSuffix = ".history.sqlite";

    // --- the process's history ---

    /// The history in `file` (created when missing); never fails (see SqliteDatabase).
    /// `limit` is the number of newest answers kept (smaller in tests).
    static std::unique_ptr<AnswerHistory> OpenFile(const std::filesystem::path& file,
                                                   int64_t limit = MaxAnswers);
    static std::unique_ptr<AnswerHistory> InMemory(int64_t limit = MaxAnswers);
    /// The history file that goes with a preferences file: "prefs.sqlite" -> "prefs.history.sqlite".
    static std::filesystem::path FileBeside(const std::filesystem::path& preferencesFile);

    /// Installs the process's history (null: a fresh one in memory). The game page writes to it.
    static void Use(std::unique_ptr<AnswerHistory> history);
    /// The process's history; in memory until the application installs its own.
    static AnswerHistory& Current();

    // --- writing ---

    /// Stores one answer and drops those beyond the newest `limit`, in one transaction, then folds the
    /// write-ahead log back into the file (it stays the size of one answer). False when it could not be
    /// stored; the game goes on. The first failure is logged; the ones after it, until an answer is stored
    /// again, are not (a full disk fails every answer).
    bool Record(const AnswerRecord& record);
    /// Deletes every answer. False (and logged) on failure.
    bool Clear();

    // --- reading ---

    int64_t Count() const;
    SqliteDatabase& Database() { return Db(); }
    const SqliteDatabase& Database() const { return Db(); }
    bool IsPersistent() const { return Db().IsPersistent(); }

    /// Days since 1970-01-01 of the local calendar date at `unixMilliseconds`.
    static int32_t LocalDay(int64_t unixMilliseconds);
    /// Milliseconds since 1970 UTC, now.
    static int64_t NowMilliseconds();

    /// Creates, checks or migrates the schema of `db` (exposed for the report's read-only use).
    static bool PrepareSchema(SqliteDatabase& db, std::string& reason, bool& keepInMemory);
    /// True when `db` holds an answers table of a version this release reads.
    static bool HasReadableSchema(const SqliteDatabase& db, std::string& reason);

  private:
    AnswerHistory(std::filesystem::path file, int64_t limit);
    bool Prepared();
    /// The connection, opened on first use.
    SqliteDatabase& Db() const;

    std::filesystem::path file;  // empty: in memory
    mutable std::unique_ptr<SqliteDatabase> db;
    int64_t limit = MaxAnswers;
    SqliteDatabase::Statement insert;  // prepared once, reused for every answer
    SqliteDatabase::Statement trim;
    bool failing = false;  // the last answer could not be stored (and that was logged)
};

}  // namespace ss
