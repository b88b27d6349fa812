/*
 * Drives the shell's buttons with queued pointer events and counted frames, and checks when a
 * press turns into a click, a navigation or a sprite change. With the child lock on, a button acts
 * only after being held for two seconds, with a banner shown meanwhile; with it off, a tap is
 * enough. The held button and the current banner are static, shared by all lockable buttons, so
 * several tests check that they are cleared. AddButton records each click by node name in one
 * list.
 */
#include <gtest/gtest.h>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasRect.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/GraphicRaycaster.h"
#include "platform/canvas/Image.h"
#include "platform/core/Log.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/SpriteWidget.h"
#include "shell/UIButtonGoBackCanvas.h"
#include "shell/UIButtonLockable.h"
#include "shell/UIButtonNavigateTo.h"
#include "shell/UIImageButtonSimple.h"
#include "support/ShellFixture.h"
#include "ui/LoadingPageSplashScreen.h"
#include "ui/UIChildLockBannerBalloonBase.h"
#include "ui/UiArt.h"
#include "wiring/FrameworkTemplates.h"

namespace ss {
namespace {

class LockableButtonTest : public ShellFixture {
  protected:
    // The base fixture is built first, so entry already exists here. The template gives the child
    // lock its banner.
    LockableButtonTest() { entry->ChildLockTemplate = &FrameworkTemplates::ChildLockBanner(); }

    // Widget and collider get the same 80 x 80 size, so a touch shifted by more than 40 sideways
    // misses the button. The click handler captures the fixture, whose list must outlive the
    // button.
    template <class B = UIButtonLockable>
    B& AddButton(const std::string& name, Vec2 pos, bool childLock = true) {
        Node& node = root->CreateChild(name);
        node.GetTransform().SetLocalPosition({pos.x, pos.y, 0});
        node.AddComponent<Widget>().SetSize({80, 80});
        node.AddComponent<BoxCollider>().size = {80, 80, 0};
        B& button = node.AddComponent<B>();
        button.UseChildLock = childLock;
        button.Click.Add([this](UIButtonSimpleBase& b) { clicks.push_back(b.GetNode().Name()); });
        return button;
    }

    // Queues one event and runs the frame that handles it, so each call adds a frame (1/60 s) to
    // any hold being timed. The id tells fingers apart.
    void Touch(PointerPhase phase, const Node& node, Vec2 shift = {0, 0}, int id = 0) {
        Input::QueuePointer({id, phase, WidgetCamera::ScreenCenterOf(node) + shift});
        Frames(1);
    }

