/*
 * Fills one row with widgets made from templates and keeps two separate tallies as it goes:
 * countInLine in characters and usedWidth in the row's units. The Can... checks and the width
 * measures look ahead without changing anything, while the Add... methods make an item, count it
 * and refuse only once the character budget is used up. New items start at the row's origin.
 * Reposition then gives them their places through the Table and closes the gaps before
 * punctuation, so it has to run after the last item is added.
 */
#include "game/OutputLine.h"

#include <algorithm>
#include <cmath>

#include "effects/NodeExtendetMethods.h"
#include "game/GameReflection.h"
#include "game/NumberLabel.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/core/Node.h"
#include "platform/core/Utf8.h"
#include "platform/render/FontCache.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/Table.h"

namespace ss {

namespace {

constexpr float kInvisibleZ = -24000;

Vec3 Scale(Vec2 size) {
    return {size.x, size.y, 1};
}

}  // namespace

OutputLine::OutputLine() = default;

void OutputLine::RegisterType() {
    Reflection::Register<OutputLine>("OutputLine")
        .Member<int>("maxInLine", &OutputLine::maxInLine)
        .Member<int>("pictureInLineSize", &OutputLine::pictureInLineSize)
        .Member<Vec2>("labelSize", &OutputLine::labelSize)
        .Member<Vec2>("iconSize", &OutputLine::iconSize)
        .Member<Vec2>("numberSize", &OutputLine::numberSize)
        .Member<int>("countInLine", &OutputLine::countInLine)
        .Member<int>("operatorFontSize", &OutputLine::operatorFontSize)
        .Method("Reposition", [](OutputLine& l) { l.Reposition(); })
        .Method("MakeVisible", [](OutputLine& l) { l.MakeVisible(); })
        .Method("MakeInvisible", [](OutputLine& l) { l.MakeInvisible(); });
}

// The spacer goes in before the row is given any words, so the first real item comes after it;
// Reposition counts on that. spriteTemplateFake must be set by then, otherwise the row begins
// without a spacer.
void OutputLine::Awake() {
    AddFakePicture();
}

// Decodes whole code points, because "…" takes three bytes in UTF-8. "?!" passes, "a." fails at
// its first letter, and an empty word is not punctuation.
bool OutputLine::IsTrailingPunctuation(std::string_view word) {
    if (word.empty()) return false;
    for (std::size_t pos = 0; pos < word.size();) {
        const utf8::Decoded d = utf8::Decode(word, pos);
        switch (d.codePoint) {
            case U'.':
            case U',':
            case U'?':
            case U'!':
            case U';':
            case U':':
            case U'\u2026':
                break;
            default:
                return false;
        }
        pos += d.length;
    }
    return true;
}

// Compares the whole word, so "-" is a sign but "-5" is not. Both the ASCII hyphen and the true
// minus U+2212 count.
bool OutputLine::IsOperator(std::string_view word) {
    return word == "+" || word == "-" || word == "=" || word == "\u2212" || word == "\u00d7" ||
           word == "\u00f7";
}

// Padding of one item, left and right together: a table padding of 3 gives 6. Without a Table it
// is 0.
float OutputLine::Padding() const {
    const Table* table = GetNode().GetComponent<Table>();
    return table ? 2 * table->padding.x : 0;
}

// The text is rounded up before it is scaled, then the padding is added: a text measuring 30.2 at
// scale 2 with padding 3 takes 31 * 2 + 6 = 68. A missing template gives 0, as no item can be made
// from it.
float OutputLine::TextWidth(const ObjectTemplate* itemTemplate, const std::string& text, Vec2 scale) const {
    if (!itemTemplate) return 0;
    const Label* label = itemTemplate->Prototype().GetComponent<Label>();
    if (!label) return Padding();
    // As a label that resizes freely: its width is the measured text's, rounded up.
    const float w =
        text.empty() ? 0 : std::ceil(FontCache::Measure(label->Font(), label->FontSize(), text).x);
    return w * std::fabs(scale.x) + Padding();
}

float OutputLine::SymbolWidth(const std::string& text) const {
    return TextWidth(labelTemplate, text, labelSize);
}

float OutputLine::NumberWidth(const std::string& text) const {
    return TextWidth(numberTemplate, text, numberSize);
}

float OutputLine::PictureWidth() const {
    if (!spriteTemplate) return 0;
    const SpriteWidget* sprite = spriteTemplate->Prototype().GetComponent<SpriteWidget>();
    return (sprite ? sprite->Width() * std::fabs(iconSize.x) : 0) + Padding();
}

// Takes the widest widget in the item, not the sum, and scales it by the item's own scale. Call it
// after the text, font size or sprite is set, or the width of the bare template is counted.
void OutputLine::Count(Node& item) {
    float w = 0;
    for (const Widget* widget : item.GetComponentsInChildren<Widget>(true))
        w = std::max(w, widget->Width() * std::fabs(item.GetTransform().LocalScale().x));
    usedWidth += w + Padding();
}

// Counts code points, not bytes, so "×" costs 1. With 7 of 10 used, a three-letter word fits and a
// four-letter one does not. The sum is made in 64 bits so that it cannot overflow.
bool OutputLine::CanSymbolInsert(std::string_view text) const {
    return static_cast<int64_t>(maxInLine) >=
           static_cast<int64_t>(countInLine) + static_cast<int64_t>(utf8::Length(text));
}

// The pattern must contain "{0}": without it find gives npos and replace throws std::out_of_range.
// Call it before countInLine grows, so that an item added after 4 characters is named "4_label".
std::string OutputLine::ItemName(std::string_view pattern) const {
    std::string name(pattern);
    name.replace(name.find("{0}"), 3, std::to_string(countInLine));
    return name;
}

// Tests only whether the budget is already used up, not whether this item fits: at 9 of 10 a
// five-letter word is still added and the count becomes 14. A caller that wants to stay within the
// budget asks the Can... checks first.
Node* OutputLine::AddItem(const ObjectTemplate* itemTemplate, Vec2 scale) {
    if (IsFull() || !itemTemplate) return nullptr;
    Node* node = NodeExtendetMethods::AddChild(&GetNode(), itemTemplate, false);
    if (!node) return nullptr;
    // Replaces whatever position, rotation and scale came with the template; the table sets the
    // real position later.
    node->GetTransform().SetLocal(Vec3::Zero(), Quat::Identity(), Scale(scale));
    return node;
}

Label* OutputLine::AddSymbol(const std::string& text) {
    Node* node = AddItem(labelTemplate, labelSize);
    if (!node) return nullptr;
    node->SetName(ItemName(LabelName));
    Label* label = node->GetComponent<Label>();
    // The font size has to be settled before Count below measures the label.
    if (label && operatorFontSize > 0 && IsOperator(text)) label->SetFontSize(operatorFontSize);
    if (label) label->SetText(text);
    countInLine += static_cast<int32_t>(utf8::Length(text));
    Count(*node);
    // May be nullptr when the template has no Label; the node is in the row and counted all the
    // same.
    return label;
}

NumberLabel* OutputLine::AddNumberLabel(const std::string& text) {
    Node* node = AddItem(numberTemplate, numberSize);
    if (!node) return nullptr;
    // The template brings only the label and the tweener, so the NumberLabel is added to each new
    // node here and the text is set through it.
    NumberLabel& number = node->AddComponent<NumberLabel>();
    node->SetName(ItemName(LabelName));
    number.SetText(text);
    countInLine += static_cast<int32_t>(utf8::Length(text));
    Count(*node);
    return &number;
}

SpriteWidget* OutputLine::AddPicture(const std::string& spriteName) {
    Node* node = AddItem(spriteTemplate, iconSize);
    if (!node) return nullptr;
    node->SetName(ItemName(IconName));
    SpriteWidget* sprite = node->GetComponent<SpriteWidget>();
    if (sprite) {
        sprite->SetSpriteName(spriteName);
        sprite->SetDepth(PICTURE_DEPTH);
    }
    // A picture has a fixed cost, whatever its width. With the defaults two pictures use 8 of 10,
    // and CanPictureInsert refuses a third because 12 is over the budget.
    countInLine += pictureInLineSize;
    Count(*node);
    return sprite;
}

// Adds to usedWidth but leaves countInLine alone, so the spacer takes room in the row without
// using up characters. Its name has no "{0}" and therefore bypasses ItemName.
SpriteWidget* OutputLine::AddFakePicture() {
    Node* node = AddItem(spriteTemplateFake, iconSize);
    if (!node) return nullptr;
    node->SetName(std::string(FakeIconName));
    SpriteWidget* sprite = node->GetComponent<SpriteWidget>();
    if (sprite) sprite->SetDepth(PICTURE_DEPTH);
    Count(*node);
    return sprite;
}

Table* OutputLine::MyTable() {
    if (!myTable) myTable = Handle<Table>(GetNode().GetComponent<Table>());
    return myTable.Get();
}

void OutputLine::Reposition() {
    Table* table = MyTable();
    if (!table) return;
    table->Reposition();
    // The table leaves its padding on both sides of every item; a full stop or a question mark closes up
    // to the word before it instead, and everything after it moves along. A "?" after a sign is the
    // equation's unknown and keeps its space.
    const float gap = 2 * table->padding.x;
    // Grows by one gap at each closed-up mark and carries over to all later items. With padding 3,
    // in "cats" "," "dogs" "." the comma and "dogs" move left by 6 and the full stop by 12.
    float shift = 0;
    Node& row = GetNode();
    for (std::size_t i = 1; i < row.ChildCount(); ++i) {
        Node& item = row.Child(i);
        const Label* label = item.GetComponent<Label>();
        const Label* before = row.Child(i - 1).GetComponent<Label>();
        const bool afterSign = before && IsOperator(before->Text());
        // Child 0 is the spacer, so punctuation that opens the row at index 1 has no word to close
        // up to and stays in place.
        if (i > 1 && label && !afterSign && IsTrailingPunctuation(label->Text())) shift += gap;
        if (shift == 0) continue;
        Vec3 p = item.GetTransform().LocalPosition();
        p.x -= shift;
        item.GetTransform().SetLocalPosition(p);
    }
}

// Only z changes and the node stays active, so a hidden row can still be filled and laid out.
void OutputLine::MakeInvisible() {
    Vec3 p = GetNode().GetTransform().LocalPosition();
    p.z = kInvisibleZ;
    GetNode().GetTransform().SetLocalPosition(p);
}

void OutputLine::MakeVisible() {
    Vec3 p = GetNode().GetTransform().LocalPosition();
    p.z = 0;
    GetNode().GetTransform().SetLocalPosition(p);
}

}  // namespace ss
