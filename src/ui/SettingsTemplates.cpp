/*
 * Each Build function fills an empty root node with the sprites, boxes, labels and components of
 * one kind of row, and the accessors wrap these functions in templates that are made once and
 * shared. AddSettingsFrame builds the page around them: a backing panel that can be dragged, a
 * scroll view with its list, and a helper that is given the templates before it wakes. Positions
 * are measured from the centre of the parent node, so a row reaches from -400 to 400.
 */
#include "ui/SettingsTemplates.h"

#include <string>

#include "platform/assets/ObjectTemplate.h"
#include "platform/core/Node.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/DragScrollView.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/Stretch.h"
#include "platform/widgets/Toggle.h"
#include "shell/UIButtonSimple.h"
#include "ui/KitArt.h"
#include "ui/SettingsButtonSimple.h"
#include "ui/SettingsCheckbox.h"
#include "ui/SettingsHelper.h"
#include "ui/SettingsRadioButtonGroup.h"
#include "ui/SettingsRedirect.h"
#include "ui/SettingsSlider.h"
#include "ui/SettingsTitle.h"
#include "ui/UIList.h"
#include "ui/UiArt.h"
#include "ui/WidgetKit.h"

namespace ss {
namespace {

constexpr Color kInk = WidgetKit::Ink;
constexpr float kW = SettingsTemplates::RowWidth;
// -800 / 2 + 40 = -360, which leaves a margin of 40 at the row's left edge.
constexpr float kLabelLeft = -kW / 2 + 40;

SpriteWidget& Sliced(Node& node, const std::string& name, Vec2 size, int depth) {
    SpriteWidget& s = WidgetKit::Sprite(node, KitArt::KitAtlas(), name, depth);
    s.SetType(SpriteWidget::Type::Sliced);
    s.SetSize(size);
    return s;
}

/// A caption: left-aligned from `at` when `left`, else centred on it; shrinks to `width` when longer.
Label& Text(Node& parent, Vec2 at, int size, bool bold, bool left, float width) {
    Node& node = WidgetKit::Child(parent, "Label", at);
    Label& l = node.AddComponent<Label>();
    l.SetFont(bold ? WidgetKit::BoldFont : WidgetKit::RegularFont);
    l.SetFontSize(size);
    l.SetColor(kInk);
    l.SetMultiLine(false);
    l.SetOverflow(Label::Overflow::ShrinkContent);
    // The height follows the font size: 34 gives a box 47.6 high. The overflow mode set above
    // shrinks longer text to fit this box.
    l.SetSize({width, static_cast<float>(size) * 1.4f});
    l.SetPivot(left ? Pivot::Left : Pivot::Center);
    l.SetAlignment(left ? Label::Alignment::Left : Label::Alignment::Center);
    // Above the sprites of the rows, which use depths 1 to 5.
    l.SetDepth(6);
    return l;
}

// These sizes also drive the layout: a radio group adds up the box heights of its children to find
// its own height.
BoxCollider& Box(Node& node, Vec2 size) {
    BoxCollider& box = node.AddComponent<BoxCollider>();
    box.size = {size.x, size.y, 0};
    return box;
}

// The toggle and the box sit on the root, so the whole row takes the tap. The "on" picture lies
// one depth above the "off" one and covers it while active. The caption runs from -360 to 200,
// clear of the switch centred at 310.
void BuildCheckbox(Node& root) {
    Sliced(root, "row", {kW, 96}, 2);
    Box(root, {kW, 96});
    Toggle& toggle = root.AddComponent<Toggle>();
    Node& off = WidgetKit::Child(root, "Switch", {kW / 2 - 90, 0});
    WidgetKit::Sprite(off, UiArt::UiAtlas(), "toggle_off", 4);
    Node& on = WidgetKit::Child(off, "On", {0, 0});
    toggle.activeWidget = Handle<Widget>(WidgetKit::Sprite(on, UiArt::UiAtlas(), "toggle_on", 5));
    Text(root, {kLabelLeft, 0}, 34, false, true, kW - 240);
    root.AddComponent<SettingsCheckbox>();
}

void BuildSlider(Node& root) {
    Sliced(root, "row", {kW, 132}, 2);
    Box(root, {kW, 132});
    Text(root, {kLabelLeft, 30}, 34, false, true, kW - 80);
    constexpr float trackWidth = kW - 120;
    Node& track = WidgetKit::Child(root, "Track", {0, -26});
    Sliced(track, "slider_track", {trackWidth, 24}, 3);
    // Taller than the 24 high track so that it is easier to hit. Around y = -26 it reaches from
    // -58 to 6, just below the caption, which starts at 30 - 23.8 = 6.2.
    Box(track, {trackWidth, 64});
    Node& fill = WidgetKit::Child(track, "Fill", {-trackWidth / 2, 0});
    SpriteWidget& fillSprite = Sliced(fill, "slider_fill", {trackWidth, 24}, 4);
    // The track is 680 wide, so 340 is its right end, the position for a full slider.
    // SettingsSlider sets the real position when it starts.
    Node& thumb = WidgetKit::Child(track, "Thumb", {trackWidth / 2, 0});
    WidgetKit::Sprite(thumb, KitArt::KitAtlas(), "slider_thumb", 5);
    Slider& slider = track.AddComponent<Slider>();
    slider.foreground = Handle<Widget>(fillSprite);
    // The same 680 the fill was built with; the two have to change together.
    slider.fullSize = trackWidth;
    slider.thumb = Handle<Node>(thumb);
    root.AddComponent<SettingsSlider>();
}

void BuildTitle(Node& root) {
    // An undrawn widget the size of the row: the list's scroll bounds then match the row's box.
    root.AddComponent<Widget>().SetSize({kW, 90});
    Box(root, {kW, 90});
    Text(root, {0, 0}, 46, true, false, kW - 40).SetEffect(Label::Effect::Outline, Color::White(), {2, 2});
    root.AddComponent<SettingsTitle>();
}

// No button is built here: SettingsRedirect adds one to this root, next to the box, when it
// starts. The caption ends at -360 + 620 = 260, short of the arrow centred at 330.
void BuildRedirect(Node& root) {
    Sliced(root, "row", {kW, 96}, 2);
    Box(root, {kW, 96});
    Text(root, {kLabelLeft, 0}, 34, false, true, kW - 180);
    Node& arrow = WidgetKit::Child(root, "Arrow", {kW / 2 - 70, 0});
    WidgetKit::Sprite(arrow, KitArt::KitAtlas(), "arrow_next", 4);
    root.AddComponent<SettingsRedirect>();
}

void BuildRadioButton(Node& root) {
    Box(root, {kW, 80});
    // The group finds this child by its name to give the first and last rows their own end pieces,
    // so the name and the sprite on it have to stay.
    Node& background = WidgetKit::Child(root, "Background", {0, 0});
    Sliced(background, "RadiobuttonMiddleBackground", {kW, 80}, 2);
    Node& dot = WidgetKit::Child(root, "Dot", {-kW / 2 + 60, 0});
    WidgetKit::Sprite(dot, KitArt::KitAtlas(), "radio_off", 4);
    Node& on = WidgetKit::Child(dot, "On", {0, 0});
    Toggle& toggle = root.AddComponent<Toggle>();
    toggle.activeWidget = Handle<Widget>(WidgetKit::Sprite(on, KitArt::KitAtlas(), "radio_on", 5));
    // The group switches off every row but the chosen one.
    toggle.Set(true, false);
    Text(root, {-kW / 2 + 110, 0}, 32, false, true, kW - 150);
}

void BuildRadioButtonsGroup(Node& root) {
    // The group's own sprite: an invisible backing the group sizes to its rows.
    SpriteWidget& back = Sliced(root, "row", {kW, 100}, 1);
    back.SetAlpha(0);
    // The box gives the group its place in the list; touches go to the rows above it.
    Box(root, {kW, 100}).SetEnabled(false);
    Node& content = WidgetKit::Child(root, "Content", {0, 0});
    UIList& list = content.AddComponent<UIList>();
    // The title is built with the template and the rows are added later, so it is child 0 of the
    // list and the radio rows count from 1.
    Node& title = WidgetKit::Child(content, "Title", {0, 0});
    Box(title, {kW, 70});
    Text(title, {kLabelLeft - 20, 0}, 34, true, true, kW - 40);
    SettingsRadioButtonGroup& group = root.AddComponent<SettingsRadioButtonGroup>();
    // The group keeps a bare pointer, which stays valid because the template is a function static.
    group.RadioButtonTemplate = &SettingsTemplates::RadioButton();
    group.ContentList = Handle<UIList>(list);
}

// The outer box is the row's place in the list, and the inner one covers the visible face. The
// face is 600 wide and 92 high in a row of 110, which leaves 9 above and below it; its caption
// gets 540, or 30 free on either side.
void BuildButtonSimple(Node& root) {
    Box(root, {kW, 110});
    Node& button = WidgetKit::Child(root, "Button", {0, 0});
    SpriteWidget& face = Sliced(button, "row", {kW - 200, 92}, 3);
    face.SetColor(Color::Hex(0xFFD43B));
    Box(button, {kW - 200, 92});
    Label& label = Text(button, {0, 0}, 34, true, false, kW - 260);
    SettingsButtonSimple& row = root.AddComponent<SettingsButtonSimple>();
    row.Label = Handle<Label>(label);
    row.UiButtonSimple = Handle<UIButtonSimple>(button.AddComponent<UIButtonSimple>());
}

}  // namespace

// Made on the first call and then shared, as in the accessors below, so the pointers that helpers
// keep to it remain good.
const ObjectTemplate& SettingsTemplates::Checkbox() {
    static const ObjectTemplate t("Checkbox", BuildCheckbox);
    return t;
}
const ObjectTemplate& SettingsTemplates::Slider() {
    static const ObjectTemplate t("Slider", BuildSlider);
    return t;
}
const ObjectTemplate& SettingsTemplates::Title() {
    static const ObjectTemplate t("Title", BuildTitle);
    return t;
}
const ObjectTemplate& SettingsTemplates::Redirect() {
    static const ObjectTemplate t("Redirect", BuildRedirect);
    return t;
}
// The name passed here ends up in the node names of the page, such as "2.RadioGroup", and differs
// from the accessor's name.
const ObjectTemplate& SettingsTemplates::RadioButtonsGroup() {
    static const ObjectTemplate t("RadioGroup", BuildRadioButtonsGroup);
    return t;
}
const ObjectTemplate& SettingsTemplates::RadioButton() {
    static const ObjectTemplate t("RadioButton", BuildRadioButton);
    return t;
}
const ObjectTemplate& SettingsTemplates::ButtonSimple() {
    static const ObjectTemplate t("Button", BuildButtonSimple);
    return t;
}

SettingsHelper& SettingsTemplates::AddSettingsFrame(Node& page, Vec2 size, int depth) {
    Node& background = WidgetKit::Child(page, "Background", {0, 0});
    SpriteWidget& panel = Sliced(background, "row", size, 1);
    panel.SetAlpha(0.85f);
    // As tall as the screen whatever its shape, like the list it frames.
    Stretch& tall = background.AddComponent<Stretch>();
    tall.style = Stretch::Style::Vertical;
    tall.relativeSize = {1, 0.98f};
    // The stretch changes the panel's height, and the box has to follow it so that a drag is
    // caught over the whole panel.
    Box(background, size).autoResizeToWidget = true;
    background.AddComponent<DragScrollView>();

    Node& settings = WidgetKit::Child(page, "Settings", {0, 0});
    // Staged inactive: the helper registers its templates when it wakes, so its fields come first.
    settings.SetActive(false);
    settings.AddComponent<Panel>().SetDepth(depth);
    ScrollView& scroll = settings.AddComponent<ScrollView>();
    scroll.movement = ScrollView::Movement::Vertical;
    Node& list = WidgetKit::Child(settings, "List", {0, 0});
    list.AddComponent<UIList>();
    // The same node goes to the helper as SettingsList below, so the controls it adds are the ones
    // that scroll.
    scroll.content = Handle<Node>(list);

    SettingsHelper& helper = settings.AddComponent<SettingsHelper>();
    helper.SettingsList = Handle<Node>(list);
    helper.ScrollView = Handle<ScrollView>(scroll);
    helper.Background = Handle<SpriteWidget>(panel);
    helper.CheckboxTemplate = &Checkbox();
    helper.SliderTemplate = &Slider();
    helper.TitleTemplate = &Title();
    helper.RedirectTemplate = &Redirect();
    helper.RadioButtonsGroupTemplate = &RadioButtonsGroup();
    helper.ButtonSimpleTemplate = &ButtonSimple();
    // Waking the helper runs its OnCreate, so a template assigned after this line would come too
    // late for it.
    settings.SetActive(true);
    return helper;
}

}  // namespace ss
