/*
 * Builds the game's five dialogs as node trees under a parent and hands back the components that
 * run them; `All` gets them from four builders, using `Message` twice. Each builder first has
 * `Frame` make an inactive node with backdrop, picture and pop-in tween, then adds the component
 * that runs the dialog, then the widgets, whose handles go into that component's fields. Buttons
 * name their operation as text, so the component must exist before its buttons and must answer to
 * exactly those names. No dialog is shown here, and the message and question texts start empty.
 */
#include "game/scene/DialogBuilders.h"

#include <array>
#include <string>

#include "game/ChildLock.h"
#include "game/ChoseProblemTypes.h"
#include "game/LevelSettings.h"
#include "game/Localized.h"
#include "game/MessageDialog.h"
#include "game/scene/SceneKit.h"
#include "platform/core/Node.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/TweenScale.h"
#include "tasks/ProblemForms.h"

namespace ss {
namespace {

// Captions under the dialog buttons: large enough to read at a glance.
constexpr float kCaptionBelow = 72;
constexpr int kCaptionSize = 32;

// Shared by the three range toggles; the problem form toggles are given no group here.
constexpr int kRangeGroup = 1;
constexpr Color kDim = Color::Hex(0x1B2440, 0.55f);

/// The dialog's node (inactive) with its backdrop, frame and title ribbon. Content goes on `Body`.
Node& Frame(Node& parent, const char* name, const std::string& title, Vec2 size) {
    Node& dialog = SceneKit::Child(parent, name);
    dialog.SetActive(false);
    // Depths stack from here: backdrop 0, frame 1, ribbon 2, title 3. The builders add their
    // content straight to the returned node, at 4 and above.
    SceneKit::Blocker(dialog, "Backdrop", kDim, 0);
    Atlas* ui = SceneKit::UiAtlas();
    SceneKit::Sliced(dialog, "Frame", ui, "dialog", {0, 0}, size, 1);
    // `Message` passes an empty title and so gets neither ribbon nor title label.
    if (!title.empty()) {
        // Positions count from the dialog's centre, so half the height is the frame's upper edge:
        // a height of 460 gives 230, with the ribbon at 224 and the title at 228.
        const float top = size.y / 2;
        SceneKit::Sprite(dialog, "Ribbon", ui, "dialog_title", {0, top - 6}, 2);
        Localized::Caption(SceneKit::Text(dialog, "Title", title, 36, Color::White(), {0, top - 2}, 3))
            .SetEffect(Label::Effect::Outline, SceneKit::Red, {2, 2});
    }
    // Pops in each time it is shown: the dialog's tweener (a TweenAnimator plays the one on its node).
    auto& pop = dialog.AddComponent<TweenScale>();
    pop.from = {0.85f, 0.85f, 1};
    pop.to = Vec3::One();
    pop.duration = 0.15f;
    pop.method = Tweener::Method::EaseOut;
    // Left disabled, so that building the dialog does not start the tween.
    pop.SetEnabled(false);
    return dialog;
}

/// A toggle: the off picture, the on picture above it (shown while on), a collider; `caption` beside.
Toggle& AddToggle(Node& parent, const std::string& name, Vec2 at, const std::string& caption, int captionSize,
                  Vec2 captionAt) {
    Atlas* ui = SceneKit::UiAtlas();
    SpriteWidget& base = SceneKit::Sprite(parent, name, ui, "toggle_off", at, 4);
    SpriteWidget& on = SceneKit::Sprite(base.GetNode(), "On", ui, "toggle_on", {0, 0}, 5);
    Node& n = base.GetNode();
    Toggle& toggle = n.AddComponent<Toggle>();
    toggle.activeWidget = Handle<Widget>(on);
    if (!caption.empty())
        Captions::Same(SceneKit::Text(n, "Caption", caption, captionSize, SceneKit::Ink, captionAt, 6));
    // The whole row (toggle and caption) is the touch target.
    BoxCollider& box = n.AddComponent<BoxCollider>();
    // The caption's offset widens the box on both sides: a caption at x = 135 gives a width of
    // 390, no caption offset gives 120.
    box.size = {std::abs(captionAt.x) * 2 + 120, 70, 0};
    // The two halves add up to the caption's own x, so for 135 the box is centred there and
    // reaches from -60 to 330. Both callers then replace size and centre with values that fit
    // their spacing.
    box.center = {captionAt.x / 2 + (captionAt.x != 0 ? captionAt.x / 2 : 0), 0, 0};
    return toggle;
}

/// The two buttons at the bottom of a dialog: the green one (`yes`) and the red one (`no`).
void YesNo(Node& dialog, Component& target, float bottom, const std::string& yes, const std::string& no,
           const std::string& yesCaption, const std::string& noCaption) {
    Atlas* ui = SceneKit::UiAtlas();
    // `yes` and `no` are operation names on `target`, passed as text: renaming one there without
    // changing it here still compiles.
    Node& ok = SceneKit::Button(dialog, "Yes", ui, "btn_yes", {-90, bottom}, 4, &target, yes);
    Localized::Caption(SceneKit::Caption(ok, yesCaption, kCaptionBelow, kCaptionSize));
    Node& cancel = SceneKit::Button(dialog, "No", ui, "btn_no", {90, bottom}, 4, &target, no);
    Localized::Caption(SceneKit::Caption(cancel, noCaption, kCaptionBelow, kCaptionSize));
}

}  // namespace

LevelSettings& DialogBuilders::Range(Node& parent) {
    Node& dialog = Frame(parent, "RangeDialog", Tr("Numbers up to"), {620, 460});
    LevelSettings& settings = dialog.AddComponent<LevelSettings>();
    // The three arrays run in parallel, so an entry's position ties together the settings field,
    // the node name and the number shown. Keep them in the same order.
    std::array<Handle<Toggle>*, 3> slots{&settings.uiToggle10, &settings.uiToggle15, &settings.uiToggle20};
    const std::array<const char*, 3> names{"Toggle10", "Toggle15", "Toggle20"};
    const std::array<const char*, 3> captions{"10", "15", "20"};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Centres the middle toggle: the three stand at -180, 0 and 180.
        const float x = (static_cast<float>(i) - 1) * 180;
        // The empty caption makes `AddToggle` create no label; the large number above the toggle
        // is added next instead.
        Toggle& t = AddToggle(dialog, names[i], {x, 0}, "", 0, {});
        Captions::Same(SceneKit::Text(t.GetNode(), "Caption", captions[i], 64, SceneKit::Orange, {0, 78}, 6))
            .SetEffect(Label::Effect::Outline, SceneKit::OrangeRim, {2, 2});
        BoxCollider* box = t.GetNode().GetComponent<BoxCollider>();
        // Reaches from -50 to 150 in height, which takes in the number at 78. At 150 wide and 180
        // apart, neighbouring boxes keep a gap of 30.
        box->size = {150, 200, 0};
        box->center = {0, 50, 0};
        t.group = kRangeGroup;
        *slots[i] = Handle<Toggle>(t);
    }
    YesNo(dialog, settings, -112, "Close", "CloseWithoutSave", Tr("OK"), Tr("Cancel"));
    return settings;
}

