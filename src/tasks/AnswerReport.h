#pragma once
// What the child practised and how it went, for a parent: for today, the last 7 days and all time (or the
// last N days), tasks done, right answers and the median time to answer per form; the ten tasks most
// often answered wrongly with the wrong answers given; and one sentence saying what to practise next.
// Every figure comes from an aggregate query over the history's indexes, never from a scan in C++.
//
// Sections: figures; building; words.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tasks/Activities.h"

namespace ss {

class SqliteDatabase;

// --- figures ---

struct FormFigures {
    Activities form = Activities::X1PLUSX2Type;
    int64_t done = 0;
    int64_t right = 0;
    /// Median seconds from showing to answering; negative when nothing was answered.
    double medianSeconds = -1;
};

struct ReportWindow {
    /// "today", "last 7 days", "all time" or "last N days": the window's name for programs.
    std::string name;
    /// The days the window spans (1 for today); 0 for all time.
    int32_t span = 0;
    /// First local day counted (days since 1970-01-01); nothing for all time.
    std::optional<int32_t> firstDay;
    /// One entry per problem form, in the order of the forms' values.
    std::vector<FormFigures> forms;
    int64_t Done() const;
    int64_t Right() const;
};

struct WrongAnswer {
    /// The equation as shown ("3 + ? = 8").
    std::string shown;
    /// The digits typed; empty for an empty answer.
    std::string typed;
};

struct MissedTask {
    Activities form = Activities::X1PLUSX2Type;
    int32_t taskId = -1;
    int64_t wrong = 0;
    int64_t answers = 0;
    /// The newest wrong answers first, at most `WrongAnswersShown`.
    std::vector<WrongAnswer> wrongAnswers;
};

/// A sentence of the report: an English text with "{0}", "{1}", ... filled in. With a form, "{0}" is the
/// form's title and the numbers follow from "{1}" on.
struct ReportSentence {
    const char* text = "";
    std::optional<Activities> form;
    std::vector<int64_t> numbers;
};

/// How the report's words are put in a language: the translation of an English caption, and of a
/// counted one (its singular as the key) for a number. English when not set.
struct ReportWords {
    std::function<std::string(std::string_view)> text;
    std::function<std::string(std::string_view, long long)> counted;
};

class AnswerReport {
  public:
    static constexpr int MissedShown = 10;
    static constexpr int WrongAnswersShown = 5;
    /// A form and range is "often wrong" below this share right, once it has this many answers in a week.
    static constexpr double WeakShare = 0.75;
    static constexpr int64_t WeakMinimum = 4;

    int32_t today = 0;
    /// Set when the report covers only the last N days.
    std::optional<int32_t> days;
    /// Today, the last 7 days, all time (or the last N days).
    std::vector<ReportWindow> windows;
    /// Over the widest window.
    std::vector<MissedTask> missed;
    /// What to practise next, in English; `adviceSentence` puts it in another language.
    std::string advice;
    ReportSentence adviceSentence;
    int64_t total = 0;
    /// Why the history cannot be read (empty when it can); the advice then says so.
    std::string problem;

    // --- building ---

    /// The report at `nowMilliseconds` (UTC) over the history in `db`; `days` limits the widest window.
    /// Dated windows end today: an answer dated later (a clock set wrong) counts in all time only.
    static AnswerReport Build(const SqliteDatabase& db, int64_t nowMilliseconds,
                              std::optional<int32_t> days = std::nullopt);

    // --- words ---

    /// A parent's name for the form, plural ("Missing-addend sums").
    static std::string FormTitle(Activities form, const ReportWords& words = {});
    /// The window's title ("Today", "Last 7 days", "All time").
    static std::string WindowTitle(const ReportWindow& window, const ReportWords& words = {});
    /// The sentence in `words`' language.
    static std::string Say(const ReportSentence& sentence, const ReportWords& words = {});
    /// Replaces "{0}", "{1}", ... with the arguments.
    static std::string Fill(std::string text, const std::vector<std::string>& arguments);
    /// An English caption in `words`' language; the counted one for `n`.
    static std::string Word(std::string_view english, const ReportWords& words);
    static std::string Counted(std::string_view english, std::string_view englishPlural, long long n,
                               const ReportWords& words);
    /// The form's shape ("a + ? = c").
    static std::string FormShape(Activities form);
    /// The equation as the child saw it ("3 + ? = 8").
    static std::string Shown(Activities form, int64_t x1, int64_t x2);
    /// "2026-12-23" for a local day.
    static std::string DayText(int32_t day);
};

}  // namespace ss
