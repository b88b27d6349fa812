// The gallery's pages for the UI kit: widgets and layout helpers.

#include <string>
#include <vector>

#include "animation/PointerManipulationReporter.h"
#include "gallery/GalleryKit.h"
#include "gallery/GalleryPages.h"
#include "gallery/MediaDemo.h"
#include "gallery/PointerDemo.h"
#include "gallery/ProgressDemo.h"
#include "gallery/SettingsDemo.h"
#include "game/OnAppFocus.h"
#include "game/ToogleButton.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/Stretch.h"
#include "platform/widgets/Widget.h"
#include "shell/UIButtonGoHome.h"
#include "shell/UIButtonSimple.h"
#include "ui/KitArt.h"
#include "ui/ProgressBar.h"
#include "ui/ProgressTemplates.h"
#include "ui/SettingsHelper.h"
#include "ui/SettingsTemplates.h"
#include "ui/UIList.h"
#include "ui/UIPlaySoundCanvas.h"

namespace ss {
namespace {

/// A two-state sprite button, a star that the application's focus turns white again after a grey button
/// greys it, and a button that goes straight to the first page.
void BuildButtonsPage(Node& content) {
    GalleryKit::TextAt(content, "ToggleCaption", "Tap to switch", {-250, 170}, 26);
    Node& toggleNode = content.CreateChild("Toggle");
    toggleNode.GetTransform().SetLocalPosition({-250, 80, 0});
    SpriteWidget& radio = toggleNode.AddComponent<SpriteWidget>();
    radio.SetAtlas(KitArt::KitAtlas());
    radio.SetSize({96, 96});
    radio.SetDepth(4);
    ToogleButton& toggle = toggleNode.AddComponent<ToogleButton>();
    toggle.spriteNameOn = "radio_on";
    toggle.spriteNameOff = "radio_off";
    toggle.sprite = Handle<SpriteWidget>(radio);
    // Starts on the off picture through the toggle's own field, so that the sprite and the toggle
    // share one spelling of the name.
    radio.SetSpriteName(toggle.spriteNameOff);
    // Fitted last, because the collider takes its size from the widget, here 96 by 96.
    toggleNode.AddComponent<BoxCollider>().ResizeToWidget();

    GalleryKit::TextAt(content, "FocusCaption", "Grey it, leave the window, come back", {220, 170}, 26);
    Node& starNode = content.CreateChild("Star");
    starNode.GetTransform().SetLocalPosition({220, 80, 0});
    SpriteWidget& star = starNode.AddComponent<SpriteWidget>();
    star.SetAtlas(KitArt::KitAtlas());
    star.SetSpriteName("markedStar");
    star.SetSize({96, 96});
    star.SetDepth(4);
    starNode.AddComponent<OnAppFocus>().sprite = Handle<SpriteWidget>(star);
    // The click handler outlives this function, so it holds a handle rather than the local
    // reference and greys the star only if it still exists.
    Handle<SpriteWidget> greyed(star);
    GalleryKit::Button(content, "Grey", "Grey", {220, -40}, {160, 64})
        .Click.Add([greyed](UIButtonSimpleBase&) {
            if (SpriteWidget* s = greyed.Get()) s->SetColor(Color::Hex(0x9A9A9A));
        });

    // ButtonFace is used where a component added to the node supplies the action, here
    // UIButtonGoHome; GalleryKit::Button is used where a Click handler does.
    Node& home = GalleryKit::ButtonFace(content, "Home", "Home", {0, -200}, {160, 64}, GalleryKit::Green());
    home.AddComponent<UIButtonGoHome>();
}

/// Rows of different sizes stacked by two lists: one down, one across, without gaps.
void BuildListsPage(Node& content) {
    const Color colours[] = {GalleryKit::Sky(), GalleryKit::Green(), GalleryKit::Yellow(), GalleryKit::Red()};
    const Vec2 sizes[] = {{220, 60}, {160, 90}, {260, 50}, {200, 70}};
    // Builds one list node with four numbered boxes. Every box starts at {0, 0}, since placing
    // them is left to the UIList, which is added once all four exist.
    auto list = [&](const std::string& name, UIList::Arrangement arrangement, Vec2 at) {
        Node& node = content.CreateChild(name);
        node.GetTransform().SetLocalPosition({at.x, at.y, 0});
        for (int i = 0; i < 4; ++i) {
            // The table holds width and height for the downward list and the other list swaps
            // them, so item 0 is 220 by 60 going down and 60 by 220 going across. Either way the
            // items take up 60 + 90 + 50 + 70 = 270 along the stacking direction.
            const Vec2 size =
                arrangement == UIList::Arrangement::Vertical ? sizes[i] : Vec2{sizes[i].y, sizes[i].x};
            Widget& box = GalleryKit::Box(node, "Item" + std::to_string(i), {0, 0}, size, colours[i]);
            // The lists stack by collider boxes, so each item needs a collider that matches its
            // drawn size for the rows to touch without gaps.
            box.GetNode().AddComponent<BoxCollider>().ResizeToWidget();
            GalleryKit::TextAt(box.GetNode(), "Caption", std::to_string(i + 1), {0, 0}, 28);
        }
        node.AddComponent<UIList>().arrangement = arrangement;
    };
    GalleryKit::TextAt(content, "VerticalCaption", "Down", {-330, 200}, 28);
    list("Vertical", UIList::Arrangement::Vertical, {-440, 140});
    GalleryKit::TextAt(content, "HorizontalCaption", "Across", {150, 200}, 28);
    list("Horizontal", UIList::Arrangement::Horizontal, {-60, 120});
}

/// A five-step bar pinned near the bottom edge, filled one step more every 1.2 s.
void BuildProgressPage(Node& content) {
    Node& node = content.CreateChild("Bar");
    ProgressBar& bar = node.AddComponent<ProgressBar>();
    bar.ItemsCount = 5;
    bar.Layout = ProgressBarLayout::BottomOfScreen;
    bar.YScreenOffset = 0.3f;
    bar.ProgressItemTemplate = &ProgressTemplates::Star();
    bar.ProgressSegmentTemplate = &ProgressTemplates::Segment();
    // The demo drives the bar from outside: it sits on the content node and is given the bar and
    // the status label through these handles.
    ProgressDemo& demo = content.AddComponent<ProgressDemo>();
    demo.bar = Handle<ProgressBar>(bar);
    demo.status = Handle<Label>(GalleryKit::TextAt(content, "Status", "", {0, 120}, 36));
    GalleryKit::Paragraph(
        content, "Rules",
        "The first star always shows filled. A newly reached star zooms and plays its sound "
        "when its segment has grown; the last star, the goal, has a golden rim.",
        {0, 60}, 760, 24);
}

/// A settings helper with one control of every kind; the last change shows below the rows.
void BuildSettingsPage(Node& content) {
    // The shift and the scale apply to everything placed under content: the 760 wide frame covers
    // 608 units of the page, and the status text at {-520, -120} lands at {-416, -176}.
    content.GetTransform().SetLocalPosition({0, -80, 0});
    content.GetTransform().SetLocalScale({0.8f, 0.8f, 1});
    SettingsHelper& helper = SettingsTemplates::AddSettingsFrame(content, {760, 760}, 10);
    // The frame keeps its own height here, below the page's title and description.
    if (Node* background = content.Find("Background"))
        if (auto* stretch = background->GetComponent<Stretch>()) stretch->SetEnabled(false);
    // The demo goes on the helper's own node, after the helper. SettingsDemo::Awake returns at
    // once when its helper handle is empty, so the handles must be filled before this node wakes.
    SettingsDemo& demo = helper.GetNode().AddComponent<SettingsDemo>();
    demo.helper = Handle<SettingsHelper>(helper);
    // Left of the rows, above the back button (the content is scaled and lowered).
    demo.status =
        Handle<Label>(GalleryKit::Paragraph(content, "Status", "Change a control", {-520, -120}, 240, 30));
    // Climbs from content through its page to the node above and looks there for the progress
    // page. Find can see only what exists by now; if a step fails, redirectTarget stays empty and
    // the rest of the page is unaffected.
    if (Node* page = content.Parent())
        if (Node* app = page->Parent())
            if (Node* target = app->Find("Progress")) demo.redirectTarget = Handle<Node>(*target);
}

/// Three sounds played as a line with a gap, lamps lit while each plays, and a press-to-play button.
void BuildMediaPage(Node& content) {
    MediaDemo& demo = content.AddComponent<MediaDemo>();
    // These names serve both as the demo's sounds and as the lamps' captions. lamps[i] belongs to
    // sounds[i], so the loop adds one lamp per sound in the same order.
    demo.sounds = {"Correct", "Click", "Incorrect"};
    for (std::size_t i = 0; i < demo.sounds.size(); ++i) {
        // The cast comes before the subtraction because i is unsigned and 0 - 1 would wrap round.
        // Three sounds give x = -220, 0 and 220; subtracting 1 centres the row for just that
        // number.
        const float x = (static_cast<float>(i) - 1) * 220;
        Widget& lamp =
            GalleryKit::Box(content, "Lamp" + std::to_string(i), {x, 170}, {180, 70}, Color::Hex(0xC9D1DC));
        demo.lamps.emplace_back(lamp);
        GalleryKit::TextAt(lamp.GetNode(), "Caption", demo.sounds[i], {0, 0}, 28);
    }
    demo.status = Handle<Label>(GalleryKit::TextAt(content, "Status", "", {0, 90}, 28));
    const Handle<MediaDemo> d(demo);
    // The outer lambda runs only within this function and may capture by reference. The click
    // handler runs later, so it copies the handle and the member pointer, and it does nothing once
    // the demo is gone.
    auto button = [&](const char* name, const char* caption, float x, void (MediaDemo::*action)()) {
        GalleryKit::Button(content, name, caption, {x, -10}, {190, 76})
            .Click.Add([d, action](UIButtonSimpleBase&) {
                if (d) (d.Get()->*action)();
            });
    };
    button("PlayLine", "Play line", -330, &MediaDemo::PlayLine);
    button("StopLine", "Stop line", -110, &MediaDemo::StopLine);
    button("Mute", "Mute / unmute", 110, &MediaDemo::ToggleMute);
    button("Clear", "Clear", 330, &MediaDemo::ClearPlayer);
    Node& press = GalleryKit::ButtonFace(content, "PressToPlay", "Press to play", {0, -120}, {300, 84},
                                         GalleryKit::Yellow());
    AudioSource& click = press.AddComponent<AudioSource>();
    // A clip that cannot be loaded leaves the source without one; the button is still built.
    if (AudioClip* clip = Resources::Load<AudioClip>("Sounds/Click")) click.SetClip(Handle<AudioClip>(*clip));
    press.AddComponent<UIPlaySoundCanvas>().AudioSourceClick = Handle<AudioSource>(click);
    GalleryKit::Paragraph(content, "Rules",
                          "Each sound of a line starts when the one before has ended, after a gap of 0.3 s. "
                          "Muting stops everything and forgets the lines. The yellow button plays on press.",
                          {0, -180}, 760, 24);
}

/// A clipping area that reports the pointers inside it; a marker shows each one.
void BuildPointerPage(Node& content) {
    Node& area = content.CreateChild("Area");
    area.GetTransform().SetLocalPosition({0, 20, 0});
    // The clipping size and the field box are both 640 by 400, so the painted field shows the
    // clipped area exactly; change them together.
    area.AddComponent<Panel>().SetClipping({640, 400});
    GalleryKit::Box(area, "Field", {0, 0}, {640, 400}, GalleryKit::Cream(), 1);
    // A child of the area, so the markers move with it and come under its clipping.
    Node& markers = area.CreateChild("Markers");
    PointerManipulationReporter& reporter = area.AddComponent<PointerManipulationReporter>();
    PointerDemo& demo = content.AddComponent<PointerDemo>();
    demo.reporter = Handle<PointerManipulationReporterBase>(reporter);
    demo.markers = Handle<Node>(markers);
    demo.status =
        Handle<Label>(GalleryKit::TextAt(content, "Status", "Touch or click inside the area", {0, -215}, 26));
    GalleryKit::Paragraph(
        content, "Rules",
        "Green: down, yellow: move, red: up. Touches come first; the mouse counts only when no "
        "touch is inside. One empty report follows the last pointer.",
        {0, -245}, 760, 22);
}

}  // namespace

// Only names the builders; none of them runs here. They sit in the unnamed namespace, so other
// files reach them through this table. BuildSettingsPage searches for a node called "Progress",
// the first string of the first entry, so rename the two together.
std::vector<GalleryPage> UiKitGalleryPages() {
    return {
        {"Progress", "Progress bar", "A segmented progress bar filling one step at a time.",
         BuildProgressPage},
        {"Settings", "Settings", "Every settings control, made from its template by the settings helper.",
         BuildSettingsPage},
        {"Media", "Media player", "Named sounds, a line of sounds with a gap, mute and clear.",
         BuildMediaPage},
        {"Pointer", "Pointer input", "Pointers reported inside an area, frame by frame.", BuildPointerPage},
        {"Lists", "Lists", "Two lists stack rows of different sizes by their collider boxes, without gaps.",
         BuildListsPage},
        {"Buttons", "Buttons",
         "A two-state button, a picture the window's focus restores, and a Home button.", BuildButtonsPage},
    };
}

}  // namespace ss
