/*
 * Writes a finished `AnswerReport` as text or JSON, and the single answers of a history database
 * as CSV. The text goes through `Say`, which translates a sentence and fills in its figures, and
 * `Pad`, which lines up the columns; JSON keeps fixed member names and raw numbers for programs.
 * `Csv` does not use a report: it queries the `answers` table itself and streams one line per
 * answer, with `CsvField` guarding the text cells. Only `Csv` can report a failure.
 */
#include "tasks/ReportWriter.h"

// Index: helpers; text; JSON; CSV.

#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

#include "platform/core/Utf8.h"
#include "platform/data/JsonValue.h"
#include "platform/data/Translatable.h"
#include "platform/storage/SqliteDatabase.h"

namespace ss {
namespace {

// A negative value means there is no time to show, and `Json` applies the same rule by writing
// null.
std::string Seconds(double seconds) {
    if (seconds < 0) return "-";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f s", seconds);
    return buffer;
}

// The test for zero avoids a division by zero. Rounding is to the nearest whole number: 2 of 3 is
// 66.67 and gives "67 %".
std::string Percent(int64_t right, int64_t done) {
    if (done == 0) return "-";
    return std::to_string(static_cast<int>(
               std::lround(100.0 * static_cast<double>(right) / static_cast<double>(done)))) +
           " %";
}

std::string Pad(std::string text, size_t width) {
    // Widths count code points, so that "−" lines up with "-".
    const size_t points = utf8::Length(text);
    // "a − b = ?" has 9 code points but 11 bytes, so width 11 adds two spaces where a byte count
    // would add none. Text that already fills the width is returned uncut and gets no space after
    // it.
    if (points < width) text.append(width - points, ' ');
    return text;
}

std::string TypedText(const std::string& typed, const ReportWords& words) {
    return typed.empty() ? AnswerReport::Word(Tr("empty"), words) : typed;
}

// Translation comes before filling, because the sentence is looked up with its marks still in
// place.
std::string Say(const char* english, const ReportWords& words, const std::vector<std::string>& arguments) {
    return AnswerReport::Fill(AnswerReport::Word(english, words), arguments);
}

}  // namespace

// --- text ---

void ReportWriter::Text(const AnswerReport& report, std::ostream& out, const ReportWords& words) {
    out << Say(Tr("StarSums report for {0}"), words, {AnswerReport::DayText(report.today)}) << "\n\n";
    for (const ReportWindow& window : report.windows) {
        out << Say(Tr("{0}: {1} done, {2} right ({3})"), words,
                   {AnswerReport::WindowTitle(window, words), std::to_string(window.Done()),
                    std::to_string(window.Right()), Percent(window.Right(), window.Done())})
            << "\n";
        for (const FormFigures& f : window.forms) {
            // Forms without answers are left out of the text, whereas `Json` lists them with null
            // figures.
            if (f.done == 0) continue;
            out << "  " << Pad(AnswerReport::FormShape(f.form), 11)
                << Pad(AnswerReport::FormTitle(f.form, words), 32)
                << Say(Tr("{0} of {1} right ({2}), median time {3}"), words,
                       {std::to_string(f.right), std::to_string(f.done), Percent(f.right, f.done),
                        Seconds(f.medianSeconds)})
                << "\n";
        }
    }
    // The heading names the last window, so `report.windows` must hold at least one; `back()` on
    // an empty list is undefined.
    out << "\n"
        << Say(Tr("Most often wrong ({0}):"), words,
               {AnswerReport::WindowTitle(report.windows.back(), words)})
        << "\n";
    if (report.missed.empty()) out << "  " << AnswerReport::Word(Tr("nothing"), words) << "\n";
    for (const MissedTask& task : report.missed) {
        out << "  " << ActivityName(task.form) << "/" << task.taskId << ": "
            << Say(Tr("{0} wrong of {1}; wrong answers:"), words,
                   {std::to_string(task.wrong), std::to_string(task.answers)});
        for (const WrongAnswer& w : task.wrongAnswers)
            out << " " << w.shown << " -> " << TypedText(w.typed, words) << ";";
        out << "\n";
    }
    out << "\n"
        << Say(Tr("Practise next: {0}"), words, {AnswerReport::Say(report.adviceSentence, words)}) << "\n";
}

// --- JSON ---

void ReportWriter::Json(const AnswerReport& report, std::ostream& out) {
    JsonValue root = JsonValue::MakeObject();
    root.Set("today", AnswerReport::DayText(report.today));
    root.Set("total", report.total);
    // Null stands for a report that is not limited to a number of days.
    root.Set("days", report.days ? JsonValue(*report.days) : JsonValue());
    JsonValue windows = JsonValue::MakeArray();
    for (const ReportWindow& window : report.windows) {
        JsonValue w = JsonValue::MakeObject();
        w.Set("name", window.name);
        w.Set("from", window.firstDay ? JsonValue(AnswerReport::DayText(*window.firstDay)) : JsonValue());
        w.Set("done", window.Done());
        w.Set("right", window.Right());
        JsonValue forms = JsonValue::MakeArray();
        for (const FormFigures& f : window.forms) {
            JsonValue form = JsonValue::MakeObject();
            form.Set("form", std::string(ActivityName(f.form)));
            form.Set("title", AnswerReport::FormTitle(f.form));
            form.Set("done", f.done);
            form.Set("right", f.right);
            // A fraction, not a percentage: 19 of 20 gives 0.95. Null keeps "no answers yet" apart
            // from a real share of 0.
            form.Set("shareRight", f.done > 0
                                       ? JsonValue(static_cast<double>(f.right) / static_cast<double>(f.done))
                                       : JsonValue());
            form.Set("medianSeconds", f.medianSeconds >= 0 ? JsonValue(f.medianSeconds) : JsonValue());
            forms.Append(std::move(form));
        }
        // `forms` is moved from here, so it can be handed over only after the loop has filled it;
        // `w` follows in the same way.
        w.Set("forms", std::move(forms));
        windows.Append(std::move(w));
    }
    root.Set("windows", std::move(windows));
    JsonValue missed = JsonValue::MakeArray();
    for (const MissedTask& task : report.missed) {
        JsonValue t = JsonValue::MakeObject();
        t.Set("form", std::string(ActivityName(task.form)));
        t.Set("taskId", task.taskId);
        t.Set("wrong", task.wrong);
        t.Set("answers", task.answers);
        JsonValue wrong = JsonValue::MakeArray();
        for (const WrongAnswer& w : task.wrongAnswers) {
            JsonValue a = JsonValue::MakeObject();
            a.Set("shown", w.shown);
            // An empty answer stays an empty string here; the word for it belongs to the text
            // report.
            a.Set("typed", w.typed);
            wrong.Append(std::move(a));
        }
        t.Set("wrongAnswers", std::move(wrong));
        missed.Append(std::move(t));
    }
    root.Set("mostMissed", std::move(missed));
    root.Set("advice", report.advice);
    out << root.Dump() << "\n";
}

// --- CSV ---

std::string ReportWriter::CsvField(std::string_view text) {
    std::string value(text);
    // Spreadsheets take a cell that starts with one of these signs as a formula, so an apostrophe
    // marks it as text: a typed "-5" becomes "'-5". This runs before the test for quotes, so the
    // apostrophe ends up inside them. The numbers `Csv` writes directly bypass this function and
    // stay numbers.
    if (!value.empty() && (value[0] == '=' || value[0] == '+' || value[0] == '-' || value[0] == '@' ||
                           value[0] == '\t' || value[0] == '\r'))
        value.insert(value.begin(), '\'');
    // ";" too: spreadsheets set to many European languages split cells on it.
    const bool quote = value.find_first_of(",;\"\r\n") != std::string::npos ||
                       (!value.empty() && (value.front() == ' ' || value.back() == ' '));
    if (!quote) return value;
    std::string out = "\"";
    for (char c : value) {
        // A quote inside a quoted cell is doubled, as CSV readers expect: 5"6 is written as
        // "5""6".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string ReportWriter::LocalTimeText(int64_t unixMilliseconds) {
    // Division truncates towards zero, so times before 1970 need one second less to round down:
    // -1500 ms gives -1 with remainder -500, hence -2.
    const std::time_t seconds =
        static_cast<std::time_t>(unixMilliseconds / 1000 - (unixMilliseconds % 1000 < 0 ? 1 : 0));
    // `localtime_r` fills the caller's struct, whereas `localtime` shares one static buffer
    // between calls.
    std::tm local{};
    localtime_r(&seconds, &local);
    char buffer[40];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S%z", &local);
    std::string text = buffer;
    // "+0100" -> "+01:00"
    if (text.size() >= 5) text.insert(text.size() - 2, ":");
    return text;
}

// Returns false when the query cannot be prepared or breaks off midway; in the second case the
// lines already written stay in `out`.
bool ReportWriter::Csv(const SqliteDatabase& db, std::optional<int32_t> firstDay, std::ostream& out,
                       std::optional<int32_t> lastDay, const std::string* child, bool header) {
    // The columns are read below by their position, counted from 0, so a change to this list has
    // to be carried into those numbers.
    SqliteDatabase::Statement s = db.Prepare(
        "SELECT answered_at, form, task_id, x1, x2, max_number, typed, answer, correct, seconds, "
        "voice_replayed, counting_used FROM answers WHERE local_day >= ?1 AND local_day <= ?2 ORDER BY id");
    if (!s) return false;
    // A missing bound becomes the smallest or largest 32-bit value, so one query serves both a
    // limited span and all time.
    sqlite3_bind_int(s.get(), 1, firstDay.value_or(std::numeric_limits<int32_t>::min()));
    sqlite3_bind_int(s.get(), 2, lastDay.value_or(std::numeric_limits<int32_t>::max()));
    // Escaped once with its comma, since it is the same on each line; without a child it is empty
    // and adds no cell.
    const std::string childField = child ? CsvField(*child) + "," : std::string();
    if (header)
        out << (child ? "child," : "")
            << "time,form,task_id,shown,x1,x2,range,typed,answer,correct,seconds,voice_replayed,counting_"
               "used\r\n";
    int step;
    while ((step = sqlite3_step(s.get())) == SQLITE_ROW) {
        sqlite3_stmt* r = s.get();
        const std::string formName = SqliteDatabase::Text(r, 1);
        // A form name that is not recognised still gets its line, with the `shown` cell left
        // empty.
        const auto form = ActivityFromName(formName);
        // Numbers as stored, whatever their size: a file from elsewhere may hold any.
        const auto number = [r](int column) { return sqlite3_column_int64(r, column); };
        const int64_t x1 = number(3), x2 = number(4);
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.2f", sqlite3_column_double(r, 9));
        // The cells must keep the order of the header line above.
        out << childField << LocalTimeText(sqlite3_column_int64(r, 0)) << ',' << CsvField(formName) << ','
            << number(2) << ',' << CsvField(form ? AnswerReport::Shown(*form, x1, x2) : "") << ',' << x1
            << ',' << x2 << ',' << number(5) << ',' << CsvField(SqliteDatabase::Text(r, 6)) << ','
            << number(7) << ',' << number(8) << ',' << seconds << ',' << number(10) << ',' << number(11)
            << "\r\n";
    }
    // The loop also ends on an error; only SQLITE_DONE means that the rows were read to the end.
    return step == SQLITE_DONE;
}

}  // namespace ss
