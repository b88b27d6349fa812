#pragma once
// The six problem forms, one row each: everything the game, its reports and its content tools tell apart
// by form. A new form is a member of `Activities`, a row here, and its data (a list in every language's
// task database, with its phrases and voices).
//
// Header-only, so that the content tools read the same rows without linking the game.

#include <array>
#include <string_view>

#include "platform/data/Translatable.h"
#include "tasks/Activities.h"

namespace ss {

struct ProblemForm {
    Activities form;
    /// The member name: stored in the preferences and in task names.
    std::string_view name;
    /// The list of the task database document (and of the task manager's maps) that holds its tasks.
    std::string_view list;
    /// The generation rule (`TaskTypes` member name) every task of the form must use: its arithmetic.
    std::string_view rule;
    /// The place of the form in a new player's form list; the task selection walks that list in order.
    int defaultPosition;
    /// The parents' report: the form's title (in English, translated where it is shown) and its shape.
    std::string_view title;
    std::string_view shape;
    /// A task as the report writes it, "{a}" and "{b}" standing for the task's two numbers.
    std::string_view shown;
    /// The example a parent recognises when choosing the forms.
    std::string_view example;
};

// In the order of their values (0 to 5), which is also the order of the database's lists. The count
// follows the rows.
inline constexpr auto kProblemForms = std::to_array<ProblemForm>({
    {Activities::X1PLUSX2Type, "X1PLUSX2Type", "x1plusx2Tasks", "X1plusX2", 0, Tr("Sums"), "a + b = ?",
     "{a} + {b} = ?", "3 + 5 = ?"},
    {Activities::X1MINUSX2Type, "X1MINUSX2Type", "x1minusx2Tasks", "X1minusX2", 4, Tr("Differences"),
     "a \u2212 b = ?", "{a} \u2212 {b} = ?", "8 \u2212 3 = ?"},
    {Activities::X1PLUSQUESTIONType, "X1PLUSQUESTIONType", "x1plusquestionTasks", "X2minusX1", 5,
     Tr("Missing-addend sums"), "a + ? = c", "{a} + ? = {b}", "3 + ? = 8"},
    {Activities::QUESTIONPLUSX1Type, "QUESTIONPLUSX1Type", "questionplusx1Tasks", "X2minusX1", 2,
     Tr("Missing-first-addend sums"), "? + a = c", "? + {a} = {b}", "? + 3 = 8"},
    {Activities::X1MINUSQUESTIONType, "X1MINUSQUESTIONType", "x1minusquestionTasks", "X1minusX2", 3,
     Tr("Missing-subtrahend differences"), "a \u2212 ? = c", "{a} \u2212 ? = {b}", "8 \u2212 ? = 5"},
    {Activities::QUESTIONMINUSX1Type, "QUESTIONMINUSX1Type", "questionminusx1Tasks", "X1plusX2", 1,
     Tr("Missing-start differences"), "? \u2212 a = c", "? \u2212 {a} = {b}", "? \u2212 3 = 5"},
});

/// The row of a form, or nullptr for a value that is no problem form.
constexpr const ProblemForm* FindProblemForm(Activities form) {
    for (const ProblemForm& row : kProblemForms)
        if (row.form == form) return &row;
    return nullptr;
}

/// The row at a default position (0 to 5), or nullptr.
constexpr const ProblemForm* ProblemFormAtDefaultPosition(int position) {
    for (const ProblemForm& row : kProblemForms)
        if (row.defaultPosition == position) return &row;
    return nullptr;
}

// A table that lost a row's place or mixed its order would change stored progress and task selection.
static_assert([] {
    for (std::size_t i = 0; i < kProblemForms.size(); ++i) {
        if (static_cast<std::size_t>(kProblemForms[i].form) != i) return false;
        int holders = 0;  // rows at default position i
        for (const ProblemForm& row : kProblemForms) holders += row.defaultPosition == static_cast<int>(i);
        if (holders != 1) return false;
    }
    return true;
}());

}  // namespace ss
