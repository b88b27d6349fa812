/*
 * Checks the figures that the layout components compute for given screen sizes: scale, corner
 * position, touch area, notch shift, list stacking, scroll position and orientation events. A test
 * sets the Screen, builds nodes under a root whose units are screen pixels with the origin in the
 * middle, and mostly runs one engine step so that the components lay themselves out. Screen and
 * Resources are global, so what a test changes there is put back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/ProgressBarWidget.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetRoot.h"
#include "ui/NotchLayoutWidget.h"
#include "ui/OrientationManager.h"
#include "ui/Scaler.h"
#include "ui/ScreenRatioManager.h"
#include "ui/UICornerLayout.h"
#include "ui/UIList.h"

namespace ss {
namespace {

class LayoutFiguresTest : public ::testing::Test {
  protected:
    // The screen is reset on the way in as well as out, so a test starts from the default size
    // whatever ran before it.
    LayoutFiguresTest() {
        Screen::Reset();
        root = &engine.CreateNode("UI Root");
        root->AddComponent<WidgetRoot>().scaling = WidgetRoot::Scaling::PixelPerfect;
    }
    ~LayoutFiguresTest() override { Screen::Reset(); }

    // The widget and the collider go on before the layout, which looks for its widget as soon as
    // it is added. The two settings are made before the step, because the step applies them; the
    // layout returned is already in place.
    UICornerLayout& Corner(Position position, BoxColliderExtension mode) {
        Node& n = root->CreateChild("Button");
        n.AddComponent<Widget>();
        n.AddComponent<BoxCollider>();
        UICornerLayout& layout = n.AddComponent<UICornerLayout>();
        layout.PositionLayout = position;
        layout.ColliderExtensionMode = mode;
        engine.Step(1.0f / 60);
        return layout;
    }

    // Owns the nodes, including the root that the plain pointer below refers to.
    Engine engine;
    Node* root = nullptr;
};

// The coefficient holds if the 800 x 600 work area fits the screen at that scale: at 0.5 it takes
// 400 x 300, which fits 480 x 360. At 1 it does not fit there, and the scale becomes the screen's
// height over 769, about 0.47. The rules file writes its decimal with a comma.
TEST_F(LayoutFiguresTest, SmartScalerTakesTheCoefficientOfTheScalingRules) {
    const std::filesystem::path folder = std::filesystem::path(STARSUMS_TEST_TMP) / "scaling-rules";
    std::filesystem::create_directories(folder);
    const struct {
        const char* rules;  // nullptr: no scaling-rules file
        int w, h;
        float factor;
    } cases[] = {
        {"{\"scaleCoeff\": \"0,5\"}", 480, 360, 0.5f},  // the work area at 0.5 fits: the coefficient itself
        {"{\"scaleCoeff\": \"0,5\"}", 1280, 800, 800.0f / 769},  // larger than the content at 0.5: fit
        {nullptr, 900, 700, 1.0f},                               // no rules: the coefficient is 1
        {nullptr, 480, 360, 360.0f / 769},                       // at 1 the work area does not fit
    };
    for (const auto& c : cases) {
        // The file of the case before is removed first, or the cases without rules would still
        // find it.
        std::filesystem::remove(folder / "ScalingRules.json");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the folder is handed to Resources.
        if (c.rules) std::ofstream(folder / "ScalingRules.json") << c.rules;
        Resources::SetFolder(folder);
        Screen::SetSize(c.w, c.h);
        Scaler& scaler = root->CreateChild("Content").AddComponent<Scaler>();
        scaler.IsSmartScaler = true;
        scaler.WorkareaSize = {800, 600};
        engine.Step(1.0f / 60);
        EXPECT_NEAR(scaler.GetTransform().LocalScale().x, c.factor, 1e-4) << (c.rules ? c.rules : "none");
        // Takes the scaler away before the next case changes the screen.
        engine.Destroy(scaler.GetNode());
    }
    // Resources goes back to the built folder before the temporary one is deleted, so later tests
    // do not look in a folder that is gone.
    Resources::SetFolder(STARSUMS_BUILD_RESOURCES);
    std::filesystem::remove_all(folder);
}

// Half of the 1296 x 776 screen is 648 x 388. A button of 92 at 582 ends at 582 + 46 = 628, which
// leaves a margin of 20. FillCorner adds that margin on the outer sides: size 112 and centre 10
// reach 582 + 10 + 56 = 648, the screen's edge. EquallyAndFillCorner adds 20 on all sides, so its
// centre stays at 0, and Equally multiplies the size by 1.2.
TEST_F(LayoutFiguresTest, CornerLayoutScalesFromTheReferenceScreenAndGrowsItsTouchArea) {
    Screen::SetSize(1296, 776);
    struct Case {
        Position position;
        BoxColliderExtension mode;
        Vec3 local, colliderSize, colliderCentre;
    } cases[] = {
        {Position::LeftBottom, BoxColliderExtension::None, {-582, -322, 0}, {92, 92, 0}, {0, 0, 0}},
        {Position::RightTop, BoxColliderExtension::FillCorner, {582, 322, 0}, {112, 112, 0}, {10, 10, 0}},
        {Position::LeftTop,
         BoxColliderExtension::Equally,
         {-582, 322, 0},
         {92 * 1.2f, 92 * 1.2f, 0},
         {0, 0, 0}},
        {Position::RightBottom,
         BoxColliderExtension::EquallyAndFillCorner,
         {582, -322, 0},
         {132, 132, 0},
         {0, 0, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.position));
        UICornerLayout& layout = Corner(k.position, k.mode);
        EXPECT_FLOAT_EQ(layout.ScaleCoeff(), 2);
        EXPECT_EQ(layout.GetTransform().LocalPosition(), k.local);
        EXPECT_EQ(layout.GetNode().GetComponent<Widget>()->Size(), Vec2(92, 92));
        const BoxCollider* box = layout.GetNode().GetComponent<BoxCollider>();
        EXPECT_NEAR(box->size.x, k.colliderSize.x, 1e-3);
        EXPECT_NEAR(box->size.y, k.colliderSize.y, 1e-3);
        EXPECT_EQ(box->center, k.colliderCentre);
    }
}

TEST_F(LayoutFiguresTest, CornerLayoutFailuresAreLoggedAndLeaveTheWidget) {
    LogCapture loggedErrors;  // the errors this test provokes, checked at its end
    LogCapture log;
    Node& bare = root->CreateChild("Bare");
    bare.AddComponent<UICornerLayout>();
    // Counted before any step: the missing widget is reported when the component is added. The
    // step after it shows that such a layout can live on in the scene.
    EXPECT_EQ(log.Count(LogLevelKind::Error, "UICornerLayout: I can not find widget"), 1);
    engine.Step(1.0f / 60);
    // The middle of a side is no corner, so the node keeps its position and the widget the size it
    // was created with.
    UICornerLayout& middle = Corner(Position::LeftMiddle, BoxColliderExtension::None);
    EXPECT_EQ(middle.GetTransform().LocalPosition(), Vec3::Zero());
    EXPECT_EQ(middle.GetNode().GetComponent<Widget>()->Size(), Vec2(100, 100));
    EXPECT_EQ(loggedErrors.Count(LogLevelKind::Error, "UICornerLayout: no corner for position 4"), 1);
}

// The left edge starts 60 px from the screen's edge and the cut-out ends at 100 px. The widget
// moves by the missing 40 plus the offset of 8, from -402 to -354.
TEST_F(LayoutFiguresTest, NotchMovesTheWidgetOutOfTheCutOut) {
    Screen::SetSize(1024, 769);
    Screen::SetSafeArea({100, 0, 924, 769});
    Node& n = root->CreateChild("Label");
    n.GetTransform().SetLocalPosition({-512 + 60 + 50, 0, 0});  // left edge 60 px from the screen's edge
    Widget& w = n.AddComponent<Widget>();
    w.SetSize({100, 40});
    NotchLayoutWidget& notch = n.AddComponent<NotchLayoutWidget>();
    notch.Widget = Handle<Widget>(w);
    notch.Offset = 8;
    engine.Step(1.0f / 60);
    EXPECT_NEAR(n.GetTransform().LocalPosition().x, -402 + 40 + 8, 1e-3);
}

// The first item's centre stays at the list's height, and the next ones follow at half of both
// neighbours' heights: -(5 + 10) = -15, then -15 - (10 + 15) = -40. An x of 25 is half the width
// of 50, so the left edges line up at 0. A child without a collider has no height to stack by and
// is not moved.
TEST_F(LayoutFiguresTest, VerticalListStacksByColliderHeights) {
    Node& list = root->CreateChild("List");
    const float heights[] = {10, 20, 30};
    for (int i = 0; i < 3; ++i) {
        Node& child = list.CreateChild("Item" + std::to_string(i));
        child.AddComponent<BoxCollider>().size = {50, heights[i], 0};
    }
    list.CreateChild("NoCollider");
    list.AddComponent<UIList>();
    engine.Step(1.0f / 60);
    EXPECT_EQ(list.Child(0).GetTransform().LocalPosition(), Vec3(25, 0, 0));
    EXPECT_EQ(list.Child(1).GetTransform().LocalPosition(), Vec3(25, -15, 0));
    EXPECT_EQ(list.Child(2).GetTransform().LocalPosition(), Vec3(25, -40, 0));
    EXPECT_EQ(list.Child(3).GetTransform().LocalPosition(), Vec3::Zero());
}

TEST_F(LayoutFiguresTest, AListLaidOutAgainRefreshesItsScrollViewWithoutMovingTheContent) {
    Node& view = root->CreateChild("View");
    view.AddComponent<BoxCollider>().size = {100, 100, 0};
    ScrollView& scroll = view.AddComponent<ScrollView>();
    Node& list = view.CreateChild("List");
    list.GetTransform().SetLocalPosition({-25, 30, 0});  // the first item's top at the view's top
    for (int i = 0; i < 5; ++i) {
        Node& item = list.CreateChild("Item" + std::to_string(i));
        item.AddComponent<BoxCollider>().size = {50, 40, 0};
        item.AddComponent<Widget>().SetSize({50, 40});
    }
    ProgressBarWidget& bar = root->CreateChild("Bar").AddComponent<ProgressBarWidget>();
    // Connected before the first step, so that the first layout already sets the bar.
    scroll.verticalScrollBar = Handle<ProgressBarWidget>(bar);
    UIList& layout = list.AddComponent<UIList>();
    engine.Step(1.0f / 60);
    EXPECT_NEAR(bar.Value(), 0, 1e-4);  // the list's first layout: at the top
    // Five items of 40 make 200 units in a view of 100. Moving by 60 takes the list from y = 30 to
    // 90 and the bar to 60 / 100 = 0.6.
    scroll.MoveContent({0, 60});        // scrolled down: 60 of the 100 units that lie beyond the view
    const Vec3 scrolled = list.GetTransform().LocalPosition();
    EXPECT_NEAR(scrolled.y, 90, 1e-3);
    EXPECT_NEAR(bar.Value(), 0.6f, 1e-4);

    // Two items remain, 80 units in a view of 100, so nothing is left to scroll. Reposition asks
    // for a new layout, which the next step carries out.
    for (int i = 2; i < 5; ++i) list.Child(static_cast<std::size_t>(i)).SetActive(false);
    layout.Reposition = true;
    engine.Step(1.0f / 60);
    EXPECT_EQ(list.GetTransform().LocalPosition(), scrolled) << "the list does not move scrolled content";
    EXPECT_NEAR(bar.Value(), 0, 1e-4) << "the two items left fit the view";
}

// The width over the height of 1000 gives the ratio. From 2.05 to 2.165 the position runs from 0
// to 100, and beyond either end it stays there. At 2.108 it is 0.058 / 0.115, about 50.4, which
// the tolerance of 0.5 lets pass as 50.
TEST_F(LayoutFiguresTest, AspectMoverInterpolatesBetweenTheTwoRatios) {
    struct Case {
        int width;
        float x;
    } cases[] = {{2050, 0}, {2108, 50}, {2165, 100}, {2400, 100}, {1600, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.width);
        Screen::SetSize(k.width, 1000);
        Node& moved = root->CreateChild("Moved");
        Node& holder = root->CreateChild("Mover");
        // The holder stays inactive until its rule is filled in, because the mover acts on
        // activation: the position is read without an engine step in between.
        holder.SetActive(false);
        ScreenRatioManager& mover = holder.AddComponent<ScreenRatioManager>();
        mover.MoveRules.push_back({{}, {100, 0, 0}, Handle<Node>(moved)});
        holder.SetActive(true);
        EXPECT_NEAR(moved.GetTransform().LocalPosition().x, k.x, 0.5);
    }
}

TEST_F(LayoutFiguresTest, OrientationWatcherRaisesOnChangeOnly) {
    root->AddComponent<OrientationManager>();
    std::vector<ScreenOrientation> seen;
    const ListenerId id =
        OrientationManager::orientationChangedEvent.Add([&](ScreenOrientation o) { seen.push_back(o); });
    // Two frames at the unchanged size must raise nothing. The two after the switch to a screen
    // taller than wide must raise one event, not one a frame.
    engine.StepFrames(2);
    Screen::SetSize(769, 1024);
    engine.StepFrames(2);
    // The event is static and the listener refers to a local vector, so it has to go before this
    // function returns.
    OrientationManager::orientationChangedEvent.Remove(id);
    EXPECT_EQ(seen, std::vector<ScreenOrientation>{ScreenOrientation::Portrait});
}

}  // namespace
}  // namespace ss