    // Names in click order with repeats kept, so the size also shows whether a button acted twice.
    std::vector<std::string> clicks;
};

TEST_F(LockableButtonTest, HoldingTwoSecondsActsOnceAndShorterHoldsDoNot) {
    UIButtonLockable& button = AddButton("Gate", {-200, 100});
    Frames(1);

    Touch(PointerPhase::Began, button.GetNode());
    // With the frames of both touches the hold lasts about 1.93 s, just short of the limit.
    Seconds(1.9f);
    Touch(PointerPhase::Ended, button.GetNode());
    EXPECT_TRUE(clicks.empty());

    Touch(PointerPhase::Began, button.GetNode());
    Frames(118);  // 1.98 s held: the timer needs a step beyond 2 s
    EXPECT_TRUE(clicks.empty());
    // One frame from the touch, 118 and these 3 make 122 frames, about 2.03 s, so the timer has
    // passed its limit.
    Frames(3);
    EXPECT_EQ(clicks, std::vector<std::string>{"Gate"});
    EXPECT_EQ(UIButtonLockableBase::CurrentBanner(), nullptr);  // the gate opened: banner gone
    // The button stays held after acting, until the finger lifts. That keeps the further two
    // seconds below from causing a second click.
    EXPECT_EQ(UIButtonLockableBase::HeldButton(), &button.GetNode());
    Seconds(2);
    Touch(PointerPhase::Ended, button.GetNode());
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(UIButtonLockableBase::HeldButton(), nullptr);
}

TEST_F(LockableButtonTest, OnlyOneButtonIsHeldAtATime) {
    UIButtonLockable& first = AddButton("First", {-200, 100});
    UIButtonLockable& second = AddButton("Second", {200, 100});
    Frames(1);
    Touch(PointerPhase::Began, first.GetNode(), {}, 0);
    // A second finger on another button is ignored while the first is held.
    Touch(PointerPhase::Began, second.GetNode(), {}, 1);
    EXPECT_EQ(UIButtonLockableBase::HeldButton(), &first.GetNode());
    Seconds(1.0f);
    Touch(PointerPhase::Ended, first.GetNode(), {}, 0);
    // Releasing the first button does not hand the hold over: the second finger has been down for
    // more than 2.5 s by its release, yet nothing acts. It has to press again to start a hold.
    Seconds(1.5f);
    Touch(PointerPhase::Ended, second.GetNode(), {}, 1);
    EXPECT_TRUE(clicks.empty());

    Touch(PointerPhase::Began, second.GetNode(), {}, 1);
    EXPECT_EQ(UIButtonLockableBase::HeldButton(), &second.GetNode());
    Seconds(2.1f);
    EXPECT_EQ(clicks, std::vector<std::string>{"Second"});
}

TEST_F(LockableButtonTest, WithoutTheChildLockATapActsAndNoBannerShows) {
    UIButtonLockable& button = AddButton("Plain", {0, 0}, false);
    Frames(1);
    Touch(PointerPhase::Began, button.GetNode());
    EXPECT_EQ(UIButtonLockableBase::CurrentBanner(), nullptr);
    Touch(PointerPhase::Ended, button.GetNode());
    EXPECT_EQ(clicks, std::vector<std::string>{"Plain"});
}

TEST_F(LockableButtonTest, DraggingOffOrDisablingTheHeldButtonCancels) {
    UIButtonLockable& button = AddButton("Gate", {-200, -100});
    Frames(1);
    Touch(PointerPhase::Began, button.GetNode());
    ASSERT_NE(UIButtonLockableBase::CurrentBanner(), nullptr);
    Seconds(1.0f);
    // The hold ends as soon as the pointer leaves the button, but the banner still exists at this
    // point, so its countdown can be read.
    Touch(PointerPhase::Moved, button.GetNode(), {300, 0});
    EXPECT_EQ(UIButtonLockableBase::HeldButton(), nullptr);
    auto* banner = dynamic_cast<UIChildLockBannerBalloonBase*>(UIButtonLockableBase::CurrentBanner());
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->CountdownValue(), 3u);  // finished: back to 3
    // Together with the second before the drag this exceeds two seconds, so a timer that kept
    // running would show up as a click.
    Seconds(2.0f);
    Touch(PointerPhase::Ended, button.GetNode(), {300, 0});
    EXPECT_TRUE(clicks.empty());

    Touch(PointerPhase::Began, button.GetNode());
    Seconds(1.0f);
    // Disabling must end the hold without any pointer event, as no Ended is sent here.
    button.SetEnabled(false);
    Seconds(2.0f);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(UIButtonLockableBase::HeldButton(), nullptr);
    EXPECT_EQ(UIButtonLockableBase::CurrentBanner(), nullptr);
}

TEST_F(LockableButtonTest, NavigateToWithoutATargetPageLogsOnceAndIgnoresClicks) {
    LogCapture log;
    // The node exists but has no page component, so the handle is valid while the target is still
    // unusable.
    Node& target = root->CreateChild("NotAPage");
    UIButtonNavigateTo& button = AddButton<UIButtonNavigateTo>("Go", {0, 0}, false);
    button.TargetPanel = Handle<Node>(target);
    Frames(1);
    // The error appears before any click, and the tap below must not add another.
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "UIButtonNavigateTo"), 1);
    Touch(PointerPhase::Began, button.GetNode());
    Touch(PointerPhase::Ended, button.GetNode());
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "UIButtonNavigateTo"), 1);
}

