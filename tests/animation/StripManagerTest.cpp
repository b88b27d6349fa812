#include <gtest/gtest.h>

#include <vector>

#include "animation/StripItem.h"
#include "animation/StripManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SpringJoint2D.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WidgetCamera.h"
#include "platform/widgets/WidgetRoot.h"

namespace ss {
namespace {

/// A 1920 x 1200 screen, one unit a pixel: a row of items 200 wide under a strip manager whose point
/// and both springs sit at the screen's centre.
class StripManagerTest : public ::testing::Test {
  protected:
    StripManagerTest() {
        Screen::SetSize(1920, 1200);
        WidgetRoot& w = ui.AddComponent<WidgetRoot>();
        w.scaling = WidgetRoot::Scaling::PixelPerfect;
        ui.AddComponent<WidgetCamera>();
        page.AddComponent<Panel>();
    }
    ~StripManagerTest() override {
        engine.DestroyImmediate(ui);
        Screen::Reset();
    }

    StripManager& Build(const std::vector<float>& widths = {200, 200, 200, 200, 200}) {
        Node& node = page.CreateChild("Strip manager");
        node.SetActive(false);
        row = &node.CreateChild("Row");
        Rigidbody2D& body = row->AddComponent<Rigidbody2D>();
        body.gravityScale = 0;
        body.linearDrag = 1;
        body.SetKinematic(true);
        for (std::size_t i = 0; i < widths.size(); ++i) {
            Node& item = row->CreateChild("Item" + std::to_string(i));
            item.AddComponent<BoxCollider>().size = {widths[i], 200, 0};
            items.push_back(&item);
            item.AddComponent<StripItem>();
        }
        StripManager& m = node.AddComponent<StripManager>();
        m.Strip = Handle<Node>(row);
        m.AutoCorrectingPoint = Handle<Node>(node.CreateChild("Point"));
        for (auto* spring : {&m.LeftSpring, &m.RightSpring}) {
            SpringJoint2D& s = node.CreateChild("Spring").AddComponent<SpringJoint2D>();
            s.connectedBody = Handle<Rigidbody2D>(body);
            s.frequency = 3;
            s.dampingRatio = 1;
            s.SetEnabled(false);
            *spring = Handle<SpringJoint2D>(s);
        }
        m.ScaleCoeffForDrag = 1;
        node.SetActive(true);
        m.Redraw();
        return m;
    }
    float RowX() const { return row->GetTransform().Position().x; }
    void Frame() { engine.Step(1.0f / 60); }
    void Wait(float seconds) { engine.StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    /// Presses item `index`, drags it by each x in turn (one frame each) and lifts.
    void Swipe(int index, const std::vector<float>& dxs, bool lift = true) {
        Vec2 at = WidgetCamera::ScreenCenterOf(*items[static_cast<std::size_t>(index)]);
        Input::QueuePointer({0, PointerPhase::Began, at});
        Frame();
        for (float dx : dxs) {
            at.x += dx;
            Input::QueuePointer({0, PointerPhase::Moved, at});
            Frame();
        }
        if (!lift) return;
        Input::QueuePointer({0, PointerPhase::Ended, at});
        Frame();
    }

    Engine engine;
    Node& ui = engine.CreateNode("UI Root");
    Node& page = ui.CreateChild("Page");
    Node* row = nullptr;
    std::vector<Node*> items;
};

TEST_F(StripManagerTest, RedrawLaysItemsSideBySideAndWiresThemOnce) {
    StripManager& m = Build({100, 200, 100});
    EXPECT_EQ(items[1]->GetTransform().LocalPosition().x, 150);
    EXPECT_EQ(items[2]->GetTransform().LocalPosition().x, 300);
    m.Redraw();
    m.IsManipulationsEnabled = true;
    m.OnItemPress(*items[0]->GetComponent<StripItem>(), true);
    items[0]->GetComponent<StripItem>()->OnDrag({-10, 0});
    EXPECT_FLOAT_EQ(row->GetTransform().LocalPosition().x, -10);  // one handler per item, not two
}

TEST_F(StripManagerTest, DragFactorFollowsTheSwipesStrengthAndOnlyItsLastDirection) {
    StripManager& m = Build();
    StripItem& item = *items[0]->GetComponent<StripItem>();
    struct Case {
        std::vector<float> drags;
        float factor;
    };
    const std::vector<Case> cases = {
        {{3, 3, 3}, 0},       // too slow: no glide
        {{20, 20, 20}, 100},  // a moderate swipe: one position
        {{-20, -20}, -100},
        {{80, 80}, 80},              // a strong swipe keeps its own strength
        {{30, 30, -10, -10}, -100},  // reversed: only the deltas after the turn count
    };
    for (const Case& c : cases) {
        m.OnItemPress(item, true);
        for (float d : c.drags) item.OnDrag({d, 0});
        EXPECT_FLOAT_EQ(m.DragFactor(), c.factor) << c.drags.front();
    }
}

TEST_F(StripManagerTest, SlowReleaseSnapsTheNearestItemExactlyOntoThePoint) {
    Build();
    row->GetTransform().SetLocalPosition({-230, 0, 0});
    Swipe(1, {1, 1});  // item 1 at -28: nearest to the point
    Wait(0.5f);
    EXPECT_FLOAT_EQ(RowX(), -200);
    EXPECT_EQ(items[1]->GetTransform().Position().x, 0);
    EXPECT_TRUE(row->GetComponent<Rigidbody2D>()->IsKinematic());
}

TEST_F(StripManagerTest, ThrowGlidesOnAndSettlesAnItemOnThePoint) {
    StripManager& m = Build();
    Swipe(2, {-20, -20, -20});
    EXPECT_TRUE(m.IsGliding());
    Wait(0.5f);
    // Factor -100: 0.02 * 100 camera units of 600 = 1200 to the left, then the nearest item beyond the
    // point, the last one, is put on it.
    EXPECT_FLOAT_EQ(RowX(), -800);
    EXPECT_FALSE(m.IsGliding());
}

TEST_F(StripManagerTest, DraggingPastAnEndIsSlowedLikeARubberBand) {
    StripManager& m = Build();
    row->GetTransform().SetLocalPosition({300, 0, 0});
    Swipe(0, {10}, false);  // still held: no spring
    EXPECT_FLOAT_EQ(m.BorderSlowCoefficient(), (960.0f - 310.0f) / 960.0f);
    const float before = RowX();
    Input::QueuePointer({0, PointerPhase::Moved, WidgetCamera::ScreenCenterOf(*items[0]) + Vec2{10, 0}});
    Frame();
    EXPECT_NEAR(RowX() - before, 10 * m.BorderSlowCoefficient(), 0.5f);
    EXPECT_LT(RowX() - before, 10);
    EXPECT_FALSE(m.LeftSpring->Enabled());
}

TEST_F(StripManagerTest, ReleasedPastTheLeftEndTheSpringPullsTheRowBack) {
    StripManager& m = Build();
    row->GetTransform().SetLocalPosition({250, 0, 0});
    Swipe(0, {20, 20});  // first item 290 right of the left spring
    EXPECT_TRUE(m.LeftSpring->Enabled());
    EXPECT_FALSE(m.IsGliding());  // handed to the spring: no glide
    EXPECT_FALSE(row->GetComponent<Rigidbody2D>()->IsKinematic());
    Wait(1.5f);
    // Critically damped at 3 Hz: home within a unit (the solver keeps half a unit of rest length).
    EXPECT_NEAR(RowX(), 0, 1);
    EXPECT_GE(RowX(), 0);
}

// Any finger on the screen, or the mouse's button held, keeps the springs off, wherever it is.
TEST_F(StripManagerTest, APointerHeldAnywhereKeepsTheSpringsOff) {
    for (const int id : {1, Input::MouseId}) {
        SCOPED_TRACE(id);
        StripManager& m = Build();
        row->GetTransform().SetLocalPosition({250, 0, 0});
        Input::QueuePointer({id, PointerPhase::Began, {5, 5}});  // on empty screen
        Frame();
        Wait(0.1f);
        EXPECT_FALSE(m.LeftSpring->Enabled());
        Input::QueuePointer({id, PointerPhase::Ended, {5, 5}});
        Wait(0.1f);
        EXPECT_TRUE(m.LeftSpring->Enabled());
        engine.Destroy(m.GetNode());
        items.clear();
        Frame();
    }
}

TEST_F(StripManagerTest, ReleasedPastTheRightEndTheOtherSpringPullsItBack) {
    StripManager& m = Build();
    row->GetTransform().SetLocalPosition({-1000, 0, 0});
    Swipe(4, {-10, -10});
    EXPECT_TRUE(m.RightSpring->Enabled());
    EXPECT_FALSE(m.LeftSpring->Enabled());
    Wait(1.5f);
    EXPECT_NEAR(RowX(), -800, 1);
}

TEST_F(StripManagerTest, OneItemStepMovesExactlyOneItemPerSwipe) {
    StripManager& m = Build();
    m.OneItemStep = true;
    Swipe(0, {-20, -20});
    Wait(0.5f);
    EXPECT_FLOAT_EQ(RowX(), -200);
    Swipe(1, {-60, -60});  // a strong swipe is still one item
    Wait(0.5f);
    EXPECT_FLOAT_EQ(RowX(), -400);
    Swipe(2, {20, 20});
    Wait(0.5f);
    EXPECT_FLOAT_EQ(RowX(), -200);
}

}  // namespace
}  // namespace ss
