/*
 * Drives a canvas through layout, drawing and pointer input on a fixed-size screen and compares
 * exact numbers. The fixture builds one canvas with a raycaster, plus an event system on a node of
 * its own; the tests add graphics to it, then either ask for rectangles and draw commands directly
 * or queue pointer events and step the engine. Button clicks come back through the shared `clicks`
 * list, in the order they happened. Layout rectangles count y upwards from the bottom left, while
 * draw commands count it downwards from the top left, so the expected numbers differ between the
 * two.
 */
#include <gtest/gtest.h>

#include "platform/assets/Asset.h"
#include "platform/assets/Texture.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasRect.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/GraphicRaycaster.h"
#include "platform/canvas/GridLayoutGroup.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/render/DrawList.h"
#include "platform/render/FontCache.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/WidgetRoot.h"

namespace ss {
namespace {

// A 1000 x 800 screen; the canvas keeps one unit per pixel unless a test sets a reference resolution.
class CanvasTest : public ::testing::Test {
  protected:
    // The screen size is global state: it is set before the canvas is built and put back by the
    // destructor.
    CanvasTest() {
        Screen::SetSize(1000, 800);
        Node& ui = engine.CreateNode("UI Root");
        ui.AddComponent<WidgetRoot>().scaling = WidgetRoot::Scaling::PixelPerfect;
        canvasNode = &ui.CreateChild("Canvas");
        canvas = &canvasNode->AddComponent<Canvas>();
        canvasNode->AddComponent<GraphicRaycaster>();
        engine.CreateNode("EventSystem").AddComponent<EventSystem>();
    }
    // The body runs before the members are destroyed, so the nodes in `engine` still exist while
    // fonts and assets are cleared.
    ~CanvasTest() override {
        FontCache::Clear();
        AssetStore::Clear();
        Screen::Reset();
    }

    /// A node with a fixed-size rectangle at `position` from the parent's centre.
    template <class G = Image>
    G& Add(Node& parent, const std::string& name, Vec2 position, Vec2 size) {
        Node& n = parent.CreateChild(name);
        // Anchoring both corners at the parent's centre makes `size` the real size. Position y
        // points up: {0, -200} lies below the centre.
        n.AddComponent<CanvasRect>().Place({0.5f, 0.5f}, position, size);
        return n.AddComponent<G>();
    }
    // The image on the same node is what the pointer hits. The name is captured by copy because
    // the argument may be a temporary that is gone by the time of the click.
    Button& AddButton(Node& parent, const std::string& name, Vec2 position, Vec2 size) {
        Image& face = Add(parent, name, position, size);
        Button& b = face.GetNode().AddComponent<Button>();
        b.onClick.Add([this, name] { clicks.push_back(name); });
        return b;
    }
    // Queues one event and runs one frame, so its effects can be checked as soon as this returns.
    void Pointer(PointerPhase phase, Vec2 screen, int id = 0) {
        Input::QueuePointer({id, phase, screen});
        engine.Step(1.0f / 60);
    }
    // Press and release fall in two separate frames.
    void Click(Vec2 screen) {
        Pointer(PointerPhase::Began, screen);
        Pointer(PointerPhase::Ended, screen);
    }

    Engine engine;
    Node* canvasNode = nullptr;
    Canvas* canvas = nullptr;
    std::vector<std::string> clicks;
};

// The anchors pick an area of the parent, sizeDelta is added to that area's size, and the pivot is
// the point of the result that the position places.
TEST_F(CanvasTest, RectanglesFollowAnchorsPivotAndSizeDelta) {
    struct Case {
        Vec2 anchorMin, anchorMax, position, sizeDelta, pivot;
        Rect expected;
    };
    const Rect parent{100, 50, 400, 200};
    // Fourth case: the top left anchor of the parent is (100, 250); moving by (10, -10) gives
    // (110, 240), and since the pivot is the top left corner, the 30 high rectangle starts at y =
    // 210. Third case: stretched to 400 x 200, then shrunk by 20 and 10 around the middle, giving
    // 380 x 190 from (110, 55).
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {0.5f, 0.5f}, {280, 140, 40, 20}},
        {{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}, parent},
        {{0, 0}, {1, 1}, {0, 0}, {-20, -10}, {0.5f, 0.5f}, {110, 55, 380, 190}},
        {{0, 1}, {0, 1}, {10, -10}, {50, 30}, {0, 1}, {110, 210, 50, 30}},
        {{0, 0}, {1, 0}, {0, 5}, {0, 40}, {0.5f, 0}, {100, 55, 400, 40}},
    };
    for (const Case& c : cases) {
        CanvasRect& r = canvasNode->AddComponent<CanvasRect>();
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.anchoredPosition = c.position;
        r.sizeDelta = c.sizeDelta;
        r.pivot = c.pivot;
        // Compute gets the parent rectangle as an argument, so the canvas needs no layout pass
        // here.
        EXPECT_EQ(r.Compute(parent), c.expected);
    }
}

