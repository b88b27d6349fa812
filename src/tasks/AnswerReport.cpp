/*
 * Builds a parent's report from the answer tables and puts it into words. Build lays out three
 * windows with zeroed entries, checks the schema, then fills them with SQL aggregates. Counting
 * has to come before the medians, because a median's position is worked out from the window's
 * count and its index is chosen from the all-time count. Sentences are kept as an English text
 * plus its arguments, so the word functions at the end can render them again in another language.
 * The queries only read, and nothing is kept between calls.
 */
#include "tasks/AnswerReport.h"

// Index: helpers; window figures; medians; most-missed tasks; advice; words.

#include <array>
#include <chrono>
#include <cstdio>
#include <limits>

#include "platform/data/Translatable.h"
#include "platform/storage/SqliteDatabase.h"
#include "tasks/AnswerHistory.h"
#include "tasks/ProblemForms.h"

namespace ss {
namespace {

constexpr int32_t kAllDays = std::numeric_limits<int32_t>::min();
constexpr int32_t kNoEnd = std::numeric_limits<int32_t>::max();

// SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the viewed text may go away
// before the statement is stepped. The length is passed, so the view needs no terminating zero.
void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Gives nothing for a name that is no known activity and for an activity that is no problem form;
// callers skip such rows, so these never enter a total.
std::optional<Activities> FormOf(sqlite3_stmt* s, int column) {
    const auto form = ActivityFromName(SqliteDatabase::Text(s, column));
    if (!form || !IsProblemForm(*form)) return std::nullopt;
    return form;
}

// The pointer leads into `window.forms` and holds only while that vector is not grown or replaced.
FormFigures* FiguresOf(ReportWindow& window, Activities form) {
    for (FormFigures& f : window.forms)
        if (f.form == form) return &f;
    return nullptr;
}

// --- window figures ---

/// The window's last day: today for a dated one, none for all time.
int32_t LastDay(const ReportWindow& window, int32_t today) {
    return window.firstDay ? today : kNoEnd;
}

/// Done and right per form from `firstDay` to `lastDay`, summed from the day totals.
void CountWindow(const SqliteDatabase& db, ReportWindow& window, int32_t lastDay) {
    SqliteDatabase::Statement s = db.Prepare(
        "SELECT form, sum(answered), sum(correct) FROM day_totals WHERE local_day >= ?1 AND local_day <= ?2 "
        "GROUP BY form");
    // Without a statement the zeros from MakeWindow stay, and Median then answers -1 for them.
    if (!s) return;
    sqlite3_bind_int(s.get(), 1, window.firstDay.value_or(kAllDays));
    sqlite3_bind_int(s.get(), 2, lastDay);
    // The query returns no row for a form without answers in the window, so such a form keeps its
    // zeros.
    while (sqlite3_step(s.get()) == SQLITE_ROW) {
        const auto form = FormOf(s.get(), 0);
        FormFigures* figures = form ? FiguresOf(window, *form) : nullptr;
        if (!figures) continue;
        figures->done = sqlite3_column_int64(s.get(), 1);
        figures->right = sqlite3_column_int64(s.get(), 2);
    }
}

// --- medians ---

/// The median of the form's answer times in the window: the middle one (or the mean of the middle two)
/// in the order of an index, reached with OFFSET. A narrow window walks the day index (only its own rows),
/// a wide one the time index (already in order).
double Median(const SqliteDatabase& db, Activities form, int32_t firstDay, int32_t lastDay, int64_t count,
              int64_t formTotal) {
    // Also keeps the offset below from being computed for an empty set.
    if (count <= 0) return -1;
    // Narrow means under a third of the form's answers: with 100 in all, 30 in the window (90 <
    // 100) take the day index, 40 (120) the time index. For all time both counts are equal, so the
    // time index is used.
    const bool narrow = count * 3 < formTotal;
    // INDEXED BY makes the prepare fail when the named index is missing, so renaming an index in
    // the schema must be matched here or every median turns into -1. The numbered parameters let
    // both texts share the binds below, whatever order they appear in.
    SqliteDatabase::Statement s =
        db.Prepare(narrow ? "SELECT seconds FROM answers INDEXED BY answers_by_day WHERE local_day >= ?2 AND "
                            "local_day <= ?5 "
                            "AND form = ?1 ORDER BY seconds LIMIT ?3 OFFSET ?4"
                          : "SELECT seconds FROM answers INDEXED BY answers_by_time WHERE form = ?1 AND "
                            "local_day >= ?2 AND "
                            "local_day <= ?5 ORDER BY seconds LIMIT ?3 OFFSET ?4");
    if (!s) return -1;
    sqlite3_bind_int(s.get(), 5, lastDay);
    BindText(s.get(), 1, ActivityName(form));
    sqlite3_bind_int(s.get(), 2, firstDay);
    // Five answers read one row after skipping two, the third; six read two rows after skipping
    // two, the third and fourth.
    sqlite3_bind_int64(s.get(), 3, count % 2 == 0 ? 2 : 1);
    sqlite3_bind_int64(s.get(), 4, (count - 1) / 2);
    double sum = 0;
    int n = 0;
    while (sqlite3_step(s.get()) == SQLITE_ROW) {
        sum += sqlite3_column_double(s.get(), 0);
        ++n;
    }
    return n > 0 ? sum / n : -1;
}

// --- most-missed tasks ---

std::vector<MissedTask> Missed(const SqliteDatabase& db, int32_t firstDay, int32_t lastDay) {
    std::vector<MissedTask> out;
    // Between equal wrong counts the task with fewer answers comes first: 3 wrong of 4 ranks
    // before 3 wrong of 10. Form and task id settle what is still equal, so the same data gives
    // the same list.
    SqliteDatabase::Statement s = db.Prepare(
        "SELECT form, task_id, sum(answered) - sum(correct) AS wrong, sum(answered) AS n FROM day_totals "
        "WHERE local_day >= ?1 AND local_day <= ?3 GROUP BY form, task_id HAVING wrong > 0 "
        "ORDER BY wrong DESC, n ASC, form, task_id LIMIT ?2");
    if (!s) return out;
    sqlite3_bind_int(s.get(), 1, firstDay);
    sqlite3_bind_int(s.get(), 3, lastDay);
    sqlite3_bind_int(s.get(), 2, AnswerReport::MissedShown);
    while (sqlite3_step(s.get()) == SQLITE_ROW) {
        const auto form = FormOf(s.get(), 0);
        if (!form) continue;
        MissedTask task;
        task.form = *form;
        task.taskId = sqlite3_column_int(s.get(), 1);
        task.wrong = sqlite3_column_int64(s.get(), 2);
        task.answers = sqlite3_column_int64(s.get(), 3);
        out.push_back(std::move(task));
    }

    // The newest wrong answers of each: the task index walked backwards, so LIMIT stops early.
    SqliteDatabase::Statement w = db.Prepare(
        "SELECT x1, x2, typed FROM answers INDEXED BY answers_by_task "
        "WHERE form = ?1 AND task_id = ?2 AND correct = 0 AND local_day >= ?3 AND local_day <= ?5 "
        "ORDER BY local_day DESC, id DESC LIMIT ?4");
    // The ranking is still useful without its examples, so it is returned with empty
    // `wrongAnswers`.
    if (!w) return out;
    for (MissedTask& task : out) {
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
        // reset must come before the binds.
        sqlite3_reset(w.get());
        BindText(w.get(), 1, ActivityName(task.form));
        sqlite3_bind_int(w.get(), 2, task.taskId);
        sqlite3_bind_int(w.get(), 3, firstDay);
        sqlite3_bind_int(w.get(), 4, AnswerReport::WrongAnswersShown);
        sqlite3_bind_int(w.get(), 5, lastDay);
        while (sqlite3_step(w.get()) == SQLITE_ROW) {
            task.wrongAnswers.push_back({AnswerReport::Shown(task.form, sqlite3_column_int(w.get(), 0),
                                                             sqlite3_column_int(w.get(), 1)),
                                         SqliteDatabase::Text(w.get(), 2)});
        }
    }
    return out;
}

// --- advice ---

/// The weakest form and range of the last 7 days, in words.
ReportSentence Advice(const SqliteDatabase& db, int32_t weekStart, int32_t today, int64_t total) {
    // `total` covers all time, which tells a history with no answers from one that was merely idle
    // this week; the latter is caught by `weekDone` below.
    if (total == 0) return {Tr("No answers yet: play a few tasks and the report fills in."), {}, {}};
    SqliteDatabase::Statement s = db.Prepare(
        "SELECT form, max_number, sum(answered), sum(correct) FROM day_totals WHERE local_day >= ?1 "
        "AND local_day <= ?2 GROUP BY form, max_number");
    if (!s) return {};
    sqlite3_bind_int(s.get(), 1, weekStart);
    sqlite3_bind_int(s.get(), 2, today);
    struct Group {
        Activities form;
        int32_t maxNumber;
        int64_t done, right;
    };
    std::optional<Group> weakest;
    int64_t weekDone = 0, weekRight = 0;
    bool judged = false;  // some form and range had enough answers to say how it goes
    while (sqlite3_step(s.get()) == SQLITE_ROW) {
        const auto form = FormOf(s.get(), 0);
        if (!form) continue;
        const Group g{*form, sqlite3_column_int(s.get(), 1), sqlite3_column_int64(s.get(), 2),
                      sqlite3_column_int64(s.get(), 3)};
        // Summed before the minimum is tested, so the "of" figures cover the whole week, including
        // groups too small to judge.
        weekDone += g.done;
        weekRight += g.right;
        if (g.done < AnswerReport::WeakMinimum) continue;
        judged = true;
        const double share = static_cast<double>(g.right) / static_cast<double>(g.done);
        // Exactly 3 of 4 right is 0.75 and not weak. The shares are then compared by cross
        // products, which are exact: 2 of 4 is weaker than 3 of 5, as 2 * 5 < 3 * 4. For 4 of 8
        // against 2 of 4 both products are 16, so the 8 answers win.
        if (share >= AnswerReport::WeakShare) continue;
        // Lowest share first; between equal shares the one practised more.
        if (!weakest || g.right * weakest->done < weakest->right * g.done ||
            (g.right * weakest->done == weakest->right * g.done && g.done > weakest->done))
            weakest = g;
    }
    if (weekDone == 0) return {Tr("Nothing was practised in the last 7 days."), {}, {}};
    // Must be tested before `weakest`, which is empty in this case too: three answers in each of
    // two ranges would otherwise be reported as going well.
    if (!judged)
        return {Tr("Too few answers this week to tell yet: {0} of {1} right."), {}, {weekRight, weekDone}};
    if (!weakest)
        return {
            Tr("Everything practised this week is going well: {0} of {1} right."), {}, {weekRight, weekDone}};
    // The form's title becomes "{0}", so the numbers start at "{1}": range, right, done.
    return {Tr("{0} up to {1} are often wrong: {2} of {3} right this week."),
            weakest->form,
            {weakest->maxNumber, weakest->right, weakest->done}};
}

// Each problem form gets an entry up front, in table order, so forms that were not practised are
// listed too and FiguresOf finds the same forms in every window.
ReportWindow MakeWindow(std::string name, std::optional<int32_t> firstDay, int32_t span) {
    ReportWindow window{std::move(name), span, firstDay, {}};
    for (const ProblemForm& row : kProblemForms) window.forms.push_back({row.form, 0, 0, -1});
    return window;
}

}  // namespace

int64_t ReportWindow::Done() const {
    int64_t n = 0;
    for (const FormFigures& f : forms) n += f.done;
    return n;
}

int64_t ReportWindow::Right() const {
    int64_t n = 0;
    for (const FormFigures& f : forms) n += f.right;
    return n;
}

AnswerReport AnswerReport::Build(const SqliteDatabase& db, int64_t nowMilliseconds,
                                 std::optional<int32_t> days) {
    AnswerReport report;
    report.today = AnswerHistory::LocalDay(nowMilliseconds);
    report.days = days;
    report.windows.push_back(MakeWindow("today", report.today, 1));
    // Today is one of the seven: for day 100 the window runs from 94 to 100.
    report.windows.push_back(MakeWindow("last 7 days", report.today - 6, 7));
    if (days)
        report.windows.push_back(
            MakeWindow("last " + std::to_string(*days) + " days", report.today - (*days - 1), *days));
    else
        report.windows.push_back(MakeWindow("all time", std::nullopt, 0));

    std::string reason;
    // The windows already exist here, so a reader of the report finds all three, filled with
    // zeros. The reason goes only into the English `advice`; the sentence stays a fixed,
    // translatable text.
    if (!AnswerHistory::HasReadableSchema(db, reason)) {
        report.problem = reason;
        report.adviceSentence = {Tr("The answer history cannot be read."), {}, {}};
        report.advice = "The answer history cannot be read (" + reason + ").";
        return report;
    }

    // All-time totals per form choose each median's index.
    ReportWindow all = MakeWindow("all", std::nullopt, 0);
    CountWindow(db, all, kNoEnd);
    report.total = all.Done();
    for (ReportWindow& window : report.windows) {
        const int32_t lastDay = LastDay(window, report.today);
        CountWindow(db, window, lastDay);
        // `all` and `window` both come from MakeWindow, so the lookup of the form in `all` finds
        // an entry.
        for (FormFigures& f : window.forms)
            f.medianSeconds = Median(db, f.form, window.firstDay.value_or(kAllDays), lastDay, f.done,
                                     FiguresOf(all, f.form)->done);
    }
    const ReportWindow& widest = report.windows.back();
    report.missed = Missed(db, widest.firstDay.value_or(kAllDays), LastDay(widest, report.today));
    // The advice looks at the last 7 days whatever `days` is.
    report.adviceSentence = Advice(db, report.today - 6, report.today, report.total);
    report.advice = Say(report.adviceSentence);
    return report;
}

// --- words ---

std::string AnswerReport::FormTitle(Activities form, const ReportWords& words) {
    const ProblemForm* row = FindProblemForm(form);
    return Word(row ? row->title : Tr("Tasks"), words);
}

std::string AnswerReport::WindowTitle(const ReportWindow& window, const ReportWords& words) {
    // The title follows the span, not the name, so a report over the last 1 day titles its widest
    // window "Today" as well.
    if (window.span == 0) return Word(Tr("All time"), words);
    if (window.span == 1) return Word(Tr("Today"), words);
    return Counted(TrCounted("Last {0} day", "Last {0} days"), "Last {0} days", window.span, words);
}

std::string AnswerReport::Say(const ReportSentence& sentence, const ReportWords& words) {
    std::vector<std::string> arguments;
    if (sentence.form) arguments.push_back(FormTitle(*sentence.form, words));
    for (int64_t n : sentence.numbers) arguments.push_back(std::to_string(n));
    return Fill(Word(sentence.text, words), arguments);
}

// Each mark is replaced wherever it occurs. The search resumes behind the inserted text, so an
// argument that contains its own mark cannot loop forever. Marks without an argument stay as they
// are.
std::string AnswerReport::Fill(std::string text, const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + arguments[i].size()))
            text.replace(at, mark.size(), arguments[i]);
    }
    return text;
}

