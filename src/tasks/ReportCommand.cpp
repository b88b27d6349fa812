#include "tasks/ReportCommand.h"

#include <memory>

#include "tasks/AnswerHistory.h"
#include "tasks/AnswerReport.h"
#include "tasks/ReportWriter.h"

namespace ss {

int ReportCommand::Run(const std::filesystem::path& preferencesFile, const std::string& format,
                       std::optional<int> days, int64_t nowMilliseconds, std::ostream& out,
                       std::ostream& err, const ReportWords& words) {
    std::error_code ec;
    if (std::filesystem::is_directory(preferencesFile, ec)) {
        err << "starsums: " << preferencesFile.string() << " is a folder, not a preferences file\n";
        return 1;
    }
    const std::filesystem::path file = AnswerHistory::FileBeside(preferencesFile);
    std::unique_ptr<AnswerHistory> empty;
    std::unique_ptr<SqliteDatabase> opened;
    const SqliteDatabase* db = nullptr;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) {
        empty = AnswerHistory::InMemory();
        db = &empty->Database();
    } else if (!std::filesystem::is_regular_file(status)) {
        // A pipe or a device would block the reading or give nothing that is a history.
        err << "starsums: cannot read the answer history " << file.string() << " (not a regular file)\n";
        return 1;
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
        const std::optional<int32_t> lastDay =
            days ? std::optional<int32_t>(AnswerHistory::LocalDay(nowMilliseconds)) : std::nullopt;
        if (!ReportWriter::Csv(*db, firstDay, out, lastDay)) {
            err << "starsums: cannot read the answer history " << file.string() << " (" << db->ErrorMessage()
                << ")\n";
            return 1;
        }
        return 0;
    }
    const AnswerReport report = AnswerReport::Build(*db, nowMilliseconds, window);
    if (!report.problem.empty()) {
        err << "starsums: cannot read the answer history " << file.string() << " (" << report.problem
            << ")\n";
        return 1;
    }
    if (format == "json")
        ReportWriter::Json(report, out);
    else
        ReportWriter::Text(report, out, words);
    return 0;
}

}  // namespace ss
