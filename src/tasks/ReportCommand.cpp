/*
 * Prints the report of one or several children from files opened for reading. `Run` gets the list
 * of children from the preferences file, picks those asked for and takes them in turn:
 * `OpenedHistory` provides a child's answers, which go straight to `ReportWriter` for CSV and
 * through `AnswerReport` for text and JSON. Reports go to `out` and messages to `err`, and the
 * first history that cannot be read ends the run with status 1.
 */
#include "tasks/ReportCommand.h"

#include <sqlite3.h>

#include <memory>
#include <sstream>
#include <vector>

#include "platform/data/JsonValue.h"
#include "tasks/AdaptiveRange.h"
#include "tasks/AnswerHistory.h"
#include "tasks/AnswerReport.h"
#include "tasks/ChildProfiles.h"
#include "tasks/OptionsProvider.h"
#include "tasks/ReportWriter.h"

namespace ss {
namespace {

/// A stored text value of the preferences file, read without opening it for writing ("" when absent).
std::string StoredText(const SqliteDatabase* prefs, const std::string& key) {
    // A null `prefs` stands for a missing preferences file, so callers need no test of their own.
    if (!prefs) return {};
    SqliteDatabase::Statement s = prefs->Prepare("SELECT value FROM preferences WHERE key = ?1");
    if (!s) return {};
    // SQLITE_STATIC makes SQLite use the key's bytes without copying them; `key` has to outlive
    // the statement, which ends with this function.
    sqlite3_bind_text(s.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return sqlite3_step(s.get()) == SQLITE_ROW ? SqliteDatabase::Text(s.get(), 0) : std::string();
}

// A child with id 3 and no name becomes "Child 3". `Run` also matches against this text, so an
// unnamed child can be asked for.
std::string NameOf(const ChildProfile& child) {
    return child.name.empty() ? "Child " + std::to_string(child.id) : child.name;
}

/// One child's history, opened for reading (an empty one in memory when the file is missing).
class OpenedHistory {
  public:
    // Sets `db` when it returns true; on false a message has been written and `db` must not be
    // used.
    bool Open(const std::filesystem::path& file, std::ostream& err) {
        std::error_code ec;
        const std::filesystem::file_status status = std::filesystem::status(file, ec);
        if (!std::filesystem::exists(status)) {
            // A child without a history file gets a report of zeros instead of an error, and no
            // file is created on disk.
            empty = AnswerHistory::InMemory();
            db = &empty->Database();
            return true;
        }
        if (!std::filesystem::is_regular_file(status)) {
            // A pipe or a device would block the reading or give nothing that is a history.
            err << "starsums: cannot read the answer history " << file.string() << " (not a regular file)\n";
            return false;
        }
        std::string reason;
        opened = SqliteDatabase::OpenReadOnly(file, reason);
        // Dropping the database here sends an unsuitable schema down the same path as a failed
        // opening, with `reason` explaining either case.
        if (opened && !AnswerHistory::HasReadableSchema(*opened, reason)) opened.reset();
        if (!opened) {
            err << "starsums: cannot read the answer history " << file.string() << " (" << reason << ")\n";
            return false;
        }
        db = opened.get();
        return true;
    }
    // Borrowed from `empty` or `opened`, so it is valid only as long as this object lives.
    const SqliteDatabase* db = nullptr;

  private:
    std::unique_ptr<AnswerHistory> empty;
    std::unique_ptr<SqliteDatabase> opened;
};

/// "Numbers up to 15 since 2027-01-05: 19 of 20 right" in `words`' language, or "" when the range never
/// moved by itself.
std::string RangeLine(const SqliteDatabase* prefs, int32_t child, const ReportWords& words) {
    const std::string key = ChildProfiles::KeyPrefix(child) + OptionsProvider::RangeMoveName + "Value";
    const auto move = RangeMove::FromJson(StoredText(prefs, key));
    if (!move) return {};
    // Without a translation function the English sentence is used as it stands.
    std::string line = words.text ? words.text("Numbers up to {0} since {1}: {2} of {3} right")
                                  : std::string("Numbers up to {0} since {1}: {2} of {3} right");
    // The first ten characters of the local time are its date: "2027-01-05T18:30:00+01:00" gives
    // "2027-01-05".
    const std::string values[] = {std::to_string(move->to),
                                  ReportWriter::LocalTimeText(move->at).substr(0, 10),
                                  std::to_string(move->right), std::to_string(move->of)};
    for (int i = 0; i < 4; ++i) {
        // Numbered marks let a translation put the values in another order; a mark the translation
        // leaves out is skipped.
        const std::string mark = "{" + std::to_string(i) + "}";
        if (const auto at = line.find(mark); at != std::string::npos)
            line.replace(at, mark.size(), values[i]);
    }
    return line + "\n";
}

}  // namespace

int ReportCommand::Run(const std::filesystem::path& preferencesFile, const std::string& format,
                       std::optional<int> days, int64_t nowMilliseconds, const std::string& child,
                       std::ostream& out, std::ostream& err, const ReportWords& words) {
    std::error_code ec;
    // Caught early, because a folder would otherwise pass for an absent preferences file and
    // produce a report.
    if (std::filesystem::is_directory(preferencesFile, ec)) {
        err << "starsums: " << preferencesFile.string() << " is a folder, not a preferences file\n";
        return 1;
    }
    // The children, from the preferences file when there is one (a device of one player has one).
    std::unique_ptr<SqliteDatabase> prefs;
    if (std::filesystem::is_regular_file(preferencesFile, ec)) {
        std::string reason;
        prefs = SqliteDatabase::OpenReadOnly(preferencesFile, reason);
    }
    // `ListOf` receives `last` as a variable it can set; its id selects the child when the caller
    // names none.
    int32_t last = ChildProfiles::FirstChildId;
    const std::vector<ChildProfile> all = ChildProfiles::ListOf(
        StoredText(prefs.get(), std::string(ChildProfiles::ProfilesName) + "Value"), last);
    std::vector<ChildProfile> chosen;
    if (child == "all") {
        chosen = all;
    } else {
        for (const ChildProfile& c : all) {
            // Both the displayed and the stored name match, and children who share a name are all
            // chosen.
            const bool named = child.empty() ? c.id == last : NameOf(c) == child || c.name == child;
            if (named) chosen.push_back(c);
        }
        if (chosen.empty()) {
            std::string names;
            for (const ChildProfile& c : all) names += (names.empty() ? "" : ", ") + NameOf(c);
            err << "starsums: no child is named '" << child << "' (children: " << names << ")\n";
            return 1;
        }
    }
    // Output names the child only when the caller asked for one or for all; otherwise it keeps the
    // plain form of a single report.
    const bool childColumn = !child.empty();

    const std::optional<int32_t> window = days ? std::optional<int32_t>(*days) : std::nullopt;
    // Both ends count, hence the minus 1: with 7 days and today as day 100, the span is 94 to 100.
    const std::optional<int32_t> firstDay =
        days ? std::optional<int32_t>(AnswerHistory::LocalDay(nowMilliseconds) - (*days - 1)) : std::nullopt;
    const std::optional<int32_t> lastDay =
        days ? std::optional<int32_t>(AnswerHistory::LocalDay(nowMilliseconds)) : std::nullopt;
    if (format == "json" && childColumn) out << "[";
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const ChildProfile& c = chosen[i];
        const std::filesystem::path file = ChildProfiles::HistoryFile(preferencesFile, c.id);
        OpenedHistory history;
        if (!history.Open(file, err)) return 1;
        if (format == "csv") {
            const std::string name = NameOf(c);
            // Only the first child writes the header line, so several children form one table.
            if (!ReportWriter::Csv(*history.db, firstDay, out, lastDay, childColumn ? &name : nullptr,
                                   i == 0)) {
                err << "starsums: cannot read the answer history " << file.string() << " ("
                    << history.db->ErrorMessage() << ")\n";
                return 1;
            }
            continue;
        }
        const AnswerReport report = AnswerReport::Build(*history.db, nowMilliseconds, window);
        if (!report.problem.empty()) {
            err << "starsums: cannot read the answer history " << file.string() << " (" << report.problem
                << ")\n";
            return 1;
        }
        if (format == "json") {
            if (!childColumn) {
                ReportWriter::Json(report, out);
                continue;
            }
            // The report is written to a string first so that it can be wrapped as the "report"
            // member; the line break `Json` adds is harmless white space there.
            std::ostringstream one;
            ReportWriter::Json(report, one);
            out << (i ? "," : "") << "{\"child\":" << JsonValue(NameOf(c)).Dump()
                << ",\"report\":" << one.str() << "}";
            continue;
        }
        if (childColumn) out << (i ? "\n" : "") << "== " << NameOf(c) << " ==\n";
        out << RangeLine(prefs.get(), c.id, words);
        ReportWriter::Text(report, out, words);
    }
    if (format == "json" && childColumn) out << "]\n";
    return 0;
}

}  // namespace ss
