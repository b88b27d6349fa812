/*
 * Fills a settings page with sample rows and reports their changes in one status label. Awake asks
 * the helper for one control after another and gives each its caption and, where it has them, a
 * start value and a handler. The handlers all end in Report, which hands the text to
 * GalleryKit::Show. A control that the helper does not return is skipped and the rest are still
 * added.
 */
#include "gallery/SettingsDemo.h"

#include "gallery/GalleryKit.h"
#include "platform/reflect/EnumTable.h"
#include "platform/widgets/Label.h"
#include "shell/UIButtonSimple.h"
#include "ui/SettingsButtonSimple.h"
#include "ui/SettingsCheckbox.h"
#include "ui/SettingsHelper.h"
#include "ui/SettingsRadioButtonGroup.h"
#include "ui/SettingsRedirect.h"
#include "ui/SettingsSlider.h"
#include "ui/SettingsTitle.h"

namespace ss {

namespace {

/// The three levels the gallery's radio group offers (a members table, no captions).
enum class Level : std::int32_t { Easy = 0, Medium = 1, Hard = 2 };

}  // namespace

void SettingsDemo::RegisterType() {
    // The radio group's handler reports a choice through EnumValue::Name, so these strings are the
    // names meant for the status line, as in "Radio group: Hard".
    EnumTable::Register<Level>("Level",
                               {{Level::Easy, "Easy"}, {Level::Medium, "Medium"}, {Level::Hard, "Hard"}});
}

void SettingsDemo::Awake() {
    SettingsHelper* settings = helper.Get();
    if (!settings) return;
    // The handlers keep this handle by value and test it on each event, so a change that arrives
    // after the demo is gone does nothing instead of using a dangling `this`.
    const Handle<SettingsDemo> self(*this);
    if (auto* title = settings->AddControl<SettingsTitle>()) title->Label = "Every settings control";
    if (auto* slider = settings->AddControl<SettingsSlider>()) {
        slider->Label = "Slider from 0 to 10, started at 15";
        slider->Min = 0;
        slider->Max = 10;
        // Min and Max are in place before the start value, and 15 lies above Max, as the caption
        // says. The handler is added only afterwards, so it is not yet there during this call.
        slider->InitValue(15);
        slider->OnChange.Add([self](float v) {
            if (self) self->Report(GalleryKit::Format("Slider: %.1f", v));
        });
    }
    if (auto* box = settings->AddControl<SettingsCheckbox>()) {
        box->Label = "Check box";
        box->InitValue(true);
        box->OnChange.Add([self](bool on) {
            if (self) self->Report(std::string("Check box: ") + (on ? "on" : "off"));
        });
    }
    if (auto* group = settings->AddControl<SettingsRadioButtonGroup>()) {
        group->Title = "Radio group (member names)";
        group->InitValue(EnumValue::Of(Level::Medium));
        group->OnChange.Add([self](const EnumValue& v) {
            if (self) self->Report("Radio group: " + v.Name());
        });
    }
    if (auto* redirect = settings->AddControl<SettingsRedirect>()) {
        redirect->Label = "Redirect: to the progress bar's page";
        redirect->TargetPanel = redirectTarget;
    }
    if (auto* button = settings->AddControl<SettingsButtonSimple>()) {
        if (button->Label) button->Label->SetText("Simple button");
        if (button->UiButtonSimple)
            button->UiButtonSimple->Click.Add([self](UIButtonSimpleBase&) {
                if (self) self->Report("Simple button tapped");
            });
    }
}

void SettingsDemo::Report(const std::string& text) {
    GalleryKit::Show(status, text);
}

}  // namespace ss
