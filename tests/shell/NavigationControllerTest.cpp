/*
 * Tests how NavigationController moves between pages: by a slide, through a loading page or by a
 * cut, along with the history, popups and the back key. Recording pages write their callbacks into
 * one shared list of calls, so a test can compare the exact order across pages. The history and
 * the current index belong to the controller's base class and are static, so a test that builds
 * several controllers has to reset them. Time passes just when a test runs frames, which makes it
 * possible to look at the state in the middle of a transition.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "popups/PopUpBase.h"
#include "shell/IPageResourceList.h"
#include "shell/UIButtonGoBack.h"
#include "support/ShellFixture.h"
#include "ui/LoadingPageSplashScreen.h"

namespace ss {
namespace {

using Calls = std::vector<std::string>;

// A popup whose content node slides; enough for the back stack.
class StubPopUp : public PopUpBase {
    SS_COMPONENT(StubPopUp)
    Handle<Node> content;

  protected:
    // Hands the base class the content node, so the popup's own node is not the one that slides.
    // OpenPopUp sets the handle before a frame runs.
    Node* ObjectForOpenCloseAnimation() override { return content.Get(); }
};

// A resource list whose loading takes `loadSeconds` on the page clock.
class SlowResources : public Component, public IPageResourceList {
    SS_COMPONENT(SlowResources)
    double* clock = nullptr;
    double loadSeconds = 0;
    int loads = 0, unloads = 0;
    // Loading on enable and unloading on disable are both off, so switching the page's node on or
    // off does not ask for them and the load count reflects navigation.
    bool PageLoadOnEnable() const override { return false; }
    bool PageUnloadOnDisable() const override { return false; }
    bool PageUnloadOnNavigateFromCompleted() const override { return true; }
    // Pushes the test's clock forward instead of sleeping, so a slow load costs no real time. The
    // clock pointer must be set before the page is navigated to.
    void PageLoadAssets() override {
        ++loads;
        *clock += loadSeconds;
    }
    void PageUnloadAssets() override { ++unloads; }
};

class NavigationTest : public ShellFixture {
  protected:
    // Builds the popup by hand and appends it to the page's list, so the last entry is the newest.
    // The content child has to exist before the lookup that fills the handle.
    StubPopUp& OpenPopUp(RecordingPage& page, const std::string& name) {
        Node& node = page.GetNode().CreateChild(name);
        node.CreateChild("Content");
        StubPopUp& popup = node.AddComponent<StubPopUp>();
        popup.content = Handle<Node>(node.Find("Content"));
        page.PopUps.emplace_back(&popup);
        return popup;
    }
};

TEST_F(NavigationTest, SlideForwardAndBackKeepsTheHistoryAndTheCallOrder) {
    RecordingPage& a = AddPage("A");
    RecordingPage& b = AddPage("B");
    RecordingPage& c = AddPage("C");
    NavigationController& nav = StartOn(a);
    EXPECT_TRUE(a.GetNode().ActiveSelf());
    // StartOn tells the page at once that it was navigated to, but the loaded call comes later,
    // after the page's wait.
    EXPECT_EQ(calls, Calls{"A.to"});
    Seconds(1.1f);
    EXPECT_EQ(calls, (Calls{"A.to", "A.loaded"}));
    EXPECT_TRUE(a.IsActiv);

    calls.clear();
    nav.NavitageTo(b.GetLink(), std::any(7));
    EXPECT_EQ(calls, (Calls{"A.from", "B.to"}));
    EXPECT_EQ(std::any_cast<int>(b.lastArg), 7);
    EXPECT_TRUE(nav.IsNavigationRan);
    nav.NavitageTo(c.GetLink());  // dropped while the slide runs
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
    // 0.4 s is longer than the slide, so the completed calls have arrived and the page that was
    // left is hidden.
    Seconds(0.4f);
    EXPECT_FALSE(nav.IsNavigationRan);
    EXPECT_EQ(calls, (Calls{"A.from", "B.to", "A.fromCompleted", "B.toCompleted"}));
    EXPECT_FALSE(a.GetNode().ActiveSelf());
    EXPECT_EQ(NavigationControllerBase::CurrentPageIndex, 1);

    nav.GoBack();
    Seconds(0.4f);
    EXPECT_EQ(Names(), std::vector<std::string>{"A"});
    EXPECT_EQ(NavigationControllerBase::CurrentPageIndex, 0);
    EXPECT_TRUE(a.GetNode().ActiveSelf());
    EXPECT_FALSE(b.GetNode().ActiveSelf());

    // Going back removed B's entry, so C is added straight after A and not behind B.
    nav.NavitageTo(c.GetLink());
    Seconds(0.4f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(nav.ActivPage(), &c);
}

TEST_F(NavigationTest, SlideMovesBothPagesAcrossTheScreenWidth) {
    // Fixes the width at 1080, so the positions below can be checked against a known number.
    Screen::SetSize(1080, 1920);
    RecordingPage& a = AddPage("A");
    RecordingPage& b = AddPage("B");
    NavigationController& nav = StartOn(a);
    nav.NavitageTo(b.GetLink());
    // The new page stands one full width to the right as soon as the call returns, before any
    // frame has run.
    EXPECT_EQ(b.GetTransform().LocalPosition().x, 1080);
    EXPECT_TRUE(b.GetNode().ActiveSelf());
    Frames(9);  // part-way
    const float ax = a.GetTransform().LocalPosition().x, bx = b.GetTransform().LocalPosition().x;
    EXPECT_LT(ax, 0);
    EXPECT_GT(ax, -1080);
    // Both pages move as a pair, one width apart: with A at -400, B would be at 680.
    EXPECT_FLOAT_EQ(bx, 1080 + ax);
    Frames(12);
    EXPECT_FALSE(nav.IsNavigationRan);
    EXPECT_EQ(b.GetTransform().LocalPosition(), Vec3::Zero());
    // The page that was left is put back at the origin although it is hidden, so it is in place
    // when it is shown again.
    EXPECT_EQ(a.GetTransform().LocalPosition(), Vec3::Zero());
    EXPECT_FALSE(a.GetNode().ActiveSelf());
}

TEST_F(NavigationTest, LoadingPageTransitionWaitsForTheDrawnLoadingPageAndTheLoadedPage) {
    Node& loading = root->CreateChild("Loading Page");
    loading.AddComponent<LoadingPageSplashScreen>();
    EntryPointBase::Loading = Handle<Node>(loading);
    RecordingPage& a = AddPage("A");
    RecordingPage& b = AddPage("B");
    b.WaitTimeLoadScreen = 0.5f;
    NavigationController& nav = StartOn(a);
    Frames(2);  // the loading page has reported once already with nothing to continue
    calls.clear();

    nav.NavitageTo(b.GetLink(), LoadPage::LoadingPage);
    // The call itself tells neither page anything. It just brings up the loading page, and the
    // switch follows in later frames.
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(loading.ActiveSelf());
    Frames(3);
    // After the cut B.toCompleted is still held back, because B waits 0.5 s before it counts as
    // loaded.
    EXPECT_EQ(calls, (Calls{"A.from", "B.to", "A.fromCompleted"}));
    EXPECT_TRUE(nav.IsNavigationRan);
    Seconds(0.6f);
    EXPECT_EQ(calls, (Calls{"A.from", "B.to", "A.fromCompleted", "B.loaded", "B.toCompleted"}));
    EXPECT_FALSE(nav.IsNavigationRan);
    EXPECT_FALSE(loading.ActiveSelf());

    // Going back through the loading page removes B's entry at the cut.
    nav.GoBack(std::any{}, LoadPage::LoadingPage);
    Seconds(1.2f);
    EXPECT_EQ(Names(), std::vector<std::string>{"A"});
    EXPECT_FALSE(nav.IsNavigationRan);
}

TEST_F(NavigationTest, LoadingPageTransitionWithoutALoadingPageIsACutAtOnce) {
    RecordingPage& a = AddPage("A");
    RecordingPage& b = AddPage("B");
    NavigationController& nav = StartOn(a);
    calls.clear();
    nav.NavitageTo(b.GetLink(), LoadPage::LoadingPage);
    // No frame runs between the request and this check, so the four callbacks come from within the
    // call. B.toCompleted does not wait for B.loaded here.
    EXPECT_EQ(calls, (Calls{"A.from", "B.to", "A.fromCompleted", "B.toCompleted"}));
    EXPECT_FALSE(nav.IsNavigationRan);
    EXPECT_TRUE(b.GetNode().ActiveSelf());
    EXPECT_FALSE(a.GetNode().ActiveSelf());
    nav.GoBack(std::any{}, LoadPage::LoadingPage);
    EXPECT_EQ(Names(), std::vector<std::string>{"A"});
    EXPECT_TRUE(a.GetNode().ActiveSelf());
}

TEST_F(NavigationTest, SamePageRequestsKeepThePageShownAndTheHistory) {
    RecordingPage& a = AddPage("A");
    NavigationController& nav = StartOn(a);
    calls.clear();
    nav.NavitageTo(a.GetLink());
    nav.GoToStartPage();
    nav.NavitageTo(a.GetLink(), LoadPage::LoadingPage);
    EXPECT_EQ(Names(), std::vector<std::string>{"A"});
    EXPECT_TRUE(a.GetNode().ActiveSelf());
    EXPECT_FALSE(nav.IsNavigationRan);
    // Three requests with four callbacks make 12. Asking for the page already shown still runs the
    // full sequence, but adds no history entry.
    EXPECT_EQ(calls.size(), 12u);  // from, to, fromCompleted, toCompleted each time
    EXPECT_EQ(calls[3], "A.toCompleted");
}

TEST_F(NavigationTest, AFirstPageTwiceInTheHistoryComesBackCorrectly) {
    RecordingPage& a = AddPage("A");
    RecordingPage& b = AddPage("B");
    NavigationController& nav = StartOn(a);
    nav.NavitageTo(b.GetLink());
    Seconds(0.4f);
    // A is now in the history twice, at index 0 and index 2. Going back must drop the last entry;
    // removing the first match for A would leave B, A.
    nav.NavitageTo(a.GetLink());
    Seconds(0.4f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "A"}));
    nav.GoBack();
    Seconds(0.4f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(nav.ActivPage(), &b);
    EXPECT_TRUE(b.GetNode().ActiveSelf());
}

TEST_F(NavigationTest, GoHomeRemovesPopupsAtOnceAndLeavesTheFirstPageAlone) {
    RecordingPage& a = AddPage("A");
    RecordingPage& b = AddPage("B");
    RecordingPage& c = AddPage("C");
    NavigationController& nav = StartOn(a);
    nav.NavitageTo(b.GetLink());
    Seconds(0.4f);
    nav.NavitageTo(c.GetLink());
    Seconds(0.4f);
    StubPopUp& popup = OpenPopUp(c, "Popup");
    // A handle and not a pointer, because the popup's node is destroyed during the test and the
    // handle then reads as empty.
    Handle<Node> popupNode(popup.GetNode());
    int closed = 0;
    popup.ClosedEvent.Add([&] { ++closed; });

    nav.GoToStartPage();
    EXPECT_EQ(Names(), std::vector<std::string>{"A"});
    EXPECT_EQ(NavigationControllerBase::CurrentPageIndex, 0);
    EXPECT_TRUE(c.PopUps.empty());
    // Two stages are checked: the node loses its parent within the call, while it is destroyed in
    // a later frame. The closed event still fires, exactly once.
    EXPECT_EQ(popupNode->Parent(), nullptr);  // detached at once
    EXPECT_TRUE(nav.IsNavigationRan);
    Seconds(0.4f);
    EXPECT_FALSE(popupNode);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(a.GetNode().ActiveSelf());
    EXPECT_FALSE(c.GetNode().ActiveSelf());
    EXPECT_EQ(Names(), std::vector<std::string>{"A"});
}

TEST_F(NavigationTest, GoHomeCutsTheHistoryOnlyAfterThePagesWereToldOfTheMove) {
    RecordingPage& a = AddPage("A");
    RecordingPage& b = AddPage("B");
    RecordingPage& c = AddPage("C");
    NavigationController& nav = StartOn(a);
    nav.NavitageTo(b.GetLink());
    Seconds(0.4f);
    nav.NavitageTo(c.GetLink());
    Seconds(0.4f);
    std::vector<std::string> seen;
    // Both pages write to the same list, so their relative order can be seen as well.
    a.histories = c.histories = &seen;

    nav.GoToStartPage(LoadPage::Scrolling);
    // The text gives the history's length and the current index at the time of the call: 3@2 means
    // three entries with the last one current. Both pages still see the full history here, while
    // the completed calls below see 1@0.
    EXPECT_EQ(seen, (std::vector<std::string>{"C.from 3@2", "A.to 3@2"}));
    EXPECT_EQ(Names(), std::vector<std::string>{"A"});  // cut at once, without waiting for the slide
    EXPECT_EQ(NavigationControllerBase::CurrentPageIndex, 0);
    Seconds(0.4f);
    EXPECT_EQ(seen, (std::vector<std::string>{"C.from 3@2", "A.to 3@2", "C.fromCompleted 1@0",
                                              "A.toCompleted 1@0"}));
    EXPECT_EQ(Names(), std::vector<std::string>{"A"});
}

TEST_F(NavigationTest, BackKeyClosesTheNewestPopupThenTheOlderThenQuits) {
    RecordingPage& a = AddPage("A");
    StartOn(a);
    Frames(1);
    StubPopUp& older = OpenPopUp(a, "Older");
    StubPopUp& newer = OpenPopUp(a, "Newer");
    Handle<Node> olderNode(older.GetNode()), newerNode(newer.GetNode());
    Seconds(0.7f);

    // The popup added last goes first, and a key press closes just one. While a popup is left to
    // close, the press must not ask to quit.
    PressKey(Key::Escape);
    Seconds(0.7f);
    EXPECT_FALSE(newerNode);
    EXPECT_TRUE(olderNode);
    EXPECT_FALSE(Application::QuitRequested());

    PressKey(Key::Escape);
    Seconds(0.7f);
    EXPECT_FALSE(olderNode);
    EXPECT_FALSE(Application::QuitRequested());

    LogCapture log;
    PressKey(Key::Escape);
    // With no popup left and one page in the history there is nowhere to go back to, so the key
    // asks to quit.
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(log.Count(LogLevelKind::Info, "quit"), 1);
}

TEST_F(NavigationTest, BackKeyIsIgnoredWhenTheEntrySwitchesItOff) {
    RecordingPage& a = AddPage("A");
    RecordingPage& b = AddPage("B");
    NavigationController& nav = StartOn(a);
    nav.NavitageTo(b.GetLink());
    Seconds(0.4f);
    // The switch is changed after the controller has started, so it has to be read when the key is
    // pressed.
    entry->BackNavigationByEscape = false;
    PressKey(Key::Escape);
    Seconds(0.4f);
    EXPECT_EQ(nav.ActivPage(), &b);
}

TEST_F(NavigationTest, BackKeyWithChildrenButtonTypeUsesThePageBackButtonKind) {
    entry->GoBackLoadType = GoBackType::ChildrenButtonBackType;
    RecordingPage& a = AddPage("A");
    RecordingPage& b = AddPage("B");
    UIButtonGoBack& back = b.GetNode().CreateChild("Back").AddComponent<UIButtonGoBack>();
    back.LoadTypyDefault = false;
    back.LoadTypy = LoadPage::LoadingPage;  // no loading page: a cut at once
    NavigationController& nav = StartOn(a);
    nav.NavitageTo(b.GetLink());
    Seconds(0.4f);
    calls.clear();
    Input::QueueKey(Key::Escape, true);
    Frames(1);
    // One frame is enough for the full sequence, which shows that the key used the button's
    // loading page kind. A slide would still be running.
    EXPECT_EQ(calls, (Calls{"B.from", "A.to", "B.fromCompleted", "A.toCompleted"}));
    Input::QueueKey(Key::Escape, false);
}

TEST_F(NavigationTest, PageLoadedWaitsForTheRestOfTheWaitAfterLoading) {
    double clock = 100;
    // This clock stands still while frames run and moves when SlowResources loads, so a load's
    // length is exactly the case's number.
    NavigationControl::Clock = [&clock] { return clock; };
    struct Case {
        float wait;
        double load;
        double expectedDelay;  // from navigated-to to loaded, in seconds of game time
    } cases[] = {{1, 0.4, 0.6}, {1, 1.5, 0}, {-2, 0, 1}};
    // The delay is what is left of the wait after loading. A wait of 1 with a load of 0.4 leaves
    // 0.6, and a load of 1.5 has used up the wait, leaving 0. The negative wait is replaced by 1,
    // so with no load time the full second remains.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.load);
        // Each round starts a new controller on a new page, so the static history of the round
        // before has to go first.
        NavigationControllerBase::ResetHistory();
        RecordingPage& page = AddPage("P");
        page.WaitTimeLoadScreen = k.wait;
        SlowResources& res = page.GetNode().AddComponent<SlowResources>();
        res.clock = &clock;
        res.loadSeconds = k.load;
        // The page finds its resource list at creation: wake it after the list is there.
        NavigationController nav(page);
        const double started = Time::Now();
        EXPECT_EQ(page.WaitTimeLoadScreen, k.wait < 0 ? 1 : k.wait);
        Seconds(static_cast<float>(k.expectedDelay) + 0.1f);
        // Fails when the page was not reported as loaded, before the differences below are taken.
        ASSERT_GE(page.loadedAt, 0);
        EXPECT_GE(page.loadedAt - started, k.expectedDelay - 1e-6);
        // Loading is noticed in whole frames, so up to two frames of 1/60 s are allowed on top.
        EXPECT_LE(page.loadedAt - started, k.expectedDelay + 2.0 / 60);
        EXPECT_EQ(res.loads, 1);
        // Hides this round's page before the next round adds another one with the same name.
        page.GetNode().SetActive(false);
    }
}

}  // namespace
}  // namespace ss
