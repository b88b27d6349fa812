#pragma once
// The parents' page: the grown-ups' choices, built with the settings kit and kept through
// ParentsOptions. Reached from the settings menu (behind the held gear); the back key or its Back row
// returns.
//
// Rows, top to bottom ("ParentsPage/Settings/List/<n>.<kind>"): 0.Title, 1.Slider (sound volume, applied
// to every sound at once), 2.Checkbox (tasks read aloud), 3.RadioGroup (language, from
// AvailableLanguages()), 4.Checkbox (practise what was missed), then the redirect to the progress report
// when `ReportPage` is set, then Back.
//
// Adding a row: write an Add... function like AddSpokenTasks (AddControl<kind>(), caption, InitValue
// from the options, OnChange saving to them) and call it from BuildRows where the row should show. A
// redirect row to another page needs only that page's node (see AddReport).

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Node.h"

namespace ss {

class SettingsHelper;

class ParentsPage : public Component {
    SS_COMPONENT(ParentsPage)

    /// The settings kit on this node; set by the builder.
    Handle<SettingsHelper> helper;
    /// The progress report page; without it the report row is left out.
    Handle<Node> ReportPage;

  protected:
    /// The rows are made here, after the helper (added before this component) has registered its templates.
    void Awake() override;
    /// Each visit starts at the top of the list, wherever the last one left it.
    void OnEnable() override { openAtTop = true; }
    void Update() override;

  private:
    void BuildRows(SettingsHelper& settings);
    void AddTitle(SettingsHelper& settings);
    void AddVolume(SettingsHelper& settings);
    void AddSpokenTasks(SettingsHelper& settings);
    void AddPractiseMissed(SettingsHelper& settings);
    void AddLanguage(SettingsHelper& settings);
    void AddReport(SettingsHelper& settings);
    void AddBack(SettingsHelper& settings);
    bool openAtTop = false;  // set when shown; the list is laid out and active by the next Update
};

}  // namespace ss
