#pragma once
// The parents' report as text for a terminal, as JSON for a program, and the history as CSV (one row per
// answer, RFC 4180 quoting) for a spreadsheet.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "tasks/AnswerReport.h"

namespace ss {

class SqliteDatabase;

class ReportWriter {
  public:
    /// The report for a reader, in `words`' language (English when not set).
    static void Text(const AnswerReport& report, std::ostream& out, const ReportWords& words = {});
    static void Json(const AnswerReport& report, std::ostream& out);
    /// Every answer from local day `firstDay` on (all when nothing), oldest first, under a header row.
    /// False when the history could not be read.
    static bool Csv(const SqliteDatabase& db, std::optional<int32_t> firstDay, std::ostream& out,
                    std::optional<int32_t> lastDay = std::nullopt);

    /// One CSV field: quoted when it holds a comma, a quote, a line break or edge spaces (quotes doubled);
    /// a text that a spreadsheet would run as a formula (=, +, -, @, tab, CR first) starts with an
    /// apostrophe.
    static std::string CsvField(std::string_view text);
    /// "2026-12-23T14:05:09+01:00": the local time of a moment in milliseconds since 1970 UTC.
    static std::string LocalTimeText(int64_t unixMilliseconds);
};

}  // namespace ss