TEST_F(CanvasTest, GridCentresEachRowFromTheTop) {
    Node& list = canvasNode->CreateChild("List");
    // The list fills the whole 1000 x 800 canvas, which the expected positions build on.
    list.AddComponent<CanvasRect>().Stretch();
    GridLayoutGroup& grid = list.AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 100};
    grid.spacing = {20, 10};
    grid.constraintCount = 3;
    std::vector<CanvasRect*> cells;
    // Five cells at three per row leave a second row of two. Their own 1 x 1 size must give way to
    // cellSize.
    for (int i = 0; i < 5; ++i)
        cells.push_back(Add(list, "Cell", {0, 0}, {1, 1}).GetNode().GetComponent<CanvasRect>());
    canvas->Layout();
    // Row one: 3 x 100 + 2 x 20 = 340 wide, centred in 1000; row two: 220 wide.
    EXPECT_EQ(cells[0]->LaidOut(), (Rect{330, 700, 100, 100}));
    // Third column: 330 + 2 x (100 + 20) = 570. The top row starts at 800 - 100 = 700 because y
    // points up.
    EXPECT_EQ(cells[2]->LaidOut(), (Rect{570, 700, 100, 100}));
    // Second row: x = (1000 - 220) / 2 = 390, y = 700 - 10 - 100 = 590.
    EXPECT_EQ(cells[3]->LaidOut(), (Rect{390, 590, 100, 100}));
    EXPECT_EQ(cells[4]->LaidOut(), (Rect{510, 590, 100, 100}));
}

TEST_F(CanvasTest, ImagesAndTextDrawAfterTheWidgetsInSceneOrderAndFollowTheCanvasNode) {
    Texture& picture = AssetStore::Create<Texture>(64, 32);
    Atlas& atlas = AssetStore::Create<Atlas>(picture);
    Sprite* icon = atlas.AddSprite("icon", {16, 0, 16, 16});
    Image& back = Add(*canvasNode, "Back", {0, 0}, {200, 100});
    back.SetColor(Color{0, 0, 1, 1});
    Image& front = Add(*canvasNode, "Front", {-100, 0}, {32, 32});
    front.SetSprite(icon);
    Text& caption = Add<Text>(*canvasNode, "Caption", {0, -200}, {400, 60});
    caption.SetText("More games");

    DrawList list;
    Canvas::BuildSceneDrawList(list);
    // One command per graphic; the checks below index into the list, so a wrong count must stop
    // the test here.
    ASSERT_EQ(list.Commands().size(), 3u);
    const DrawCommand& solid = list.Commands()[0];
    EXPECT_EQ(solid.kind, DrawCommand::Kind::Solid);
    EXPECT_EQ(solid.corners[0], (Vec2{400, 350}));  // top left: y flips to the screen's
    EXPECT_EQ(solid.corners[2], (Vec2{600, 450}));
    const DrawCommand& textured = list.Commands()[1];
    EXPECT_EQ(textured.kind, DrawCommand::Kind::Textured);
    EXPECT_EQ(textured.texture.Get(), &picture);
    // The sprite's pixels as fractions of the 64 x 32 texture: 16/64 = 0.25 and 16/32 = 0.5.
    EXPECT_EQ(textured.uv, (Rect{0.25f, 0, 0.25f, 0.5f}));
    // Centre at 500 - 100 = 400 across and 400 down, less half of 32.
    EXPECT_EQ(textured.corners[0], (Vec2{384, 384}));
    const DrawCommand& text = list.Commands()[2];
    EXPECT_EQ(text.kind, DrawCommand::Kind::Text);
    EXPECT_EQ(text.text, "More games");
    // Only the band is checked, since the exact height of the text depends on the font.
    EXPECT_GT(text.corners[0].y, 570.0f);  // inside the caption's rectangle (570..630 on screen)
    EXPECT_LT(text.corners[3].y, 630.0f);

    // A page sliding by 250 pixels takes its canvas along.
    canvasNode->GetTransform().SetLocalPosition({250, 0, 0});
    list.Clear();
    Canvas::BuildSceneDrawList(list);
    EXPECT_EQ(list.Commands()[0].corners[0], (Vec2{650, 350}));
}

