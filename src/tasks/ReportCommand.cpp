#include "tasks/ReportCommand.h"

#include <memory>

#include "tasks/AnswerHistory.h"
#include "tasks/AnswerReport.h"
#include "tasks/ReportWriter.h"

namespace ss {

int ReportCommand::Run(const std::filesystem::path& preferencesFile, const std::string& format,
                       std::optional<int> days, int64_t nowMilliseconds, std::ostream& out,
                       std::ostream& err, const ReportWords& words) {
    const std::filesystem::path file = AnswerHistory::FileBeside(preferencesFile);
    std::unique_ptr<AnswerHistory> empty;
    std::unique_ptr<SqliteDatabase> opened;
    const SqliteDatabase* db = nullptr;
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) {
        empty = AnswerHistory::InMemory();
        db = &empty->Database();
    } else {
        std::string reason;
        opened = SqliteDatabase::OpenReadOnly(file, reason);
        if (opened && !AnswerHistory::HasReadableSchema(*opened, reason)) opened.reset();
        if (!opened) {
            err << "starsums: cannot read the answer history " << file.string() << " (" << reason << ")\n";
            return 1;
        }
        db = opened.get();
    }

    const std::optional<int32_t> window = days ? std::optional<int32_t>(*days) : std::nullopt;
    if (format == "csv") {
        const std::optional<int32_t> firstDay =
            days ? std::optional<int32_t>(AnswerHistory::LocalDay(nowMilliseconds) - (*days - 1))
                 : std::nullopt;
        if (!ReportWriter::Csv(*db, firstDay, out)) {
            err << "starsums: cannot read the answer history " << file.string() << " (" << db->ErrorMessage()
                << ")\n";
            return 1;
        }
        return 0;
    }
    const AnswerReport report = AnswerReport::Build(*db, nowMilliseconds, window);
    if (format == "json")
        ReportWriter::Json(report, out);
    else
        ReportWriter::Text(report, out, words);
    return 0;
}

}  // namespace ss
