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
    /// Prints the report of the history beside `preferencesFile` in `format` ("text", "csv", "json"),
    /// covering the last `days` days (all time when unset), at `nowMilliseconds`. A missing history reads
    /// as empty. The text is in `words`' language. Returns the exit status: 0, or 1 with a message on `err` when
    /// the history cannot be read.
    static int Run(const std::filesystem::path& preferencesFile, const std::string& format,
                   std::optional<int> days, int64_t nowMilliseconds, std::ostream& out, std::ostream& err,
                   const ReportWords& words = {});
};

}  // namespace ss
