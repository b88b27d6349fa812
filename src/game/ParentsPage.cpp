/*
 * Builds the parents' page once, on Awake, by adding one control after another to the settings
 * helper. The option rows share a pattern: add the control, give it its caption, show the stored
 * value, then attach a handler that writes a change straight back, so there is no separate save
 * step. Radio groups work with numbered enum members, so the languages and the three-way choices
 * are registered as enums first, and captions, start value and handler all use the same numbers. A
 * control that could not be added is skipped and the rest of the page is still built.
 */
#include "game/ParentsPage.h"

#include <cstdint>
#include <typeindex>
#include <utility>
#include <vector>

#include "game/GameLanguages.h"
#include "game/LanguageSwitch.h"
#include "game/Localized.h"
#include "game/ParentsOptions.h"
#include "platform/reflect/EnumTable.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "shell/EntryPointBase.h"
#include "shell/NavigationControllerBase.h"
#include "shell/UIButtonSimple.h"
#include "tasks/OptionsProvider.h"
#include "ui/SettingsButtonSimple.h"
#include "ui/SettingsCheckbox.h"
#include "ui/SettingsHelper.h"
#include "ui/SettingsRadioButtonGroup.h"
#include "ui/SettingsRedirect.h"
#include "ui/SettingsSlider.h"
#include "ui/SettingsTitle.h"

namespace ss {
namespace {

/// The languages as an enumeration for the radio group: member i is AvailableLanguages()[i], named by
/// its code.
enum class LanguageChoice : std::int32_t {};

// Returns the very list it registered, so that the caller's index i and enum member i mean the
// same language. The enum declares no members of its own because the list is known only at run
// time.
std::vector<GameLanguage> RegisterLanguages() {
    std::vector<GameLanguage> languages = AvailableLanguages();
    std::vector<EnumMember> members;
    for (std::size_t i = 0; i < languages.size(); ++i)
        members.push_back({static_cast<std::int64_t>(i), languages[i].code});
    EnumTable::Register(typeid(LanguageChoice), "LanguageChoice", std::move(members));
    return languages;
}

/// Three choices for a radio group whose labels say what they are (text sizes, ranges).
enum class ThreeChoices : std::int32_t {};

// Both three-way groups call this before making their EnumValue, so neither relies on the other
// having been built first. The member names are placeholders; the captions come from
// RadiobuttonsLabels.
void RegisterChoices() {
    EnumTable::Register(typeid(ThreeChoices), "ThreeChoices", {{0, "first"}, {1, "second"}, {2, "third"}});
}

}  // namespace

void ParentsPage::Awake() {
    if (SettingsHelper* settings = helper.Get()) BuildRows(*settings);
}

// The request is used up by the first Update that sees it, even if there is no helper or scroll
// view. Later frames leave the parent's own scrolling alone.
void ParentsPage::Update() {
    if (!std::exchange(openAtTop, false)) return;
    if (SettingsHelper* settings = helper.Get())
        if (ScrollView* scroll = settings->ScrollView.Get()) scroll->ScrollToStart();
}

// The order of these calls is the order in which the controls are added.
void ParentsPage::BuildRows(SettingsHelper& settings) {
    AddTitle(settings);
    AddChildren(settings);
    AddReport(settings);
    AddVolume(settings);
    AddSpokenTasks(settings);
    AddLanguage(settings);
    AddPractiseMissed(settings);
    AddTextSize(settings);
    AddFollowChild(settings);
    AddHighestRange(settings);
    AddBack(settings);
}

void ParentsPage::AddTitle(SettingsHelper& settings) {
    if (auto* title = settings.AddControl<SettingsTitle>()) title->Label = Tr("For grown-ups");
}

void ParentsPage::AddChildren(SettingsHelper& settings) {
    // Without a target page the row is left out, so no link leads nowhere.
    if (!ChildrenPage) return;
    if (auto* row = settings.AddControl<SettingsRedirect>()) {
        row->Label = Tr("Children");
        row->TargetPanel = ChildrenPage;
    }
}

void ParentsPage::AddTextSize(SettingsHelper& settings) {
    auto* group = settings.AddControl<SettingsRadioButtonGroup>();
    if (!group) return;
    RegisterChoices();
    const int32_t stored = OptionsProvider::Instance().TextSize();
    // A stored size that matches none of the offered ones leaves the first choice selected.
    std::int64_t chosen = 0;
    for (std::size_t i = 0; i < std::size(OptionsProvider::TextSizes); ++i) {
        group->RadiobuttonsLabels[static_cast<std::int64_t>(i)] =
            std::to_string(OptionsProvider::TextSizes[i]) + " %";
        if (OptionsProvider::TextSizes[i] == stored) chosen = static_cast<std::int64_t>(i);
    }
    group->Title = Tr("Text size");
    group->InitValue(EnumValue(typeid(ThreeChoices), chosen));
    // Attached after InitValue, so showing the stored value cannot trigger a write back to the
    // options.
    group->OnChange.Add([](const EnumValue& value) {
        // The cast turns a negative number into a huge one, so the single bound check below covers
        // both ends.
        const auto i = static_cast<std::size_t>(value.Number());
        if (i < std::size(OptionsProvider::TextSizes))
            OptionsProvider::Instance().SetTextSize(OptionsProvider::TextSizes[i]);
    });
}

void ParentsPage::AddFollowChild(SettingsHelper& settings) {
    auto* box = settings.AddControl<SettingsCheckbox>();
    if (!box) return;
    box->Label = Tr("Numbers follow the child");
    box->InitValue(OptionsProvider::Instance().FollowChild());
    box->OnChange.Add([](bool on) { OptionsProvider::Instance().SetFollowChild(on); });
}

void ParentsPage::AddHighestRange(SettingsHelper& settings) {
    auto* group = settings.AddControl<SettingsRadioButtonGroup>();
    if (!group) return;
    RegisterChoices();
    // The captions are 10, 15 and 20.
    for (std::int64_t i = 0; i < 3; ++i) group->RadiobuttonsLabels[i] = std::to_string(10 + 5 * i);
    group->Title = Tr("At most up to");
    // This option is stored as the number of the choice, not as the limit itself: 1 stands for
    // "15". The handler hands the same kind of number back.
    group->InitValue(EnumValue(typeid(ThreeChoices), OptionsProvider::Instance().HighestRange()));
    group->OnChange.Add([](const EnumValue& value) {
        OptionsProvider::Instance().SetHighestRange(static_cast<int32_t>(value.Number()));
    });
}

void ParentsPage::AddVolume(SettingsHelper& settings) {
    auto* slider = settings.AddControl<SettingsSlider>();
    if (!slider) return;
    slider->Label = Tr("Sound volume");
    slider->Min = 0;
    slider->Max = 1;
    slider->InitValue(ParentsOptions::Instance().SoundVolume());
    // Saved first, then applied, because ApplySoundVolume reads the stored value. The parent hears
    // the new level while still moving the slider.
    slider->OnChange.Add([](float volume) {
        ParentsOptions::Instance().SetSoundVolume(volume);
        ParentsOptions::Instance().ApplySoundVolume();
    });
}

void ParentsPage::AddSpokenTasks(SettingsHelper& settings) {
    auto* box = settings.AddControl<SettingsCheckbox>();
    if (!box) return;
    box->Label = Tr("Read the tasks aloud");
    box->InitValue(ParentsOptions::Instance().SpokenTasks());
    // Only saves the choice; nothing that is already being spoken is touched here.
    box->OnChange.Add([](bool spoken) { ParentsOptions::Instance().SetSpokenTasks(spoken); });
}

void ParentsPage::AddLanguage(SettingsHelper& settings) {
    auto* group = settings.AddControl<SettingsRadioButtonGroup>();
    if (!group) return;
    const std::vector<GameLanguage> languages = RegisterLanguages();
    const std::string stored = LanguageSwitch::Chosen();
    // If the chosen code is not in the list, the first language is shown as selected; nothing is
    // stored by that.
    std::int64_t chosen = 0;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        group->RadiobuttonsLabels[static_cast<std::int64_t>(i)] = languages[i].caption;
        if (languages[i].code == stored) chosen = static_cast<std::int64_t>(i);
    }
    group->Title = Tr("Language");
    group->InitValue(EnumValue(typeid(LanguageChoice), chosen));
    // The list is captured by copy: the local vector is gone when this function returns, while the
    // handler lives on with the group.
    group->OnChange.Add([languages](const EnumValue& value) {
        const auto i = static_cast<std::size_t>(value.Number());
        if (i < languages.size()) LanguageSwitch::Choose(languages[i].code);
    });
}