ChoseProblemTypes& DialogBuilders::Forms(Node& parent) {
    Node& dialog = Frame(parent, "FormsDialog", Tr("Problems"), {720, 600});
    ChoseProblemTypes& forms = dialog.AddComponent<ChoseProblemTypes>();
    // The examples a parent recognises; the node names are the forms' member names.
    const auto& rows = kProblemForms;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Fills two columns row by row: even indexes go left, odd ones right. The integer division
        // below gives both the same row, so index 5 lands at (70, -40).
        const float x = i % 2 == 0 ? -270.0f : 70.0f;
        const float y = 150.0f - static_cast<float>(i / 2) * 95.0f;
        Toggle& t =
            AddToggle(dialog, std::string(rows[i].name), {x, y}, std::string(rows[i].example), 40, {135, 0});
        BoxCollider* box = t.GetNode().GetComponent<BoxCollider>();
        // Narrower than the box `AddToggle` made, which would overlap the next column. This one
        // spans -55 to 265 around the toggle, so the left column ends at -5 and the right one
        // starts at 15.
        box->size = {320, 80, 0};
        box->center = {105, 0, 0};
        // Pairs the toggle with its form value, so the component does not depend on the order of
        // the table.
        forms.toggles.emplace_back(rows[i].form, Handle<Toggle>(t));
    }
    YesNo(dialog, forms, -188, "Close", "CloseWithoutSave", Tr("OK"), Tr("Cancel"));
    return forms;
}

