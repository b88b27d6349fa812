/*
 * Builds the whole page under `app`: frame and title, a row for each possible child, the name
 * field with its buttons, and a hidden question on top. Taps travel as method names sent to a
 * component, either the page itself or the ChildRow that knows its row's index. While building,
 * the functions store handles to the changing parts in ChildrenPage, so the page can reach them
 * without searching the tree. Fixed captions go through Localized::Caption, while children's names
 * and the typed text go through Captions::Same.
 */
#include "game/scene/ChildrenPageBuilder.h"

// Index: pieces; the rows; the name field and the buttons; the question.

#include <string>

#include "game/ChildrenPage.h"
#include "game/Localized.h"
#include "game/scene/SceneKit.h"
#include "platform/core/Node.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/TextInput.h"
#include "shell/PageBase.h"

namespace ss {
namespace {

constexpr Color kDim = Color::Hex(0x1B2440, 0.55f);
constexpr Color kButton = Color::Hex(0x8FD3FE);
constexpr Color kRemove = Color::Hex(0xFFC9CD);
constexpr float kFirstRowY = 250;
// Also the upper limit for the height of what a row holds: the buttons are 46 high and the scaled
// touch area of the picture about 51.
constexpr float kRowPitch = 58;
constexpr float kPictureScale = 0.32f;

// --- pieces ---

/// A flat button of `size` with a caption, calling `operation` on `target`.
Node& TextButton(Node& parent, const std::string& name, const std::string& caption, Vec2 at, Vec2 size,
                 Color fill, int depth, Component& target, const std::string& operation) {
    SpriteWidget& face = SceneKit::Sliced(parent, name, SceneKit::UiAtlas(), "backdrop", at, size, depth);
    face.SetColor(fill);
    Node& button = face.GetNode();
    BoxCollider& touch = button.AddComponent<BoxCollider>();
    touch.size = {size.x, size.y, 0};
    // The operation is a plain string that the compiler cannot check against the target, so
    // renaming a handler means changing the name at the caller here too.
    SceneKit::Message(button, &target, operation);
    Localized::Caption(SceneKit::Text(button, "Caption", caption, 24, SceneKit::Ink, {0, 0}, depth + 1));
    return button;
}

// --- the rows ---

void BuildRow(Node& body, ChildrenPage& page, int i) {
    // Rows go downwards from the first: row 0 is at 250, row 1 at 192, row 3 at 76.
    const float y = kFirstRowY - static_cast<float>(i) * kRowPitch;
    Node& row = SceneKit::Child(body, "Row" + std::to_string(i), {0, y});
    // The row is inactive while ChildRow gets its index and page, so anything that runs on
    // activation already finds both set.
    row.SetActive(false);
    ChildRow& buttons = row.AddComponent<ChildRow>();
    buttons.index = i;
    buttons.page = Handle<ChildrenPage>(page);
    row.SetActive(true);
    Atlas* animals = Atlas::Load("Atlases/Animals");
    // The first picture only fills the slot until the page sets the child's own, so the list of
    // pictures must not be empty.
    SpriteWidget& picture =
        SceneKit::Sprite(row, "Picture", animals, ChildProfiles::Pictures().front(), {-400, 0}, 4);
    picture.GetNode().GetTransform().SetLocalScale({kPictureScale, kPictureScale, 1});
    BoxCollider& touch = picture.GetNode().AddComponent<BoxCollider>();
    // Measured before the node's scale: 160 times 0.32 is about 51 on the page, so the touch areas
    // of neighbouring rows, 58 apart, do not overlap.
    touch.size = {160, 160, 0};
    SceneKit::Message(picture.GetNode(), &buttons, "NextPicture");
    Label& name = Captions::Same(SceneKit::Text(row, "Name", "", 30, SceneKit::Ink, {-350, 0}, 4));
    // Left alignment and left pivot together keep the start of the name at -350, whatever its
    // length.
    name.SetAlignment(Label::Alignment::Left);
    name.SetPivot(Pivot::Left);
    // Both buttons send to this row's ChildRow rather than to the page, because only it knows
    // which child is meant. They span 105 to 275 and 295 to 465, leaving a gap of 20.
    TextButton(row, "Rename", Tr("Rename"), {190, 0}, {170, 46}, kButton, 4, buttons, "Rename");
    TextButton(row, "Remove", Tr("Remove"), {380, 0}, {170, 46}, kRemove, 4, buttons, "AskRemove");
    // The index is not checked, so `rows` must have room for MaxChildren entries.
    ChildrenPage::Row& slots = page.rows[static_cast<std::size_t>(i)];
    slots.node = Handle<Node>(row);
    slots.picture = Handle<SpriteWidget>(picture);
    slots.name = Handle<Label>(name);
}

// --- the name field and the buttons ---

void BuildField(Node& body, ChildrenPage& page) {
    // Follows MaxChildren: this is where one more row would stand, lowered by 6, so a larger
    // maximum pushes the field, the add button and the message down. The buttons at the bottom
    // have fixed positions and do not move with it.
    const float y = kFirstRowY - ChildProfiles::MaxChildren * kRowPitch - 6;
    SpriteWidget& box =
        SceneKit::Sliced(body, "NameField", SceneKit::UiAtlas(), "backdrop", {-190, y}, {460, 54}, 4);
    box.SetColor(Color::White());
    Node& field = box.GetNode();
    // A typed name, or the placeholder in the page's language.
    Label& text = Captions::Same(SceneKit::Text(field, "Text", "", 30, SceneKit::Ink, {-215, 0}, 5));
    text.SetAlignment(Label::Alignment::Left);
    text.SetPivot(Pivot::Left);
    TextInput& input = field.AddComponent<TextInput>();
    input.label = Handle<Label>(text);
    input.acceptsText = true;
    // Taken from ChildProfiles so that the field and the stored names share one limit.
    input.characterLimit = static_cast<int>(ChildProfiles::MaxNameLength);
    input.placeholder = Localized::Text(Tr("Type a name"));
    input.textColor = SceneKit::Ink;
    BoxCollider& touch = field.AddComponent<BoxCollider>();
    touch.size = {460, 54, 0};
    page.nameField = Handle<TextInput>(input);
    // Shares the field's y. The field ends at 40 and this button starts at 80.
    Node& add = TextButton(body, "Add", Tr("Add a child"), {230, y}, {300, 54}, Color::Hex(0xA8E6B8), 4, page,
                           "AddChild");
    page.addButton = Handle<Node>(add);
    Label& message = SceneKit::Text(body, "Message", "", 24, SceneKit::Red, {0, y - 44}, 4);
    page.message = Handle<Label>(message);

    Atlas* ui = SceneKit::UiAtlas();
    Node& back = SceneKit::Button(body, "Back", ui, "btn_back", {-420, -285}, 4, &page, "Close");
    back.GetTransform().SetLocalScale({0.8f, 0.8f, 1});
    Localized::Caption(SceneKit::Caption(back, Tr("Back"), 58, 26));
    Node& choose = TextButton(body, "Choose", Tr("Who is playing?"), {260, -290}, {360, 60},
                              Color::Hex(0xFFE9A8), 4, page, "ChooseChild");
    // Kept, like the add button, so that the page can change the button's node later.
    page.chooseButton = Handle<Node>(choose);
}

// --- the question ---

void BuildQuestion(Node& parent, ChildrenPage& page) {
    Node& question = SceneKit::Child(parent, "Question");
    // The question uses depths 10 to 13 and the rest of the page 0 to 5, so the blocker lies over
    // every row and button while the question is open.
    SceneKit::Blocker(question, "Backdrop", kDim, 10);
    SceneKit::Sliced(question, "Frame", SceneKit::UiAtlas(), "dialog", {0, 0}, {660, 430}, 11);
    Label& text = SceneKit::Text(question, "Text", "", 32, SceneKit::Ink, {0, 95}, 12);
    page.questionText = Handle<Label>(text);
    Atlas* ui = SceneKit::UiAtlas();
    Node& yes = SceneKit::Button(question, "Yes", ui, "btn_yes", {-90, -60}, 12, &page, "ConfirmRemove");
    // One above the button at 12, so that its picture does not cover the caption.
    Localized::Caption(SceneKit::Caption(yes, Tr("Remove"), 72, 26)).SetDepth(13);
    Node& no = SceneKit::Button(question, "No", ui, "btn_no", {90, -60}, 12, &page, "CancelRemove");
    Localized::Caption(SceneKit::Caption(no, Tr("Keep"), 72, 26)).SetDepth(13);
    // Hidden only after it is complete; the page gets the handle to show it when needed.
    question.SetActive(false);
    page.question = Handle<Node>(question);
}

}  // namespace

ChildrenPage& ChildrenPageBuilder::Build(Node& app, int depth) {
    Node& node = SceneKit::Layer(app, "ChildrenPage", depth).GetNode();
    node.AddComponent<PageBase>();
    SceneKit::Blocker(node, "Backdrop", kDim, 0);
    // The top edge is at 357, half of 730 above -8, so the ribbon centred at 352 sits across it.
    SceneKit::Sliced(node, "Frame", SceneKit::UiAtlas(), "dialog", {0, -8}, {1000, 730}, 1);
    SceneKit::Sprite(node, "Ribbon", SceneKit::UiAtlas(), "dialog_title", {0, 352}, 2);
    Label& title = SceneKit::Text(node, "Title", Tr("Children"), 36, Color::White(), {0, 356}, 3);
    title.SetEffect(Label::Effect::Outline, SceneKit::Red, {2, 2});
    Localized::Caption(title);

    // Added before the rows, the field and the question, because their buttons need it as a target
    // and their handles are stored in it.
    ChildrenPage& page = node.AddComponent<ChildrenPage>();
    for (int i = 0; i < ChildProfiles::MaxChildren; ++i) BuildRow(node, page, i);
    BuildField(node, page);
    BuildQuestion(node, page);
    return page;
}

}  // namespace ss
