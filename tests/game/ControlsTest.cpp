/*
 * Tests the main screen's controls without the real scene, each fixture wiring up just the nodes
 * its component needs. ControllButtons shows and hides groups of buttons as the menus and play
 * mode change, and passes on the clicks of its activity buttons. CheckBoxItem takes its colour
 * from PaintManager at the moment of a tap. MovingPanel reverses its tween from wherever the panel
 * is. Several components do their first setup in the engine's first step, so tests step once
 * before they check the starting state.
 */
#include <vector>

#include "GameFixture.h"
#include "game/ActivityButton.h"
#include "game/CheckBoxItem.h"
#include "game/ControllButtons.h"
#include "game/MovingPanel.h"
#include "game/PaintManager.h"
#include "platform/core/Log.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/TweenPosition.h"

namespace ss {
namespace {

using A = Activities;

class ControlsTest : public GameFixture {
  protected:
    Handle<Node> Button(const std::string& name) { return Handle<Node>(root->CreateChild(name)); }

    ControllButtons& MakeButtons() {
        // The handles are filled in the callback so that the component has its buttons before its
        // first frame. The buttons are children of the root, not of the component's node, and so
        // can outlive it.
        return Build<ControllButtons>(*root, "Controls", [this](ControllButtons& c) {
            c.playButton = Button("Play");
            c.prefsButton = Button("Prefs");
            c.rateUsButton = Button("RateUs");
            c.levelButton = Button("Level");
            c.typesOfProblemsButton = Button("Types");
            c.resetButton = Button("Reset");
            c.mainMenuButton = Button("MainMenu");
            c.checkboxButton = Button("Checkbox");
            // ColliderOn dereferences this component without a check, so the node must have one.
            c.checkboxButton->AddComponent<BoxCollider>();
            c.exitButton = Handle<ActivityButton>(root->CreateChild("Exit").AddComponent<ActivityButton>());
            c.activityButtons = {
                Handle<ActivityButton>(root->CreateChild("Repeat").AddComponent<ActivityButton>()),
                Handle<ActivityButton>()};  // a missing one is skipped
            c.activityButtons[0]->key = A::PlayMode;
        });
    }
    bool Shown(const Handle<Node>& n) { return n->ActiveSelf(); }
    bool ColliderOn(ControllButtons& c) { return c.checkboxButton->GetComponent<BoxCollider>()->Enabled(); }
};

TEST_F(ControlsTest, MenusShowTheirButtonsAndBackLeavesTheSettingsMenuBeforeQuitting) {
    PlayerInfo::Instance().SetShowExternalLinks(true);
    ControllButtons& c = MakeButtons();
    EXPECT_FALSE(ColliderOn(c));
    engine.Step(1.0f / 60);  // Start: the main menu
    EXPECT_TRUE(Shown(c.playButton) && Shown(c.prefsButton) && Shown(c.rateUsButton));
    EXPECT_FALSE(Shown(c.levelButton) || Shown(c.resetButton) || Shown(c.typesOfProblemsButton) ||
                 Shown(c.mainMenuButton));

    c.ToPrefsMenu();
    EXPECT_TRUE(c.inMenu);
    EXPECT_FALSE(Shown(c.playButton) || Shown(c.prefsButton) || Shown(c.rateUsButton));
    EXPECT_TRUE(Shown(c.levelButton) && Shown(c.resetButton) && Shown(c.typesOfProblemsButton) &&
                Shown(c.mainMenuButton));
    // The same call is used twice: in the settings menu it only goes back to the main menu, and
    // from there it requests the quit.
    c.CloseApplication();
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_FALSE(c.inMenu);
    EXPECT_TRUE(Shown(c.playButton));
    c.CloseApplication();
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(ControlsTest, PlayModeHidesTheMainButtonsAndEnablesTheCountingPanelButton) {
    PlayerInfo::Instance().SetShowExternalLinks(true);
    ControllButtons& c = MakeButtons();
    engine.Step(1.0f / 60);
    // The argument tells whether the main buttons are shown: false enters play and turns the
    // checkbox collider on, true brings the buttons back and turns it off.
    c.PlayMode(false);
    EXPECT_FALSE(Shown(c.playButton) || Shown(c.prefsButton) || Shown(c.rateUsButton));
    EXPECT_TRUE(ColliderOn(c));
    c.PlayMode(true);
    EXPECT_TRUE(Shown(c.playButton) && Shown(c.prefsButton) && Shown(c.rateUsButton));
    EXPECT_FALSE(ColliderOn(c));

    // The flag and the collider both start in the opposite state here, so the checks below prove
    // that ActivityButtonSetActive(false) changes them. The call also has to pass over the empty
    // second handle.
    notification->someWindowOpen = true;
    c.ActivityButtonSetActive(false);
    EXPECT_FALSE(c.activityButtons[0]->GetNode().ActiveSelf());
    EXPECT_TRUE(ColliderOn(c));
    EXPECT_FALSE(notification->someWindowOpen);
}

TEST_F(ControlsTest, WithoutExternalLinksTheRateButtonStaysHiddenForGood) {
    ControllButtons& c = MakeButtons();
    // Looked up by name, so the check does not depend on the component's own handle still being
    // set.
    Node& rate = *root->Find("RateUs");
    engine.Step(1.0f / 60);
    EXPECT_FALSE(rate.ActiveSelf());
    // Tries the calls that bring the main buttons back in the tests above; none may revive this
    // one.
    c.ToPrefsMenu();
    c.ToMainMenu();
    c.PlayMode(true);
    EXPECT_FALSE(rate.ActiveSelf());
}

TEST_F(ControlsTest, ExitAndActivityButtonsReportTheirKeys) {
    ControllButtons& c = MakeButtons();
    std::vector<A> keys;
    // The exit button was given no key and so reports none, while the repeat button reports the
    // PlayMode key set in MakeButtons.
    c.ButtonClicked.Add([&](A k) { keys.push_back(k); });
    c.exitButton->OnClick();
    c.activityButtons[0]->OnClick();
    EXPECT_EQ(keys, (std::vector<A>{A::none, A::PlayMode}));
    // The reference is taken first, because the handle is a member of the component destroyed on
    // the next line.
    ActivityButton& exit = *c.exitButton;
    engine.DestroyImmediate(c);
    // A listener left behind would let a later click call into the destroyed component.
    EXPECT_FALSE(exit.Clicked.HasListeners());
}

class CountingTest : public GameFixture {
  protected:
    // A null paint manager is allowed and gives a box that has no colour to take.
    CheckBoxItem& MakeBox(PaintManager* paint) {
        return Build<CheckBoxItem>(*root, "Box", [paint](CheckBoxItem& b) {
            b._uiSprite = Handle<SpriteWidget>(b.GetNode().AddComponent<SpriteWidget>());
            b.paintManager = Handle<PaintManager>(paint);
            b.defaultSpriteName = "checkbox_grey";
            b.redSpriteName = "checkbox_red";
            b.greenSpriteName = "checkbox_green";
        });
    }
    PaintManager& MakePaint() { return Build<PaintManager>(*root, "Paint"); }
};

TEST_F(CountingTest, TapsColourWithTheChosenColourAndUncolour) {
    PaintManager& paint = MakePaint();
    CheckBoxItem& box = MakeBox(&paint);
    box.Clear();
    engine.Step(1.0f / 60);  // the paint manager starts on green
    EXPECT_EQ(box.checkBoxColor, CheckBoxColor::Green);
    box.OnClick();
    EXPECT_EQ(box._uiSprite->SpriteName(), "checkbox_green");
    // A tap on a coloured box clears it; it takes another tap to colour it again.
    box.OnClick();
    EXPECT_EQ(box._uiSprite->SpriteName(), "checkbox_grey");
    // Choosing red does not touch the box itself; the colour is used by the next tap that paints.
    paint.OnRedPaint();
    box.OnClick();
    EXPECT_EQ(box._uiSprite->SpriteName(), "checkbox_red");
    box.Clear();
    EXPECT_EQ(box._uiSprite->SpriteName(), "checkbox_grey");
}

TEST_F(CountingTest, BoxWithoutPaintManagerStaysGreyAndTapsOnlyUncolour) {
    LogCapture log;
    CheckBoxItem& box = MakeBox(nullptr);
    // Coloured directly, since without a paint manager no tap could do it.
    box._uiSprite->SetSpriteName("checkbox_red");
    box.OnClick();
    EXPECT_EQ(box._uiSprite->SpriteName(), "checkbox_grey");
    box.OnClick();
    box.Paint();
    EXPECT_EQ(box._uiSprite->SpriteName(), "checkbox_grey");
    EXPECT_EQ(box.checkBoxColor, CheckBoxColor::Grey);

    CheckBoxItem& bare = Build<CheckBoxItem>(*root, "Bare");
    // An absent sprite is logged as Info, not as an error, and the tap below must cope with having
    // nothing to draw on.
    EXPECT_EQ(log.Count(LogLevelKind::Info, "'Bare (CheckBoxItem)' has invalid '_uiSprite' value"), 1);
    bare.OnClick();
}

class MovingPanelTest : public GameFixture {
  protected:
    MovingPanel& MakePanel() {
        Node& node = root->CreateChild("Panel");
        // The node stays inactive until the tween has its values, because the panel takes fromY
        // and toY from it: 440 and 100. The tween itself starts disabled, so nothing moves before
        // MovePanel.
        node.SetActive(false);
        node.GetTransform().SetLocalPosition({0, 440, 0});
        TweenPosition& t = node.AddComponent<TweenPosition>();
        t.from = {0, 440, 0};
        t.to = {0, 100, 0};
        t.duration = 0.5f;
        t.SetEnabled(false);
        MovingPanel& panel = node.AddComponent<MovingPanel>();
        node.SetActive(true);
        return panel;
    }
    float Y(MovingPanel& p) { return p.GetTransform().LocalPosition().y; }
};

TEST_F(MovingPanelTest, SlidesInAndOutFromWhereverItIs) {
    MovingPanel& panel = MakePanel();
    EXPECT_EQ(panel.fromY, 440);
    EXPECT_EQ(panel.toY, 100);
    panel.MovePanel();
    Wait(1);
    EXPECT_FLOAT_EQ(Y(panel), 100);
    panel.MovePanel();
    Wait(0.25f);  // half way out
    const float middle = Y(panel);
    // The way out covers 340 units, so an even speed would give about 270 after half of the 0.5 s;
    // the wide bounds leave room for easing.
    EXPECT_GT(middle, 150);
    EXPECT_LT(middle, 400);
    panel.MovePanel();  // below the start: out again, from here, without a jump
    engine.Step(1.0f / 60);
    // One frame at even speed is 340 / 30, about 11 units, so 20 allows for a normal step but not
    // for a jump to either end.
    EXPECT_NEAR(Y(panel), middle, 20);
    Wait(1);
    EXPECT_FLOAT_EQ(Y(panel), 440);
    panel.MovePanel();  // in again, all the way
    Wait(1);
    EXPECT_FLOAT_EQ(Y(panel), 100);

    panel.MoveDefault();
    Wait(1);
    EXPECT_FLOAT_EQ(Y(panel), 440);
    // Turned-round or shortened tween ends must not remain: from and to are again the values set
    // in MakePanel.
    panel.SetDefaultTweenValue();
    EXPECT_EQ(panel.tweenPosition->from.y, 440);
    EXPECT_EQ(panel.tweenPosition->to.y, 100);
}

}  // namespace
}  // namespace ss
