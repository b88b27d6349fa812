/*
 * Implements four demo components that share one pattern: the page fills in their public handles,
 * a start-up method connects them to the facility on show, and a status label tells what happened
 * last. The progress and media demos work frame by frame from Update, while the settings and
 * pointer demos react to events. Handles are tested before use, so a demo with an unset label or
 * target skips that part and carries on. The small helpers at the top do the text formatting for
 * all of them.
 */
#include "gallery/UiKitDemos.h"

#include <cstdio>

#include "animation/PointerManipulationReporterBase.h"
#include "effects/NodeExtendetMethods.h"
#include "gallery/GalleryKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/reflect/EnumTable.h"
#include "platform/reflect/Reflection.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetRoot.h"
#include "shell/UIButtonSimple.h"
#include "ui/MediaPlayerBase.h"
#include "ui/ProgressBar.h"
#include "ui/SettingsButtonSimple.h"
#include "ui/SettingsCheckbox.h"
#include "ui/SettingsHelper.h"
#include "ui/SettingsRadioButtonGroup.h"
#include "ui/SettingsRedirect.h"
#include "ui/SettingsSlider.h"
#include "ui/SettingsTitle.h"

namespace ss {
namespace {

// An empty handle drops the text, so callers can report their state without checking for a label
// first.
void SetText(const Handle<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The format must consume exactly one double. Output is cut to 63 characters plus the terminator,
// which is ample for the short labels used here: "Slider: %.1f" with 3 gives "Slider: 3.0".
std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

/// The three levels the gallery's radio group offers (a members table, no captions).
enum class Level : std::int32_t { Easy = 0, Medium = 1, Hard = 2 };

const char* ActionName(PointerActionEnum action) {
    switch (action) {
        case PointerActionEnum::Down:
            return "Down";
        case PointerActionEnum::Up:
            return "Up";
        case PointerActionEnum::Move:
            return "Move";
    }
    // Reached only by a value outside the three enumerators; the cases have no default.
    return "?";
}

}  // namespace

// --- progress ---

void ProgressDemo::Start() {
    if (ProgressBar* b = bar.Get()) b->DrawProgressItems();
    Show();
}

void ProgressDemo::Update() {
    elapsed += Time::Delta();
    // A stepSeconds of zero or less makes the bar advance on every frame.
    if (elapsed < stepSeconds) return;
    // The overshoot is dropped, not carried over: a step taken at 1.25 s still waits a full 1.2 s
    // for the next one. The reset also comes before the bar check, so a missing bar is looked for
    // once per interval.
    elapsed = 0;
    ProgressBar* b = bar.Get();
    if (!b) return;
    // A bar of 5 items shows six states, 0 to 5, before wrapping. Testing with >= also brings the
    // step back to 0 if ItemsCount has been lowered below it.
    step = step >= b->ItemsCount ? 0 : step + 1;
    b->FillProgress(step);
    Show();
}

void ProgressDemo::Show() {
    // A missing bar is shown as "0 of 0 steps" at the start.
    const int count = bar ? bar->ItemsCount : 0;
    SetText(status, std::to_string(step) + " of " + std::to_string(count) + " steps");
}

// --- settings ---

void SettingsDemo::Awake() {
    SettingsHelper* settings = helper.Get();
    if (!settings) return;
    static const bool registered = [] {
        EnumTable::Register<Level>("Level",
                                   {{Level::Easy, "Easy"}, {Level::Medium, "Medium"}, {Level::Hard, "Hard"}});
        return true;
    }();
    (void)registered;
    // Captured by value in each handler, because the handlers stay with the controls after Awake
    // returns and must be able to find out that this component has gone.
    const Handle<SettingsDemo> self(*this);
    if (auto* title = settings->AddControl<SettingsTitle>()) title->Label = "Every settings control";
    if (auto* slider = settings->AddControl<SettingsSlider>()) {
        slider->Label = "Slider from 0 to 10, started at 15";
        slider->Min = 0;
        slider->Max = 10;
        // Min and Max are set first, and the handler is attached last so that this initial value
        // is not reported as a change.
        slider->InitValue(15);
        slider->OnChange.Add([self](float v) {
            if (self) self->Report(Format("Slider: %.1f", v));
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
        // The target is copied here once; assigning redirectTarget after Awake does not change the
        // row.
        redirect->TargetPanel = redirectTarget;
    }
    if (auto* button = settings->AddControl<SettingsButtonSimple>()) {
        if (button->Label) button->Label->SetText("Simple button");
        // The label and the button part are checked separately, so a control without a caption can
        // still report taps.
        if (button->UiButtonSimple)
            button->UiButtonSimple->Click.Add([self](UIButtonSimpleBase&) {
                if (self) self->Report("Simple button tapped");
            });
    }
}

void SettingsDemo::Report(const std::string& text) {
    SetText(status, text);
}

// --- media player ---

MediaDemo::MediaDemo() {
    // Registers the type on the first construction only. The three fields have a getter and a null
    // setter, and the getters answer 0 or false until Awake has made the player.
    static const bool registered = [] {
        Reflection::Register<MediaDemo>("MediaDemo")
            .Field<int>(
                "lines",
                [](const MediaDemo& d) {
                    return d.player ? static_cast<int>(d.player->SoundLines().size()) : 0;
                },
                nullptr)
            .Field<bool>(
                "muted", [](const MediaDemo& d) { return d.player && d.player->IsMuted(); }, nullptr)
            .Field<int>(
                "sources",
                [](const MediaDemo& d) {
                    return d.player ? static_cast<int>(d.player->NameSoundMap.size()) : 0;
                },
                nullptr);
        return true;
    }();
    (void)registered;
}

// Defined here because the header only forward-declares MediaPlayerBase, and destroying the
// unique_ptr needs the complete type.
MediaDemo::~MediaDemo() = default;

void MediaDemo::Awake() {
    player = std::make_unique<MediaPlayerBase>(GetNode(), "Sounds/");
    player->OffsetTime = std::chrono::milliseconds(300);
}

void MediaDemo::PlayLine() {
    // Keeps the returned line so that StopLine can name it. Playing again replaces the stored
    // pointer, so StopLine then refers to the latest line.
    if (player) line = player->PlaySoundsLine(sounds);
}

void MediaDemo::StopLine() {
    if (player && line) player->StopSoundsLine(line);
}

void MediaDemo::ToggleMute() {
    // IsMuted is overloaded: without an argument it reads the state, with one it sets it.
    if (player) player->IsMuted(!player->IsMuted());
}

void MediaDemo::ClearPlayer() {
    if (player) player->Clear();
}

void MediaDemo::Update() {
    if (!player) return;
    // Lamps and sounds are paired by index; the loop ends with the shorter list, so extra entries
    // on either side are ignored.
    for (std::size_t i = 0; i < sounds.size() && i < lamps.size(); ++i) {
        // Uses find because indexing the map would add an entry for a sound not yet loaded and
        // change the source count shown below. A lamp lights only once playback has moved past
        // zero, not merely when the source says it is playing.
        auto it = player->NameSoundMap.find(sounds[i]);
        const bool playing = it != player->NameSoundMap.end() && it->second && it->second->IsPlaying() &&
                             it->second->PlaybackTime() > 0;
        if (Widget* lamp = lamps[i].Get())
            lamp->SetColor(playing ? GalleryKit::Green() : Color::Hex(0xC9D1DC));
    }
    SetText(status, std::string(player->IsMuted() ? "Muted" : "Sound on") + ", " +
                        std::to_string(player->SoundLines().size()) + " line(s) kept, " +
                        std::to_string(player->NameSoundMap.size()) + " source(s)");
}

// --- pointer reporter ---

void PointerDemo::Start() {
    if (reporter) reporter->Manipulated.Add(this, &PointerDemo::OnManipulated);
}

void PointerDemo::OnManipulated(PointerManipulationReporterBase&, const std::vector<Pointer>& pointers) {
    ++reports;
    if (pointers.empty()) ++emptyReports;
    Node* parent = markers.Get();
    if (!parent) return;
    // Old markers go first, otherwise every report would leave another set behind. An empty report
    // therefore clears the area.
    NodeExtendetMethods::RemoveAllChild(*parent);
    const WidgetRoot* root = WidgetRoot::Of(*parent);
    std::string text = pointers.empty() ? "Empty report: the last pointer has gone" : "";
    for (const Pointer& p : pointers) {
        // Separates entries without a leading gap, as in "Down id 1 dx 0 dy 0   Move id 2 dx 5 dy
        // -3".
        if (!text.empty()) text += "   ";
        text += std::string(ActionName(p.Action)) + " id " + std::to_string(p.Id) +
                Format(" dx %.0f", p.Delta.x) + Format(" dy %.0f", p.Delta.y);
        if (!root) continue;
        // Screen position to world through the widget root, then into the markers node's own
        // space, since the box is created as its child. This keeps markers under the pointer when
        // the area is moved or scaled.
        const Vec3 local =
            parent->GetTransform().InverseTransformPoint(root->ScreenToWorld({p.Position.x, p.Position.y}));
        const Color colour = p.Action == PointerActionEnum::Down ? GalleryKit::Green()
                             : p.Action == PointerActionEnum::Up ? GalleryKit::Red()
                                                                 : GalleryKit::Yellow();
        GalleryKit::Box(*parent, "Pointer " + std::to_string(p.Id), {local.x, local.y}, {44, 44}, colour, 8);
    }
    SetText(status, text);
}

}  // namespace ss
