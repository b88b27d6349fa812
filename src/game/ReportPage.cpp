/*
 * Turns one child's answer history into the labels and bars of the report page. Showing the page,
 * moving to the next child and confirming a clear all end in Refresh, which builds a new report
 * from whatever ShownHistory returns for the shown child. That id and the history opened for it
 * must change together, or the page would pair one child's name with another's answers. The panel
 * of all children reads each history by itself and leaves the shown child as it is.
 */
#include "game/ReportPage.h"

// Index: registration; showing; filling the bars and lines; clearing; the check box.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

#include "game/Localized.h"
#include "game/scene/PickerSceneBuilder.h"
#include "platform/core/Node.h"
#include "platform/core/Utf8.h"
#include "platform/reflect/Reflection.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/Toggle.h"
#include "shell/EntryPointBase.h"
#include "shell/NavigationControllerBase.h"
#include "tasks/AdaptiveRange.h"
#include "tasks/AnswerHistory.h"
#include "tasks/AnswerReport.h"
#include "tasks/ChildProfiles.h"
#include "tasks/OptionsProvider.h"
#include "tasks/ReportWriter.h"

namespace ss {
namespace {

/// The report's words in the game's current language.
ReportWords Words() {
    ReportWords words;
    // The language is looked up at each call, not when the words are put together.
    words.text = [](std::string_view english) { return Localized::Text(english); };
    words.counted = [](std::string_view english, long long n) { return Localized::Counted(english, n); };
    return words;
}

// Gives "-" for a form with no tasks done; otherwise 7 right of 9 with a median of 12.4 seconds
// reads "7/9  12 s". A negative median means there is none, and the time is left out.
std::string Figures(const FormFigures& f) {
    if (f.done == 0) return "-";
    std::string text = std::to_string(f.right) + "/" + std::to_string(f.done);
    if (f.medianSeconds >= 0) {
        char seconds[24];
        // Rounded first, then raised to at least 1, so a median of 0.3 seconds shows as "1 s" and
        // not "0 s".
        std::snprintf(seconds, sizeof seconds, "  %.0f s", std::max(1.0, std::round(f.medianSeconds)));
        text += seconds;
    }
    return text;
}

void SetBar(const Handle<SpriteWidget>& bar, float length, float x) {
    SpriteWidget* w = bar.Get();
    if (!w) return;
    // A bar shorter than one unit is hidden, since the width set below never goes under 1 and
    // would show a sliver for a count of zero.
    w->GetNode().SetActive(length >= 1);
    w->SetWidth(std::max(1.0f, length));
    Vec3 at = w->GetNode().GetTransform().LocalPosition();
    at.x = x;
    w->GetNode().GetTransform().SetLocalPosition(at);
}

}  // namespace

// --- registration ---

ReportPage::ReportPage() = default;

void ReportPage::RegisterType() {
    auto type = Reflection::Register<ReportPage>("ReportPage");
    type.Method("Refresh", [](ReportPage& p) { p.Refresh(); })
        .Method("Close", [](ReportPage& p) { p.Close(); })
        .Method("AskClear", [](ReportPage& p) { p.AskClear(); })
        .Method("NextChild", [](ReportPage& p) { p.NextChild(); })
        .Method("ShowAll", [](ReportPage& p) { p.ShowAll(); })
        .Method("HideAll", [](ReportPage& p) { p.HideAll(); })
        .Method("ConfirmClear", [](ReportPage& p) { p.ConfirmClear(); })
        .Method("CancelClear", [](ReportPage& p) { p.CancelClear(); })
        .Method("OnPractiseChanged", [](ReportPage& p) { p.OnPractiseChanged(); });
}

// --- showing ---

void ReportPage::OnEnable() {
    // The shown child is set before Refresh reads it, and a history opened on an earlier visit is
    // dropped, so each visit starts with the child who plays.
    shownChild = ChildProfiles::Instance().Current();
    otherHistory.reset();
    if (Node* q = question.Get()) q->SetActive(false);
    if (Node* panel = allPanel.Get()) panel->SetActive(false);
    if (Toggle* t = practise.Get()) t->Set(OptionsProvider::Instance().PractiseMissed(), false);
    Refresh();
}

void ReportPage::Close() {
    if (Node* q = question.Get()) q->SetActive(false);
    if (const auto& controller = EntryPointBase::NavigationController) controller->GoBack();
}

// The reference may point into `otherHistory`, so it must not be kept past a reset of that
// pointer. An id of 0, the value before the first showing, also leads to the process's own
// history.
AnswerHistory& ReportPage::ShownHistory() {
    if (shownChild == ChildProfiles::Instance().Current() || shownChild == 0) return AnswerHistory::Current();
    // Opened on first use and then kept, so a repeated Refresh for the same child does not open it
    // again.
    if (!otherHistory) otherHistory = ChildProfiles::Instance().OpenHistory(shownChild);
    return *otherHistory;
}

std::string ReportPage::RangeLine(int32_t child) {
    const auto move = RangeMove::FromJson(OptionsProvider::Instance().RangeMoveOf(child));
    if (!move) return "";
    std::string line = Localized::Text(Tr("Numbers up to {0} since {1}: {2} of {3} right"));
    const std::string values[] = {std::to_string(move->to),
                                  ReportWriter::LocalTimeText(move->at).substr(0, 10),
                                  std::to_string(move->right), std::to_string(move->of)};
    // Each mark is searched for by its number, so a translation may put the four values in another
    // order or leave one out.
    for (int i = 0; i < 4; ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        if (const auto at = line.find(mark); at != std::string::npos)
            line.replace(at, mark.size(), values[i]);
    }
    return line;
}

// Only neighbouring answers to the same equation are joined: "empty" and then "7" for one equation
// give "5 + ? = 10 → empty, 7". The same equation coming back after a different one is written out
// again.
std::string ReportPage::MissedLine(const MissedTask& task, const ReportWords& words) {
    constexpr size_t kFits = 44;
    std::string line;
    std::string lastShown;
    for (const WrongAnswer& w : task.wrongAnswers) {
        const std::string typed = w.typed.empty() ? AnswerReport::Word(Tr("empty"), words) : w.typed;
        const std::string part =
            w.shown == lastShown ? ", " + typed : (line.empty() ? "" : " · ") + w.shown + " → " + typed;
        // Measured in characters, not bytes, because the arrow and the dot take several bytes
        // each. The first answer is kept however long it is, so the line always names one if there
        // is any. The count added at the end is not part of the 44.
        if (!line.empty() && utf8::Length(line + part) > kFits) break;
        line += part;
        lastShown = w.shown;
    }
    return line + "  " +
           AnswerReport::Fill(AnswerReport::Word(Tr("({0} of {1} wrong)"), words),
                              {std::to_string(task.wrong), std::to_string(task.answers)});
}

void ReportPage::Refresh() {
    ChildProfiles& children = ChildProfiles::Instance();
    const std::vector<ChildProfile> all = children.List();
    const bool several = all.size() > 1;
    const auto shown = children.Find(shownChild);
    if (Label* name = childName.Get())
        name->SetText(several && shown ? PickerSceneBuilder::NameOf(*shown) : "");
    if (Node* n = nextChild.Get()) n->SetActive(several);
    if (Node* n = allChildren.Get()) n->SetActive(several);
    // The choice is stored without naming a child, so the box is offered only while the shown
    // child is the one who plays.
    if (Toggle* t = practise.Get()) t->GetNode().SetActive(shownChild == children.Current());
    if (Label* r = rangeLine.Get()) r->SetText(RangeLine(shownChild));
    const AnswerReport report =
        AnswerReport::Build(ShownHistory().Database(), AnswerHistory::NowMilliseconds());
    const ReportWords words = Words();
    for (int w = 0; w < Windows && w < static_cast<int>(report.windows.size()); ++w) {
        const ReportWindow& window = report.windows[static_cast<size_t>(w)];
        if (Label* header = headers[static_cast<size_t>(w)].Get())
            header->SetText(AnswerReport::Fill(
                Localized::Text(Tr("{0}: {1} done")),
                {AnswerReport::WindowTitle(window, words), std::to_string(window.Done())}));
        // Bars of one window share a scale: the form done most fills the whole length.
        int64_t most = 1;
        // Starting from 1 keeps the scale below from dividing by zero in a window where nothing
        // was done.
        for (const FormFigures& f : window.forms) most = std::max(most, f.done);
        for (int f = 0; f < Forms && f < static_cast<int>(window.forms.size()); ++f) {
            const FormFigures& figures = window.forms[static_cast<size_t>(f)];
            Row& row = rows[static_cast<size_t>(w)][static_cast<size_t>(f)];
            // If the busiest form has 20 tasks, one task is 5.5 units long. A form with 8 right of
            // 10 then gets a green bar of 44 at x -55 and a red one of 11 at x -11, exactly where
            // the green one ends.
            const float scale = BarLength / static_cast<float>(most);
            const float right = scale * static_cast<float>(figures.right);
            const float wrong = scale * static_cast<float>(figures.done - figures.right);
            const float start = -BarLength / 2;
            SetBar(row.right, right, start);
            SetBar(row.wrong, wrong, start + right);
            if (Label* l = row.figures.Get()) l->SetText(Figures(figures));
        }
    }
    for (size_t i = 0; i < missedLines.size(); ++i) {
        Label* line = missedLines[i].Get();
        if (!line) continue;
        if (i < report.missed.size())
            line->SetText(MissedLine(report.missed[i], words));
        else
            line->SetText(i == 0 && report.missed.empty() && report.problem.empty()
                              ? Localized::Text(Tr("Nothing answered wrongly yet."))
                              : "");
    }
    if (Label* a = advice.Get()) a->SetText(AnswerReport::Say(report.adviceSentence, words));
}

// --- the children ---

void ReportPage::NextChild() {
    const std::vector<ChildProfile> all = ChildProfiles::Instance().List();
    auto it =
        std::find_if(all.begin(), all.end(), [this](const ChildProfile& c) { return c.id == shownChild; });
    // Wraps round: with three children, index 2 leads back to 0. A shown child who is no longer in
    // the list also leads to the first.
    const std::size_t next =
        it == all.end() ? 0 : static_cast<std::size_t>(it - all.begin() + 1) % all.size();
    shownChild = all[next].id;
    // ShownHistory opens a history only when none is held, so without this the new child's page
    // would show the answers of the one before.
    otherHistory.reset();
    Refresh();
}

void ReportPage::ShowAll() {
    const std::vector<ChildProfile> all = ChildProfiles::Instance().List();
    // Taken once, so every child's week is measured back from the same moment.
    const int64_t now = AnswerHistory::NowMilliseconds();
    for (std::size_t i = 0; i < allLines.size(); ++i) {
        Label* line = allLines[i].Get();
        if (!line) continue;
        if (i >= all.size()) {
            // Lines past the last child are blanked, so no text from an earlier opening remains.
            line->SetText("");
            continue;
        }
        const ChildProfile& child = all[i];
        // Lives for one turn of the loop, so each child's history is released before the next is
        // opened. The report has to be built within that turn, because `history` may point into
        // it.
        std::unique_ptr<AnswerHistory> opened;
        AnswerHistory* history = &AnswerHistory::Current();
        if (child.id != ChildProfiles::Instance().Current()) {
            opened = ChildProfiles::Instance().OpenHistory(child.id);
            history = opened.get();
        }
        // This week: the report's window of the last 7 days.
        const AnswerReport report = AnswerReport::Build(history->Database(), now);
        // With no second window in the report, the child is listed with 0 done and 0 right.
        const ReportWindow* week = report.windows.size() > 1 ? &report.windows[1] : nullptr;
        std::string text = Localized::Text(Tr("{0}: {1} done this week, {2} right"));
        const std::string values[] = {PickerSceneBuilder::NameOf(child),
                                      std::to_string(week ? week->Done() : 0),
                                      std::to_string(week ? week->Right() : 0)};
        for (int k = 0; k < 3; ++k) {
            const std::string mark = "{" + std::to_string(k) + "}";
            if (const auto at = text.find(mark); at != std::string::npos)
                text.replace(at, mark.size(), values[k]);
        }
        line->SetText(text);
    }
    if (Node* panel = allPanel.Get()) panel->SetActive(true);
}

void ReportPage::HideAll() {
    if (Node* panel = allPanel.Get()) panel->SetActive(false);
}

// --- clearing ---

void ReportPage::AskClear() {
    if (Node* q = question.Get()) q->SetActive(true);
}

void ReportPage::ConfirmClear() {
    // Clears the history of the child on show, who need not be the one playing. Refresh follows so
    // that the bars and lines do not keep showing deleted answers.
    ShownHistory().Clear();
    if (Node* q = question.Get()) q->SetActive(false);
    Refresh();
}

void ReportPage::CancelClear() {
    if (Node* q = question.Get()) q->SetActive(false);
}

// --- the check box ---

void ReportPage::OnPractiseChanged() {
    if (const Toggle* t = practise.Get()) OptionsProvider::Instance().SetPractiseMissed(t->Value());
}

}  // namespace ss
