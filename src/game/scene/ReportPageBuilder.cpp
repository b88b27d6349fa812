#include "game/scene/ReportPageBuilder.h"

// Index: pieces; the three windows of bars; the missed tasks and the advice; buttons and the question.

#include <array>
#include <string>

#include "game/Localized.h"
#include "game/ReportPage.h"
#include "game/scene/SceneKit.h"
#include "platform/core/Node.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/Toggle.h"
#include "shell/PageBase.h"
#include "tasks/AnswerReport.h"
#include "tasks/ChildProfiles.h"
#include "tasks/ProblemForms.h"

namespace ss {
namespace {

constexpr Color kDim = Color::Hex(0x1B2440, 0.55f);
constexpr Color kTrack = Color::Hex(0xD6F0FF);
constexpr Color kRightFill = Color::Hex(0x4CC36B);
constexpr Color kWrongFill = Color::Hex(0xFF5964);
// Units from a button's centre down to its caption. The page's own buttons use 10 less: from y
// -278 their captions land on -340, inside the frame, whose lower edge is at -8 - 365 = -373.
constexpr float kCaptionBelow = 72;
constexpr int kCaptionSize = 28;

// Columns of the three windows, and the rows of the six forms inside each.
constexpr std::array<float, ReportPage::Windows> kColumnX = {-324, 0, 324};
constexpr float kHeaderY = 268;
constexpr float kFirstRowY = 222;
constexpr float kRowPitch = 40;
constexpr float kBarHeight = 24;
// The smallest text of the page, in local units: 14 pixels high on a portrait 768 x 1024 screen, where the
// page is shown at three quarters of its size.
constexpr int kSmallTextSize = 19;

// --- pieces ---

SpriteWidget& Rect(Node& parent, const std::string& name, Vec2 at, Vec2 size, Color colour, int depth) {
    SpriteWidget& w = SceneKit::Sliced(parent, name, SceneKit::UiAtlas(), "backdrop", at, size, depth);
    w.SetColor(colour);
    return w;
}

// Text makes a centred label; the alignment and the pivot are both changed so that a longer text
// grows to the right and its start stays in place.
Label& LeftText(Node& parent, const std::string& name, const std::string& text, int size, Color colour,
                Vec2 at, int depth) {
    Label& l = SceneKit::Text(parent, name, text, size, colour, at, depth);
    l.SetAlignment(Label::Alignment::Left);
    l.SetPivot(Pivot::Left);
    return l;
}

/// A label that wraps within `box` (local units) and prints smaller where its words need it: captions that
/// run long in some languages keep to their place.
Label& Fit(Label& label, Vec2 box) {
    label.SetOverflow(Label::Overflow::ShrinkContent);
    label.SetSize(box);
    return label;
}

// --- the three windows of bars ---

void BuildWindow(Node& body, ReportPage& page, int w) {
    Node& column = SceneKit::Child(body, "Window" + std::to_string(w), {kColumnX[static_cast<size_t>(w)], 0});
    Rect(column, "Card", {0, 143}, {316, 294}, Color::White(), 2);
    Label& header =
        Fit(SceneKit::Text(column, "Header", "", 26, SceneKit::Deep, {0, kHeaderY}, 4), {296, 40});
    page.headers[static_cast<size_t>(w)] = Handle<Label>(header);
    for (int f = 0; f < ReportPage::Forms; ++f) {
        const float y = kFirstRowY - static_cast<float>(f) * kRowPitch;
        Node& row = SceneKit::Child(column, "Row" + std::to_string(f), {0, y});
        Captions::Same(LeftText(row, "Form",
                                AnswerReport::FormShape(kProblemForms[static_cast<size_t>(f)].form),
                                kSmallTextSize, SceneKit::Ink, {-150, 0}, 4));
        // The bar's track, then the right part (green) and the wrong part (red) laid end to end from its
        // left.
        Node& bar = SceneKit::Child(row, "Bar", {-14, 0});
        Rect(bar, "Track", {0, 0}, {ReportPage::BarLength + 6, kBarHeight + 6}, kTrack, 3);
        SpriteWidget& right =
            Rect(bar, "Right", {-ReportPage::BarLength / 2, 0}, {1, kBarHeight}, kRightFill, 4);
        right.SetPivot(Pivot::Left);
        SpriteWidget& wrong =
            Rect(bar, "Wrong", {-ReportPage::BarLength / 2, 0}, {1, kBarHeight}, kWrongFill, 4);
        wrong.SetPivot(Pivot::Left);
        right.GetNode().SetActive(false);
        wrong.GetNode().SetActive(false);
        Label& figures = LeftText(row, "Figures", "", kSmallTextSize, SceneKit::Ink, {48, 0}, 4);
        ReportPage::Row& slots = page.rows[static_cast<size_t>(w)][static_cast<size_t>(f)];
        slots.right = Handle<SpriteWidget>(right);
        slots.wrong = Handle<SpriteWidget>(wrong);
        slots.figures = Handle<Label>(figures);
    }
}

// --- the missed tasks and the advice ---

void BuildLines(Node& body, ReportPage& page) {
    Localized::Caption(
        SceneKit::Text(body, "MissedTitle", Tr("Most often wrong"), 26, SceneKit::Red, {0, -26}, 4));
    for (int i = 0; i < AnswerReport::MissedShown; ++i) {
        const float x = i < 5 ? -470.0f : 12.0f;
        const float y = -52.0f - static_cast<float>(i % 5) * 26.0f;
        Label& line =
            LeftText(body, "Missed" + std::to_string(i), "", kSmallTextSize, SceneKit::Ink, {x, y}, 4);
        page.missedLines.emplace_back(line);
    }
    // Narrower than the page: the two buttons below stand beside it, not on it.
    Rect(body, "AdviceCard", {0, -205}, {620, 74}, Color::Hex(0xFFE9A8), 2);
    Label& advice = Fit(SceneKit::Text(body, "Advice", "", 22, SceneKit::Ink, {0, -205}, 4), {600, 70});
    page.advice = Handle<Label>(advice);
    Label& range = SceneKit::Text(body, "RangeLine", "", 20, SceneKit::Deep, {0, -243}, 4);
    page.rangeLine = Handle<Label>(range);
}

// --- the children ---

/// A flat button with a caption, calling `operation` on the page.
Node& FlatButton(Node& parent, const std::string& name, const std::string& caption, Vec2 at, Vec2 size,
                 ReportPage& page, const std::string& operation, int depth) {
    SpriteWidget& face = Rect(parent, name, at, size, Color::Hex(0xFFE9A8), depth);
    Node& button = face.GetNode();
    BoxCollider& touch = button.AddComponent<BoxCollider>();
    touch.size = {size.x, size.y, 0};
    SceneKit::Message(button, &page, operation);
    Localized::Caption(SceneKit::Text(button, "Caption", caption, 22, SceneKit::Ink, {0, 0}, depth + 1));
    return button;
}

void BuildChildren(Node& node, ReportPage& page) {
    page.nextChild = Handle<Node>(
        FlatButton(node, "NextChild", Tr("Next child"), {360, 318}, {230, 40}, page, "NextChild", 4));
    page.allChildren = Handle<Node>(
        FlatButton(node, "AllChildren", Tr("All children"), {-360, 318}, {230, 40}, page, "ShowAll", 4));
    Node& panel = SceneKit::Child(node, "All");
    SceneKit::Blocker(panel, "Backdrop", kDim, 20);
    SceneKit::Sliced(panel, "Frame", SceneKit::UiAtlas(), "dialog", {0, 0}, {920, 560}, 21);
    Localized::Caption(SceneKit::Text(panel, "Title", Tr("This week"), 36, SceneKit::Deep, {0, 220}, 22));
    for (int i = 0; i < ChildProfiles::MaxChildren; ++i) {
        Label& line = LeftText(panel, "Child" + std::to_string(i), "", 26, SceneKit::Ink,
                               {-410, 160 - static_cast<float>(i) * 40}, 22);
        page.allLines.emplace_back(line);
    }
    Node& close =
        SceneKit::Button(panel, "Close", SceneKit::UiAtlas(), "btn_back", {0, -210}, 22, &page, "HideAll");
    close.GetTransform().SetLocalScale({0.7f, 0.7f, 1});
    panel.SetActive(false);
    page.allPanel = Handle<Node>(panel);
}

// --- buttons and the question ---

void BuildButtons(Node& body, ReportPage& page) {
    Atlas* ui = SceneKit::UiAtlas();
    // High enough that their captions stay on the frame, inside its rim.
    Node& back = SceneKit::Button(body, "Back", ui, "btn_back", {-360, -258}, 4, &page, "Close");
    Fit(Localized::Caption(SceneKit::Caption(back, Tr("Back"), kCaptionBelow - 16, kCaptionSize)), {200, 40});
    Node& clear = SceneKit::Button(body, "Clear", ui, "btn_no", {360, -258}, 4, &page, "AskClear");
    Fit(Localized::Caption(SceneKit::Caption(clear, Tr("Clear history"), kCaptionBelow - 16, kCaptionSize)),
        {200, 40});

    // The check box: the off picture, the on picture above it, the caption beside; the whole row is touched.
    SpriteWidget& off = SceneKit::Sprite(body, "Practise", ui, "toggle_off", {-200, -285}, 4);
    SpriteWidget& on = SceneKit::Sprite(off.GetNode(), "On", ui, "toggle_on", {0, 0}, 5);
    Node& box = off.GetNode();
    Toggle& toggle = box.AddComponent<Toggle>();
    toggle.activeWidget = Handle<Widget>(on);
    Localized::Caption(
        LeftText(box, "Caption", Tr("Practise what was missed"), 26, SceneKit::Ink, {50, 0}, 6));
    BoxCollider& touch = box.AddComponent<BoxCollider>();
    touch.size = {420, 70, 0};
    touch.center = {170, 0, 0};
    toggle.AddChangeCallback(page, "OnPractiseChanged");
    page.practise = Handle<Toggle>(toggle);
}

void BuildQuestion(Node& parent, ReportPage& page) {
    Node& question = SceneKit::Child(parent, "Question");
    SceneKit::Blocker(question, "Backdrop", kDim, 10);
    SceneKit::Sliced(question, "Frame", SceneKit::UiAtlas(), "dialog", {0, 0}, {600, 330}, 11);
    Localized::Caption(SceneKit::Text(question, "Text", Tr("Delete every stored answer?\nThe stars stay."),
                                      36, SceneKit::Ink, {0, 60}, 12));
    Atlas* ui = SceneKit::UiAtlas();
    Node& yes = SceneKit::Button(question, "Yes", ui, "btn_yes", {-90, -58}, 12, &page, "ConfirmClear");
    Localized::Caption(SceneKit::Caption(yes, Tr("Delete"), kCaptionBelow, kCaptionSize)).SetDepth(13);
    Node& no = SceneKit::Button(question, "No", ui, "btn_no", {90, -58}, 12, &page, "CancelClear");
    Localized::Caption(SceneKit::Caption(no, Tr("Keep"), kCaptionBelow, kCaptionSize)).SetDepth(13);
    question.SetActive(false);
    page.question = Handle<Node>(question);
}

}  // namespace

ReportPage& ReportPageBuilder::Build(Node& app, int depth) {
    Node& node = SceneKit::Layer(app, "ReportPage", depth).GetNode();
    node.AddComponent<PageBase>();
    SceneKit::Blocker(node, "Backdrop", kDim, 0);
    SceneKit::Sliced(node, "Frame", SceneKit::UiAtlas(), "dialog", {0, -8}, {1000, 730}, 1);
    Atlas* ui = SceneKit::UiAtlas();
    SceneKit::Sprite(node, "Ribbon", ui, "dialog_title", {0, 352}, 2);
    Localized::Caption(SceneKit::Text(node, "Title", Tr("How it went"), 36, Color::White(), {0, 356}, 3))
        .SetEffect(Label::Effect::Outline, SceneKit::Red, {2, 2});
    // Whose report it is, when several children share the device: a name, the same in every language.
    Label& child = Captions::Same(SceneKit::Text(node, "Child", "", 24, SceneKit::Deep, {0, 313}, 5));

    ReportPage& page = node.AddComponent<ReportPage>();
    page.childName = Handle<Label>(child);
    for (int w = 0; w < ReportPage::Windows; ++w) BuildWindow(node, page, w);
    BuildLines(node, page);
    BuildButtons(node, page);
    BuildChildren(node, page);
    BuildQuestion(node, page);
    return page;
}

}  // namespace ss
