#pragma once
// The parents' report over the whole screen, behind the held gear: for today, the last 7 days and all time
// a bar per form (green: right, red: wrong, as long as the tasks done), the median time to answer, the
// tasks most often answered wrongly with the wrong answers given, and a line saying what to practise next.
// It carries the "practise what was missed" check box and its own "clear history" button, which asks first.
// Shown like the game's dialogs (the dialogs' open flag is up while it is), closed by Back or the back key.
//
// Sections: showing; clearing; the check box; scene references.

#include <array>
#include <vector>

#include "game/Dialog.h"
#include "platform/core/Handle.h"

namespace ss {

class Label;
class Node;
class SpriteWidget;
class Toggle;

class ReportPage : public Dialog {
    SS_COMPONENT(ReportPage)
    ReportPage();

    static constexpr int Windows = 3;
    static constexpr int Forms = 6;
    /// Length of a full bar, in local units.
    static constexpr float BarLength = 110;

    // --- showing ---

    /// Builds the report from the process's history now, fills the page and opens it.
    void Show();
    /// Fills the page from the history without opening it.
    void Refresh();
    void Close() override;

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

  protected:
    /// The back key closes the page (the game page has already closed the other dialogs).
    void Update() override;
};

}  // namespace ss
