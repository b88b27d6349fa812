#include "platform/app/DemoScene.h"

#include "platform/app/DemoBox.h"
#include "platform/app/DemoPainter.h"
#include "platform/app/Screen.h"
#include "platform/core/Engine.h"

namespace ss {

void BuildStartScene(Engine& engine) {
    DemoBox::Register();
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    Node& root = engine.CreateNode("Demo");
    auto add = [&](const char* name, Vec2 at, DemoBox::Kind kind, Vec2 size, Color color,
                   std::string text = {}) {
        Node& n = root.CreateChild(name);
        n.GetTransform().SetLocalPosition({at.x, at.y, 0});
        return &n.AddComponent<DemoBox>(kind, size, color, std::move(text));
    };
    add("Panel", {w / 2, h / 2}, DemoBox::Kind::Panel, {w * 0.8f, h * 0.7f}, Color::Hex(0xfff6df));
    add("Title", {w / 2, h * 0.25f}, DemoBox::Kind::Label, {w * 0.6f, 80}, Color::Hex(0x1d2a4d), "StarSums")
        ->fontSize = 72;
    add("Task", {w / 2, h * 0.42f}, DemoBox::Kind::Label, {w * 0.6f, 60}, Color::Hex(0x2c6e3f), "3 + 5 = ?");
    add("Star", {w * 0.3f, h * 0.62f}, DemoBox::Kind::Picture, {96, 96}, Color::White());
    add("Toggle", {w * 0.5f, h * 0.62f}, DemoBox::Kind::Toggle, {140, 70}, Color::Hex(0x7ac943), "off")
        ->fontSize = 32;
    add("Button", {w * 0.7f, h * 0.62f}, DemoBox::Kind::Button, {180, 80}, Color::Hex(0xf7a823), "Play")
        ->fontSize = 36;
    root.AddComponent<DemoPainter>();
}

const DrawList* StartSceneFrame(const Engine& engine) {
    const DemoPainter* painter = engine.FindComponent<DemoPainter>();
    return painter ? &painter->List() : nullptr;
}

std::optional<Vec2> StartScenePoint(const Node& node) {
    return node.GetTransform().Position().XY();
}

}  // namespace ss
