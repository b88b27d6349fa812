/*
 * Makes the common widgets of a scene, each on a new child node, and returns a reference the
 * caller can adjust further. The larger pieces build on the smaller: Sliced and Button start from
 * Sprite, Caption from Text, and Button adds its call through Message. Nodes and plain text are
 * delegated to WidgetKit, and no state is kept here.
 */
#include "game/scene/SceneKit.h"

#include "platform/core/Node.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/ButtonMessage.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpriteWidget.h"
#include "ui/UiArt.h"

namespace ss {
namespace {

// Covers any screen the design layout is stretched over (portrait screens reach far beyond 769 units).
constexpr Vec2 kBlockerSize{4096, 4096};

}  // namespace

Atlas* SceneKit::GameAtlas() {
    return Atlas::Load("Atlases/Game");
}
Atlas* SceneKit::UiAtlas() {
    return UiArt::UiAtlas();
}
Atlas* SceneKit::PicturesAtlas() {
    return Atlas::Load("Atlases/Pictures");
}

Node& SceneKit::Child(Node& parent, const std::string& name, Vec2 at) {
    return WidgetKit::Child(parent, name, at);
}

SpriteWidget& SceneKit::Sprite(Node& parent, const std::string& name, Atlas* atlas, const std::string& sprite,
                               Vec2 at, int depth) {
    SpriteWidget& w = Child(parent, name, at).AddComponent<SpriteWidget>();
    w.SetAtlas(atlas);
    w.SetSpriteName(sprite);
    // Takes the size from the sprite, so the atlas and the sprite name must be set first.
    w.MakePixelPerfect();
    w.SetDepth(depth);
    return w;
}

SpriteWidget& SceneKit::Sliced(Node& parent, const std::string& name, Atlas* atlas, const std::string& sprite,
                               Vec2 at, Vec2 size, int depth) {
    SpriteWidget& w = Sprite(parent, name, atlas, sprite, at, depth);
    w.SetType(SpriteWidget::Type::Sliced);
    // Replaces the natural size that Sprite gave the widget; set earlier, it would be lost.
    w.SetSize(size);
    return w;
}

Label& SceneKit::Text(Node& parent, const std::string& name, const std::string& text, int size, Color colour,
                      Vec2 at, int depth) {
    return WidgetKit::CentredText(Child(parent, name, at), text, size, colour, depth);
}

ButtonMessage& SceneKit::Message(Node& button, Component* target, const std::string& operation) {
    ButtonMessage& m = button.AddComponent<ButtonMessage>();
    // A null target leaves the message's own default target in place; only the function name is
    // set.
    if (target) m.targetComponent = Handle<Component>(*target);
    m.functionName = operation;
    return m;
}

Node& SceneKit::Button(Node& parent, const std::string& name, Atlas* atlas, const std::string& sprite,
                       Vec2 at, int depth, Component* target, const std::string& operation) {
    Node& n = Sprite(parent, name, atlas, sprite, at, depth).GetNode();
    n.AddComponent<BoxCollider>().autoResizeToWidget = true;
    // With an empty operation the button still has its collider but no message; a caller can add
    // one with Message.
    if (!operation.empty()) Message(n, target, operation);
    return n;
}

Label& SceneKit::Caption(Node& button, const std::string& text, float below, int size) {
    // The depth is fixed at 6, whatever the button's own: a button drawn at 12 needs SetDepth(13)
    // on the returned label, as the report's question does. The offset is in the button's units,
    // so it scales with the button.
    Label& l = Text(button, "Caption", text, size, Ink, {0, -below}, 6);
    l.SetEffect(Label::Effect::Outline, Color::White(), {2, 2});
    return l;
}

SpriteWidget& SceneKit::Blocker(Node& parent, const std::string& name, Color tint, int depth) {
    SpriteWidget& w = Child(parent, name).AddComponent<SpriteWidget>();
    w.SetAtlas(UiAtlas());
    w.SetSpriteName("backdrop");
    // Reaches 2048 local units each way from the parent's position, and shrinks with the parent:
    // at scale 0.75 it spans 3072. The collider below follows this size, so the touch area shrinks
    // too.
    w.SetSize(kBlockerSize);
    w.SetColor(tint);
    w.SetDepth(depth);
    w.GetNode().AddComponent<BoxCollider>().autoResizeToWidget = true;
    return w;
}

Panel& SceneKit::Layer(Node& parent, const std::string& name, int depth) {
    Panel& p = Child(parent, name).AddComponent<Panel>();
    p.SetDepth(depth);
    return p;
}

}  // namespace ss