TEST_F(CanvasTest, ReferenceResolutionScalesTheCanvasToFitTheScreen) {
    canvas->referenceResolution = {500, 500};  // fits 800 high: 1.6 pixels per unit
    // The smaller ratio wins: min(1000/500, 800/500) = 1.6. The canvas is then 1000/1.6 = 625
    // units wide, more than the reference width.
    const CanvasSpace space = canvas->Space();
    EXPECT_FLOAT_EQ(space.scale, 1.6f);
    EXPECT_FLOAT_EQ(space.size.x, 625.0f);
    // The canvas origin is the bottom left corner, which is y = 800 on screen.
    EXPECT_EQ(space.ToScreen({0, 0}), (Vec2{0, 800}));
    Image& box = Add(*canvasNode, "Box", {0, 0}, {100, 100});
    DrawList list;
    canvas->BuildDrawList(list);
    // 100 units become 160 pixels, so the corner lies 80 pixels from the centre (500, 400). No
    // Layout call is needed before building the list.
    EXPECT_EQ(list.Commands()[0].corners[0], (Vec2{420, 320}));
    EXPECT_EQ(Canvas::ScreenCenterOf(box.GetNode()), (Vec2{500, 400}));
}

TEST_F(CanvasTest, ClicksReachTheTopmostButtonAndOnlyWhenReleasedOverIt) {
    AddButton(*canvasNode, "Under", {0, 0}, {300, 300});
    AddButton(*canvasNode, "Over", {50, 0}, {100, 100});
    Image& label = Add(*canvasNode, "Glass", {50, 0}, {100, 100});  // above both, lets pointers through
    label.raycastTarget = false;
    engine.Step(1.0f / 60);

    // "Under" spans x 350..650 and "Over" 500..600: the first click lies in both and goes to the
    // later sibling, the second lies in "Under" alone.
    Click({550, 400});
    Click({400, 400});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Over", "Under"}));

    Pointer(PointerPhase::Began, {550, 400});
    EXPECT_TRUE(canvasNode->Find("Over")->GetComponent<Button>()->IsPressed());
    // The release still ends the press, but adds no click because it lies outside the pressed
    // button.
    Pointer(PointerPhase::Ended, {900, 100});  // dragged off before letting go
    EXPECT_FALSE(canvasNode->Find("Over")->GetComponent<Button>()->IsPressed());
    EXPECT_EQ(clicks.size(), 2u);

    canvasNode->Find("Under")->GetComponent<Button>()->interactable = false;
    Click({400, 400});
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(CanvasTest, ClicksOnAChildReachTheNearestHandlerAboveWhichTintsItsTarget) {
    Button& b = AddButton(*canvasNode, "Item", {0, 0}, {200, 200});
    // The icon has no button of its own and covers the point clicked, so the press has to climb to
    // the parent.
    Image& icon = Add(b.GetNode(), "Icon", {0, 0}, {80, 80});
    icon.SetColor({1, 0.5f, 1, 1});
    b.targetGraphic = Handle<Graphic>(icon);
    engine.Step(1.0f / 60);
    Pointer(PointerPhase::Began, {500, 400});
    // The press multiplies the colour by 0.85 and leaves alpha alone: 0.5 x 0.85 = 0.425.
    // Releasing must bring back the graphic's own colour, not plain white.
    EXPECT_EQ(icon.GetColor(), (Color{0.85f, 0.425f, 0.85f, 1}));
    Pointer(PointerPhase::Ended, {500, 400});
    EXPECT_EQ(icon.GetColor(), (Color{1, 0.5f, 1, 1}));
    EXPECT_EQ(clicks, std::vector<std::string>{"Item"});
}

TEST_F(CanvasTest, ACanvasWithoutARaycasterTakesNoPointers) {
    AddButton(*canvasNode, "Button", {0, 0}, {100, 100});
    canvasNode->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    engine.Step(1.0f / 60);
    Click({500, 400});
    EXPECT_TRUE(clicks.empty());
    // The raycast itself finds nothing, so the button is not merely ignoring a hit.
    EXPECT_EQ(EventSystem::RaycastAll({500, 400}), nullptr);
}

TEST_F(CanvasTest, OnlyTheFirstEnabledEventSystemIsCurrentAndTheNextTakesOver) {
    EventSystem* first = EventSystem::Current();
    ASSERT_NE(first, nullptr);
    Node& spare = engine.CreateNode("Spare");
    EventSystem& second = spare.AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::Current(), first);
    AddButton(*canvasNode, "Button", {0, 0}, {100, 100});
    engine.Step(1.0f / 60);
    Click({500, 400});
    EXPECT_EQ(clicks.size(), 1u);  // one click, not one per event system

    // The hand-over happens inside SetActive, with no frame in between.
    first->GetNode().SetActive(false);
    EXPECT_EQ(EventSystem::Current(), &second);
    Click({500, 400});
    EXPECT_EQ(clicks.size(), 2u);
    spare.SetActive(false);
    EXPECT_EQ(EventSystem::Current(), nullptr);
    // With no current event system the queued events reach no button.
    Click({500, 400});
    EXPECT_EQ(clicks.size(), 2u);
}

}  // namespace
}  // namespace ss
