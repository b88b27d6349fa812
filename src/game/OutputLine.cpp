#include "game/OutputLine.h"

#include "effects/NodeExtendetMethods.h"
#include "game/GameReflection.h"
#include "game/NumberLabel.h"
#include "platform/core/Node.h"
#include "platform/core/Utf8.h"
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

OutputLine::OutputLine() {
    static const bool registered = [] {
        Reflection::Register<OutputLine>("OutputLine")
            .Member<int>("maxInLine", &OutputLine::maxInLine)
            .Member<int>("pictureInLineSize", &OutputLine::pictureInLineSize)
            .Member<Vec2>("labelSize", &OutputLine::labelSize)
            .Member<Vec2>("iconSize", &OutputLine::iconSize)
            .Member<Vec2>("numberSize", &OutputLine::numberSize)
            .Member<int>("countInLine", &OutputLine::countInLine)
            .Method("Reposition", [](OutputLine& l) { l.Reposition(); })
            .Method("MakeVisible", [](OutputLine& l) { l.MakeVisible(); })
            .Method("MakeInvisible", [](OutputLine& l) { l.MakeInvisible(); });
        return true;
    }();
    (void)registered;
}

void OutputLine::Awake() {
    AddFakePicture();
}

bool OutputLine::CanSymbolInsert(std::string_view text) const {
    return static_cast<int64_t>(maxInLine) >=
           static_cast<int64_t>(countInLine) + static_cast<int64_t>(utf8::Length(text));
}

std::string OutputLine::ItemName(std::string_view pattern) const {
    std::string name(pattern);
    name.replace(name.find("{0}"), 3, std::to_string(countInLine));
    return name;
}

Node* OutputLine::AddItem(const ObjectTemplate* itemTemplate, Vec2 scale) {
    if (IsFull() || !itemTemplate) return nullptr;
    Node* node = NodeExtendetMethods::AddChild(&GetNode(), itemTemplate, false);
    if (!node) return nullptr;
    node->GetTransform().SetLocal(Vec3::Zero(), Quat::Identity(), Scale(scale));
    return node;
}

Label* OutputLine::AddSymbol(const std::string& text) {
    Node* node = AddItem(labelTemplate, labelSize);
    if (!node) return nullptr;
    node->SetName(ItemName(LabelName));
    Label* label = node->GetComponent<Label>();
    if (label) label->SetText(text);
    countInLine += static_cast<int32_t>(utf8::Length(text));
    return label;
}

NumberLabel* OutputLine::AddNumberLabel(const std::string& text) {
    Node* node = AddItem(numberTemplate, numberSize);
    if (!node) return nullptr;
    NumberLabel& number = node->AddComponent<NumberLabel>();
    node->SetName(ItemName(LabelName));
    number.SetText(text);
    countInLine += static_cast<int32_t>(utf8::Length(text));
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
    countInLine += pictureInLineSize;
    return sprite;
}

SpriteWidget* OutputLine::AddFakePicture() {
    Node* node = AddItem(spriteTemplateFake, iconSize);
    if (!node) return nullptr;
    node->SetName(std::string(FakeIconName));
    SpriteWidget* sprite = node->GetComponent<SpriteWidget>();
    if (sprite) sprite->SetDepth(PICTURE_DEPTH);
    return sprite;
}

Table* OutputLine::MyTable() {
    if (!myTable) myTable = Handle<Table>(GetNode().GetComponent<Table>());
    return myTable.Get();
}

void OutputLine::Reposition() {
    if (Table* table = MyTable()) table->Reposition();
}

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