MessageDialog& DialogBuilders::Message(Node& parent, const char* name) {
    Node& dialog = Frame(parent, name, "", {560, 340});
    MessageDialog& message = dialog.AddComponent<MessageDialog>();
    Label& text = SceneKit::Text(dialog, "Text", "", 44, SceneKit::Ink, {0, 60}, 4);
    message.uiLabel = Handle<Label>(text);
    YesNo(dialog, message, -58, "OnYesClick", "OnNoClick", Tr("Yes"), Tr("No"));
    return message;
}

ChildLock& DialogBuilders::Question(Node& parent) {
    // The question across the top; below it the answer field with its OK button on the left and a digit
    // pad of its own on the right, so that a finger or a mouse can answer as well as a keyboard.
    Node& dialog = Frame(parent, "QuestionDialog", Tr("For grown-ups"), {760, 620});
    ChildLock& lock = dialog.AddComponent<ChildLock>();
    Label& text = SceneKit::Text(dialog, "Text", "", 32, SceneKit::Ink, {0, 175}, 4);
    lock.label = Handle<Label>(text);

    SpriteWidget& box = SceneKit::Sprite(dialog, "Answer", SceneKit::GameAtlas(), "answer_box", {-190, 0}, 4);
    Node& field = box.GetNode();
    field.AddComponent<BoxCollider>().autoResizeToWidget = true;
    Label& typed = SceneKit::Text(field, "Value", "", 64, SceneKit::Orange, {0, 0}, 6);
    typed.SetEffect(Label::Effect::Outline, SceneKit::OrangeRim, {2, 2});
    TextInput& input = field.AddComponent<TextInput>();
    input.label = Handle<Label>(typed);
    input.placeholder = "?";
    input.textColor = SceneKit::Orange;
    // Two characters hold answers up to 99; a question with a larger product could not be
    // answered.
    input.characterLimit = 2;
    lock.input = Handle<TextInput>(input);

    Atlas* ui = SceneKit::UiAtlas();
    Node& ok = SceneKit::Button(dialog, "Check", ui, "btn_ok", {-190, -150}, 4, &lock, "CheckAnswer");
    Localized::Caption(SceneKit::Caption(ok, Tr("OK"), kCaptionBelow, kCaptionSize));
    // Spelled "CLose" as an operation, unlike the node's name and the other dialogs' "Close"; it
    // has to match the lock's own spelling.
    SceneKit::Button(dialog, "Close", ui, "btn_close", {340, 270}, 5, &lock, "CLose");

    // The pad: 7 8 9 / 4 5 6 / 1 2 3 / erase 0, the keypad's own keys at a smaller size.
    Node& pad = SceneKit::Child(dialog, "Pad", {170, -55});
    constexpr float kPadScale = 0.62f;
    // The scale is set on the single keys and not on the pad, so this spacing is in unscaled
    // dialog units.
    constexpr float kPadPitch = 80;
    // Values below zero are markers: -1 is the erase key, -2 an empty place.
    const std::array<std::array<int, 3>, 4> rows{{{7, 8, 9}, {4, 5, 6}, {1, 2, 3}, {-1, 0, -2}}};
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            const int digit = rows[row][column];
            // Must come before the test for erase, which takes any negative value and would put a
            // second erase key here.
            if (digit == -2) continue;
            // Centres the grid of three columns and four rows on the pad: 7 sits at (-80, 120), 0
            // at (0, -120).
            const Vec2 at{(static_cast<float>(column) - 1) * kPadPitch,
                          (1.5f - static_cast<float>(row)) * kPadPitch};
            const bool erase = digit < 0;
            // For digit 7 this gives node "Digit7", picture "key_7" and operation "Digit7", so the
            // lock needs an operation for each digit from 0 to 9 as well as "DeleteLast".
            Node& key = SceneKit::Button(pad, erase ? "Erase" : "Digit" + std::to_string(digit),
                                         SceneKit::GameAtlas(),
                                         erase ? "key_backspace" : "key_" + std::to_string(digit), at, 5,
                                         &lock, erase ? "DeleteLast" : "Digit" + std::to_string(digit));
            key.GetTransform().SetLocalScale({kPadScale, kPadScale, 1});
        }
    return lock;
}

DialogBuilders::Dialogs DialogBuilders::All(Node& parent) {
    Dialogs d;
    d.range = Handle<LevelSettings>(Range(parent));
    d.forms = Handle<ChoseProblemTypes>(Forms(parent));
    d.reset = Handle<MessageDialog>(Message(parent, "ResetDialog"));
    d.replay = Handle<MessageDialog>(Message(parent, "ReplayDialog"));
    d.question = Handle<ChildLock>(Question(parent));
    return d;
}

}  // namespace ss
