/*
 * Drives the widget camera with synthetic pointer events and checks which node takes a touch and
 * which handler calls follow. Hit tests are asked directly with screen points, while presses and
 * drags go through the input queue, one engine step for each event. A recorder component turns the
 * calls it receives into strings, so one vector comparison covers both their order and their
 * number. The ButtonMessage test goes one stage further, from a click to an operation looked up by
 * name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "platform/core/Log.h"
#include "platform/reflect/Reflection.h"
#include "platform/widgets/ButtonMessage.h"
#include "platform/widgets/ITouchHandler.h"

namespace ss {
namespace {

class TouchRecorder : public Component, public ITouchHandler {
    SS_COMPONENT(TouchRecorder)
    std::vector<std::string> calls;
    void OnPress(bool p) override { calls.push_back(p ? "press" : "release"); }
    void OnClick() override { calls.push_back("click"); }
    void OnDrag(Vec2 d) override { calls.push_back("drag " + std::to_string(static_cast<int>(d.x))); }
    void OnDragOut() override { calls.push_back("out"); }
    void OnDragOver() override { calls.push_back("over"); }
};

class TouchDispatch : public WidgetFixture {};

// Screen centre is world (0, 0): world (x, y) is screen (512 + x, 384.5 - y).
constexpr Vec2 kCentre{512, 384.5f};

TEST_F(TouchDispatch, TopmostByPanelDepthThenWidgetDepth) {
    Node& low = AddPanel(*root, "low", 1);
    Node& high = AddPanel(*root, "high", 2);
    // Declared first but in the higher panel: it wins over later nodes of the lower panel.
    Widget& top = AddTouchable(high, "top", {0, 0}, {100, 100}, 0);
    // Depth 50 still loses to depth 0 in the higher panel, because panel depth is compared first.
    AddTouchable(low, "under", {0, 0}, {100, 100}, 50);
    Widget& a = AddTouchable(low, "a", {200, 0}, {100, 100}, 3);
    AddTouchable(low, "b", {200, 0}, {100, 100}, 1);

    EXPECT_EQ(WidgetCamera::HitTest(kCentre), &top.GetNode());
    // Screen x 712 is world x 200, where a and b overlap in one panel; a wins by depth 3 over 1.
    EXPECT_EQ(WidgetCamera::HitTest({712, 384.5f}), &a.GetNode());
    EXPECT_EQ(WidgetCamera::HitTest({900, 100}), nullptr);

    top.GetNode().GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(WidgetCamera::HitTest(kCentre)->Name(), "under");
    high.SetActive(false);
    a.GetNode().GetTransform().SetLocalPosition({200, 0, -24000});  // outside the depth range
    EXPECT_EQ(WidgetCamera::HitTest({712, 384.5f})->Name(), "b");
    // The node moved out of the depth range still projects to x 512 + 200 = 712: its z decides
    // whether it can be hit, not where it appears.
    const Vec2 c = WidgetCamera::ScreenCenterOf(a.GetNode());
    EXPECT_FLOAT_EQ(c.x, 712);
    EXPECT_FLOAT_EQ(c.y, 384.5f);
}

TEST_F(TouchDispatch, ClippedPanelTakesNoTouchOutsideItsRectangle) {
    Node& p = AddPanel(*root, "clip", 1);
    p.GetComponent<Panel>()->SetClipping({100, 100});
    AddTouchable(p, "wide", {0, 0}, {400, 50});
    EXPECT_NE(WidgetCamera::HitTest(kCentre), nullptr);
    // 150 to the right is inside the 400-wide widget, which reaches 200, but beyond the clip
    // rectangle, which reaches 50.
    EXPECT_EQ(WidgetCamera::HitTest({kCentre.x + 150, kCentre.y}), nullptr);
}

TEST_F(TouchDispatch, PressReleaseClickDragAndDragOut) {
    Node& panel = AddPanel(*root, "p", 0);
    Widget& w = AddTouchable(panel, "button", {0, 0}, {100, 100});
    auto& rec = w.GetNode().AddComponent<TouchRecorder>();

    Pointer(PointerPhase::Began, kCentre);
    Pointer(PointerPhase::Ended, kCentre);
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"press", "release", "click"}));

    rec.calls.clear();
    Pointer(PointerPhase::Began, kCentre);
    // Each drag reports the step from the previous position, not from the press: 10 - 0, then 100
    // - 10, then 20 - 100. The drag is delivered before the out or over that the same move causes.
    Pointer(PointerPhase::Moved, {kCentre.x + 10, kCentre.y});
    Pointer(PointerPhase::Moved, {kCentre.x + 100, kCentre.y});  // leaves the 100-wide box
    Pointer(PointerPhase::Moved, {kCentre.x + 20, kCentre.y});   // back over it
    Pointer(PointerPhase::Ended, {kCentre.x + 20, kCentre.y});
    // Dragged beyond the click threshold: released over the node, but no click.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"press", "drag 10", "drag 90", "out", "drag -80", "over",
                                                   "release"}));

    rec.calls.clear();
    Pointer(PointerPhase::Began, kCentre);
    // 70 down leaves the box, which ends 50 from its centre. The release still goes to the pressed
    // node, but no click follows.
    Pointer(PointerPhase::Moved, {kCentre.x + 5, kCentre.y + 70});
    Pointer(PointerPhase::Ended, {kCentre.x + 5, kCentre.y + 70});
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"press", "drag 5", "out", "release"}));
}

TEST_F(TouchDispatch, PressedNodeDestroyedMidTouchIsForgotten) {
    Widget& w = AddTouchable(*root, "button", {0, 0}, {100, 100});
    w.GetNode().AddComponent<TouchRecorder>();
    Pointer(PointerPhase::Began, kCentre);
    // The touch is still down here, so the next two events reach a camera whose pressed node no
    // longer exists.
    engine.Destroy(w.GetNode());
    Pointer(PointerPhase::Moved, {kCentre.x + 1, kCentre.y});
    Pointer(PointerPhase::Ended, kCentre);  // nothing left to notify, nothing dangles
    EXPECT_EQ(WidgetCamera::HitTest(kCentre), nullptr);
}

class Target : public Component {
    SS_COMPONENT(Target)
    int hits = 0;
};

TEST_F(TouchDispatch, ButtonMessageCallsNamedOperationOrLogs) {
    Reflection::Register<Target>("Target").Method("Hit", [](Target& t) { ++t.hits; });
    Node& targetNode = root->CreateChild("target");
    targetNode.AddComponent<TouchRecorder>();  // has no "Hit": skipped
    Target& target = targetNode.AddComponent<Target>();
    Widget& w = AddTouchable(*root, "button", {0, 0}, {100, 100});
    auto& msg = w.GetNode().AddComponent<ButtonMessage>();
    msg.target = Handle<Node>(targetNode);
    msg.functionName = "Hit";

    Pointer(PointerPhase::Began, kCentre);
    Pointer(PointerPhase::Ended, kCentre);
    EXPECT_EQ(target.hits, 1);

    LogCapture log;
    // The new name takes effect on the next tap without further setup; the failed lookup leaves
    // hits at 1 and logs one error.
    msg.functionName = "Missing";
    Pointer(PointerPhase::Began, kCentre);
    Pointer(PointerPhase::Ended, kCentre);
    EXPECT_EQ(target.hits, 1);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "has operation 'Missing'"), 1);
}

}  // namespace
}  // namespace ss
