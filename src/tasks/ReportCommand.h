#pragma once
// `starsums --report`: the parents' report of a history file printed without a window, for a parent or a
// teacher. The history is opened for reading only: a running game may keep writing to it.

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "tasks/AnswerReport.h"

namespace ss {

class ReportCommand {
  public:
    /// Prints the report of a child's history beside `preferencesFile` in `format` ("text", "csv",
    /// "json"), covering the last `days` days (all time when unset), at `nowMilliseconds`. `child` names
    /// the child (as the parents' page shows the name), "all" every child one after the other (CSV: one
    /// table with a first column "child"; JSON: a list of {"child", "report"}), and empty the child who
    /// played last, printed as before there were children. A missing history reads as empty. Returns the
    /// exit status: 0, or 1 with a message on `err` when no child has that name or a history cannot be
    /// read. The text is in `words`' language.
    static int Run(const std::filesystem::path& preferencesFile, const std::string& format,
                   std::optional<int> days, int64_t nowMilliseconds, const std::string& child,
                   std::ostream& out, std::ostream& err, const ReportWords& words = {});
};

}  // namespace ss
