/*
 * Builds a small scene of labels, pictures, a toggle and a button, and tells hosts what to draw
 * for it and where to touch it. BuildStartScene hangs everything below one root node and activates
 * that root last. StartSceneFrame then collects the draws of the widgets, followed by those of the
 * canvases, into one list shared by all calls. StartScenePoint picks the conversion to screen
 * pixels that suits the toolkit a node belongs to.
 */
#include "platform/app/DemoScene.h"

#include "platform/assets/Resources.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasRect.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/FontCache.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/ButtonMessage.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/TextureWidget.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/WidgetCamera.h"
#include "platform/widgets/WidgetRoot.h"

namespace ss {
namespace {

SpriteWidget& AddSprite(Node& parent, const char* name, Atlas* atlas, const char* sprite, Vec2 at,
                        int depth) {
    Node& n = parent.CreateChild(name);
    n.GetTransform().SetLocalPosition({at.x, at.y, 0});
    auto& w = n.AddComponent<SpriteWidget>();
    w.SetAtlas(atlas);
    w.SetSpriteName(sprite);
    // Comes after the atlas and sprite name, because the size is taken from the picture they
    // select.
    w.MakePixelPerfect();
    w.SetDepth(depth);
    return w;
}

Label& AddLabel(Node& parent, const char* name, const std::string& text, int size, Color color, Vec2 at) {
    Node& n = parent.CreateChild(name);
    n.GetTransform().SetLocalPosition({at.x, at.y, 0});
    auto& label = n.AddComponent<Label>();
    label.SetFont(std::string(FontCache::kDefaultFont));
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(Label::Alignment::Center);
    label.SetText(text);
    label.SetDepth(5);
    return label;
}

}  // namespace

void BuildStartScene(Engine& engine) {
    Node& root = engine.CreateNode("Demo");
    root.SetActive(false);  // built inactive: every Awake and OnEnable then sees its fields set
    root.AddComponent<WidgetRoot>();
    root.AddComponent<WidgetCamera>();
    Node& panelNode = root.CreateChild("Panel");
    panelNode.AddComponent<Panel>();

    // Without the texture the scene is still built, just with no background node.
    if (Texture* background = Resources::Load<Texture>("Textures/background")) {
        auto& bg = panelNode.CreateChild("Background").AddComponent<TextureWidget>();
        bg.SetTexture(background);
        bg.SetSize({1024, 769});
        // Depth 0 keeps the background behind the sprites at 4 and the labels at 5.
        bg.SetDepth(0);
    }
    Atlas* game = Atlas::Load("Atlases/Game");
    Atlas* ui = Atlas::Load("Atlases/Ui");

    AddLabel(panelNode, "Title", "StarSums", 72, Color::Hex(0x1d3b6e), {0, 250});
    AddLabel(panelNode, "Task", "3 + 5 = ?", 56, Color::Hex(0xe8702a), {0, 140});
    AddSprite(panelNode, "Star", game, "star_full", {-220, -40}, 4)
        .GetNode()
        .GetTransform()
        .SetLocalScale({2, 2, 1});

    // A toggle: the off picture always, the on picture shown while the toggle is set.
    SpriteWidget& toggleBase = AddSprite(panelNode, "Toggle", ui, "toggle_off", {0, -40}, 4);
    // A child of the base picture, so {0, 0} centres it there, and depth 5 against 4 puts it on
    // top.
    SpriteWidget& toggleOn = AddSprite(toggleBase.GetNode(), "On", ui, "toggle_on", {0, 0}, 5);
    toggleBase.GetNode().AddComponent<BoxCollider>().autoResizeToWidget = true;
    Toggle& toggle = toggleBase.GetNode().AddComponent<Toggle>();
    toggle.activeWidget = Handle<Widget>(toggleOn);
    // Set once activeWidget is known, so the starting state has the on picture to act on.
    toggle.Set(false);

    // A button that plays a tween when tapped, wired by operation name like every scene button.
    SpriteWidget& play = AddSprite(panelNode, "Button", game, "play", {220, -40}, 4);
    Node& button = play.GetNode();
    button.AddComponent<BoxCollider>().autoResizeToWidget = true;
    auto& tween = button.AddComponent<TweenScale>();
    tween.from = Vec3::One();
    tween.to = {1.25f, 1.25f, 1};
    tween.duration = 0.4f;
    // Starts disabled so that activating the root does not play the tween; it waits for the
    // button's message.
    tween.SetEnabled(false);
    auto& message = button.AddComponent<ButtonMessage>();
    // The button is its own target, since the tween that answers PlayForward sits on the same
    // node.
    message.target = Handle<Node>(button);
    message.functionName = "PlayForward";

    AddLabel(panelNode, "Hint", "Tap the switch and the Play button", 28, Color::Hex(0x35506b), {0, -220});
    root.SetActive(true);
}

const DrawList* StartSceneFrame(const Engine& /*engine*/) {
    // Static, so the returned pointer stays valid after the call; the next call reuses the same
    // list, so a caller must not keep it as a snapshot.
    static DrawList list;
    WidgetRoot::BuildSceneDrawList(list);
    Canvas::BuildSceneDrawList(list);
    return &list;
}

// The order of the tests matters: a collider wins even on a node below a widget root. The demo's
// "Button" takes that first branch, while its "Title" has no collider and goes through the root's
// WorldToScreen. A node outside both toolkits has its world x and y taken as pixels.
std::optional<Vec2> StartScenePoint(const Node& node) {
    if (node.GetComponent<BoxCollider>()) return WidgetCamera::ScreenCenterOf(node);
    if (node.GetComponent<CanvasRect>() && Canvas::Of(node)) return Canvas::ScreenCenterOf(node);
    if (WidgetRoot* root = WidgetRoot::Of(node)) return root->WorldToScreen(node.GetTransform().Position());
    return node.GetTransform().Position().XY();
}

}  // namespace ss