TEST_F(LockableButtonTest, CanvasBackButtonAlwaysGoesThroughTheLoadingPage) {
    Node& loading = root->CreateChild("Loading Page");
    loading.AddComponent<LoadingPageSplashScreen>();
    loading.SetActive(false);
    // The loading page is found through this static slot. It starts inactive, so ActiveSelf later
    // shows whether the navigation used it.
    EntryPointBase::Loading = Handle<Node>(loading);
    RecordingPage& a = AddPage("A");
    RecordingPage& b = AddPage("B");
    NavigationController& nav = StartOn(a);
    nav.NavitageTo(b.GetLink());
    // Lets the move from A to B finish, so that the next navigation is the one back to A.
    Seconds(0.4f);
    // A widget tap does not reach it: only the canvas's event system does.
    UIButtonGoBackCanvas& tapped = AddButton<UIButtonGoBackCanvas>("Tapped", {0, 0}, true);
    Frames(1);
    Touch(PointerPhase::Began, tapped.GetNode());
    Touch(PointerPhase::Ended, tapped.GetNode());
    EXPECT_FALSE(nav.IsNavigationRan);
    // Takes the widget button out of play, so the navigation checked below can only come from the
    // canvas button.
    tapped.GetNode().SetActive(false);

    Node& canvas = root->CreateChild("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<GraphicRaycaster>();
    root->CreateChild("EventSystem").AddComponent<EventSystem>();
    Node& backNode = canvas.CreateChild("Back");
    backNode.AddComponent<CanvasRect>().Place({0.5f, 0.5f}, {0, 0}, {80, 80});
    backNode.AddComponent<Image>();
    UIButtonGoBackCanvas& back = backNode.AddComponent<UIButtonGoBackCanvas>();
    // These settings ask for plain scrolling, yet the loading page must still appear.
    back.LoadTypyDefault = false;
    back.LoadTypy = LoadPage::Scrolling;
    Frames(1);
    // Touch finds positions through the widget camera, so the canvas button needs its own screen
    // position and events queued by hand.
    const Vec2 at = Canvas::ScreenCenterOf(backNode);
    Input::QueuePointer({0, PointerPhase::Began, at});
    Frames(1);
    Input::QueuePointer({0, PointerPhase::Ended, at});
    Frames(1);
    EXPECT_TRUE(loading.ActiveSelf());
    EXPECT_TRUE(nav.IsNavigationRan);
    // Enough time for the navigation to end, which must also hide the loading page again.
    Seconds(1.5f);
    EXPECT_EQ(nav.ActivPage(), &a);
    EXPECT_FALSE(loading.ActiveSelf());
}

TEST_F(LockableButtonTest, ImageButtonShowsItsNormalSpriteAgainWhenDisabledWhilePressed) {
    Node& node = root->CreateChild("Image");
    SpriteWidget& sprite = node.AddComponent<SpriteWidget>();
    sprite.SetAtlas(UiArt::UiAtlas());
    node.AddComponent<BoxCollider>().size = {80, 80, 0};
    UIImageButtonSimple& button = node.AddComponent<UIImageButtonSimple>();
    button.NormalSpriteName = "btn_ok";
    button.PressedSpriteName = "btn_yes";
    Frames(1);
    EXPECT_EQ(sprite.SpriteName(), "btn_ok");
    Touch(PointerPhase::Began, node);
    EXPECT_EQ(sprite.SpriteName(), "btn_yes");
    // No frame runs before the next check, so SetEnabled itself must restore the sprite; the
    // finger is still down.
    button.SetEnabled(false);
    EXPECT_EQ(sprite.SpriteName(), "btn_ok");
}

}  // namespace
}  // namespace ss
