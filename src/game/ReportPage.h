#pragma once
// The parents' report over the whole screen, behind the held gear: for today, the last 7 days and all time
// a bar per form (green: right, red: wrong, as long as the tasks done), the median time to answer, the
// tasks most often answered wrongly with the wrong answers given, and a line saying what to practise next.
// It carries the "practise what was missed" check box and its own "clear history" button, which asks first.
// A framework page of its own (navigated to from the settings menu, or from the parents' page); the report
// is built afresh each time the page is shown; Back or the back key returns.
//
// When several children share the device, the report is the child's who plays; "Next child" shows the
// next child's report (the check box, which is the playing child's choice, hides meanwhile) and "All
// children" shows this week's figures of every child side by side. A line under the advice says when and
// why the shown child's range last moved by itself.
//
// Sections: showing; the children; clearing; the check box; scene references.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "tasks/AnswerHistory.h"
#include "tasks/ProblemForms.h"

namespace ss {

class Label;
class Node;
class SpriteWidget;
class Toggle;
struct MissedTask;
struct ReportWords;

class ReportPage : public Component {
    SS_COMPONENT(ReportPage)
    ReportPage();

    static constexpr int Windows = 3;
    static constexpr int Forms = static_cast<int>(kProblemForms.size());
    /// Length of a full bar, in local units.
    static constexpr float BarLength = 110;

    // --- showing ---

    /// Fills the page from the process's history now.
    void Refresh();
    /// Bound (Back): returns to the page before.
    void Close();

    // --- the children ---

    /// Bound ("Next child"): the report of the next child in the list.
    void NextChild();
    /// Bound ("All children", and the panel's Close): this week's figures of every child, or back.
    void ShowAll();
    void HideAll();
    /// The child whose report is shown.
    int32_t ShownChild() const { return shownChild; }
    /// "Numbers up to 15 since 2027-01-05: 19 of 20 right" for `child`, or "" when their range never
    /// moved by itself.
    static std::string RangeLine(int32_t child);
    /// "5 + ? = 10 → empty, 6 · 8 + ? = 9 → 0  (5 of 7 wrong)": the newest wrong answers of `task`,
    /// grouped by the equation they answered, as many as fit one line of the page.
    static std::string MissedLine(const MissedTask& task, const ReportWords& words);

    // --- clearing ---

    /// Bound ("Clear history"): asks whether to delete the history.
    void AskClear();
    /// Bound (the question's Yes): deletes every stored answer and shows the empty report.
    void ConfirmClear();
    /// Bound (the question's No).
    void CancelClear();

    // --- the check box ---

    /// Toggle callback: stores the "practise what was missed" choice.
    void OnPractiseChanged();

    // --- scene references (set when the scene is built) ---

    struct Row {
        Handle<SpriteWidget> right;
        Handle<SpriteWidget> wrong;
        Handle<Label> figures;
    };
    std::array<Handle<Label>, Windows> headers;
    std::array<std::array<Row, Forms>, Windows> rows;
    std::vector<Handle<Label>> missedLines;
    Handle<Label> advice;
    Handle<Toggle> practise;
    Handle<Node> question;
    Handle<Label> childName;
    Handle<Label> rangeLine;
    Handle<Node> nextChild;
    Handle<Node> allChildren;
    Handle<Node> allPanel;
    std::vector<Handle<Label>> allLines;

  protected:
    /// Each showing: the report of this moment of the child who plays, the question closed, the check box
    /// as stored.
    void OnEnable() override;

  private:
    /// The shown child's history: the process's for the child who plays, else one opened for the page.
    AnswerHistory& ShownHistory();

    int32_t shownChild = 0;
    std::unique_ptr<AnswerHistory> otherHistory;
};

}  // namespace ss