void ParentsPage::AddPractiseMissed(SettingsHelper& settings) {
    auto* box = settings.AddControl<SettingsCheckbox>();
    if (!box) return;
    box->Label = Tr("Practise what was missed");
    box->InitValue(OptionsProvider::Instance().PractiseMissed());
    box->OnChange.Add([](bool on) { OptionsProvider::Instance().SetPractiseMissed(on); });
}

void ParentsPage::AddReport(SettingsHelper& settings) {
    // As with the children's row, no report page means no row.
    if (!ReportPage) return;
    if (auto* row = settings.AddControl<SettingsRedirect>()) {
        row->Label = Tr("Progress report");
        row->TargetPanel = ReportPage;
    }
}

void ParentsPage::AddBack(SettingsHelper& settings) {
    auto* row = settings.AddControl<SettingsButtonSimple>();
    if (!row) return;
    // Here Label is a pointer to a widget that may be missing, unlike the text captions of the
    // other rows, so it is checked and captioned through Localized.
    if (row->Label) {
        Localized::Caption(*row->Label, Tr("Back"));
    }
    if (row->UiButtonSimple)
        row->UiButtonSimple->Click.Add([](UIButtonSimpleBase&) {
            // The controller is looked up at the click, not while the page is built, so it may be
            // set later than this row; with none set the click does nothing.
            if (auto& controller = EntryPointBase::NavigationController) controller->GoBack();
        });
}

}  // namespace ss