std::string AnswerReport::Word(std::string_view english, const ReportWords& words) {
    return words.text ? words.text(english) : std::string(english);
}

std::string AnswerReport::Counted(std::string_view english, std::string_view englishPlural, long long n,
                                  const ReportWords& words) {
    // The translator gets the singular as its key along with the number, and its result is
    // returned as it is, so it has to put the number in itself.
    if (words.counted) return words.counted(english, n);
    return Fill(std::string(n == 1 ? english : englishPlural), {std::to_string(n)});
}

std::string AnswerReport::FormShape(Activities form) {
    const ProblemForm* row = FindProblemForm(form);
    return std::string(row ? row->shape : "?");
}

std::string AnswerReport::Shown(Activities form, int64_t x1, int64_t x2) {
    const std::string a = std::to_string(x1), b = std::to_string(x2);
    const ProblemForm* row = FindProblemForm(form);
    if (!row) return a + " " + b;
    std::string shown;
    const std::string_view pattern = row->shown;
    // A single pass, so inserted digits are not scanned again: "{a} + ? = {b}" with 3 and 8
    // becomes "3 + ? = 8". After a mark, `i += 2` and the loop's own step skip its three
    // characters; near the end `substr` just returns fewer characters.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.substr(i, 3) == "{a}" || pattern.substr(i, 3) == "{b}") {
            shown += pattern[i + 1] == 'a' ? a : b;
            i += 2;
        } else {
            shown += pattern[i];
        }
    }
    return shown;
}

std::string AnswerReport::DayText(int32_t day) {
    // Pure calendar arithmetic without a time zone, since LocalDay already applied it: day 0 is
    // 1970-01-01, day 31 is 1970-02-01.
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return buffer;
}

}  // namespace ss
