/*
 * Holds simulated fingers on child-locked buttons and checks the countdown banner that appears:
 * its digits, its fade, its placement and which banner object is in use. A test builds buttons
 * with AddButton, sends pointer events with Touch, lets time pass with Frames and Seconds, then
 * reads the banner through Banner, Digit and Word. The current banner is shared state of
 * UIButtonLockableBase, so a press on one button can take over the banner that another left
 * behind.
 */
#include <gtest/gtest.h>

#include "platform/assets/ObjectTemplate.h"
#include "platform/core/Log.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpriteWidget.h"
#include "shell/UIButtonLockable.h"
#include "support/ShellFixture.h"
#include "ui/UIChildLockBannerBalloon.h"
#include "wiring/FrameworkTemplates.h"

namespace ss {
namespace {

class BannerTest : public ShellFixture {
  protected:
    // A button that names no template of its own takes the entry's. AddButton names none, so this
    // is the banner a test gets unless it changes either one.
    BannerTest() { entry->ChildLockTemplate = &FrameworkTemplates::ChildLockBanner(); }

    // The widget and the collider are the same 80 units square around the node, so a touch at the
    // node's centre hits the button. The scale is the resting scale, which the button has to get
    // back after it has swollen.
    UIButtonLockable& AddButton(const std::string& name, Vec2 pos, float scale = 1) {
        Node& node = root->CreateChild(name);
        node.GetTransform().SetLocalPosition({pos.x, pos.y, 0});
        node.GetTransform().SetLocalScale({scale, scale, scale});
        node.AddComponent<Widget>().SetSize({80, 80});
        node.AddComponent<BoxCollider>().size = {80, 80, 0};
        UIButtonLockable& button = node.AddComponent<UIButtonLockable>();
        button.UseChildLock = true;
        // The counter belongs to the fixture, so the clicks of all buttons made here add up in it.
        button.Click.Add([this](UIButtonSimpleBase&) { ++clicks; });
        return button;
    }
    // The event is only queued; the frame run here delivers it. That frame counts as holding time:
    // a press followed by Seconds(0.75f) is about 0.77 s old. Began and Ended have to carry the
    // same id to belong to one finger.
    void Touch(PointerPhase phase, const Node& node, int id = 0) {
        Input::QueuePointer({id, phase, WidgetCamera::ScreenCenterOf(node)});
        Frames(1);
    }
    // Null when there is no banner and also when the current one is not a balloon, so the test
    // with a second kind of banner asks UIButtonLockableBase directly.
    UIChildLockBannerBalloon* Banner() const {
        return dynamic_cast<UIChildLockBannerBalloon*>(UIButtonLockableBase::CurrentBanner());
    }
    // The placeholder makes a missing banner a failed comparison instead of a null dereference.
    std::string Digit() const { return Banner() ? Banner()->Seconds->SpriteName() : "<none>"; }
    std::string Word() const { return Banner() ? Banner()->Suffix->SpriteName() : "<none>"; }

    int clicks = 0;
};

// The digits 3, 2 and 1 share a hold of two seconds, so they change faster than once a second: 2
// is up at 0.77 s and 1 at 1.47 s.
TEST_F(BannerTest, CountdownRunsThreeTwoOneAndTheGateOpensWhileOneShows) {
    UIButtonLockable& button = AddButton("Gate", {-200, 100});
    Frames(1);
    Touch(PointerPhase::Began, button.GetNode());
    EXPECT_EQ(Digit(), "3");
    EXPECT_EQ(Word(), "plural_suffix");
    Seconds(0.75f);
    EXPECT_EQ(Digit(), "2");
    Seconds(0.7f);
    EXPECT_EQ(Digit(), "1");
    EXPECT_EQ(Word(), "singular_suffix");
    Seconds(0.5f);  // 1.97 s
    EXPECT_EQ(Digit(), "1");
    EXPECT_EQ(clicks, 0);
    // Four frames of 1/60 s take the hold from 1.97 s to 2.03 s, past the point where the click is
    // raised and the banner goes.
    Frames(4);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Banner(), nullptr);
}

// The resting scale of 0.8 keeps the three stages apart: 1.15 while pressed, 1.0 after the
// release, 0.8 once the banner is gone. With a resting scale of 1 the last two would look alike.
TEST_F(BannerTest, AfterReleaseItResetsWaitsFadesAndGivesTheButtonItsScaleBack) {
    UIButtonLockable& button = AddButton("Gate", {-200, 100}, 0.8f);
    Frames(1);
    Touch(PointerPhase::Began, button.GetNode());
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 1.15f);  // swollen, absolute
    Seconds(0.8f);
    Touch(PointerPhase::Ended, button.GetNode());
    UIChildLockBannerBalloon* banner = Banner();
    ASSERT_NE(banner, nullptr);
    // The node is destroyed in the course of this test. The handle turns false then, while a plain
    // pointer would dangle.
    Handle<Node> bannerNode(banner->GetNode());
    EXPECT_EQ(Digit(), "3");
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 1.0f);  // shrunk
    Seconds(1.7f);                                                // 1.9 s after release: still waiting
    ASSERT_TRUE(bannerNode);
    EXPECT_FLOAT_EQ(banner->GetPanel()->Alpha(), 1);
    // About 2.27 s after the release the fade is under way; the wide range from 0.3 to 0.7 leaves
    // room for where exactly it stands.
    Seconds(0.35f);
    ASSERT_TRUE(bannerNode);
    EXPECT_LT(banner->GetPanel()->Alpha(), 0.7f);
    EXPECT_GT(banner->GetPanel()->Alpha(), 0.3f);
    Seconds(0.45f);
    EXPECT_FALSE(bannerNode);
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 0.8f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(BannerTest, APressDuringTheWaitCancelsTheDisappearance) {
    UIButtonLockable& button = AddButton("Gate", {-200, 100});
    Frames(1);
    Touch(PointerPhase::Began, button.GetNode());
    Seconds(0.5f);
    Touch(PointerPhase::Ended, button.GetNode());
    Seconds(1.5f);
    Touch(PointerPhase::Began, button.GetNode());
    Handle<Node> bannerNode(Banner()->GetNode());
    // This ends about 3 s after the release, later than the 2.72 s by which the banner of the test
    // above is gone. A banner still opaque and at digit 1 therefore follows the second press,
    // which is 1.52 s old.
    Seconds(1.5f);
    EXPECT_TRUE(bannerNode);
    EXPECT_FLOAT_EQ(Banner()->GetPanel()->Alpha(), 1);
    EXPECT_EQ(Digit(), "1");
}

// Buttons in the upper half carry the balloon at their bottom edge and those in the lower half at
// their top edge, so it points to the middle of the screen. The edge is half of 80 units from the
// centre: {200, 100} expects y = -40, {200, -100} expects 40.
TEST_F(BannerTest, TheBalloonIsOrientedByTheButtonsQuadrant) {
    struct Case {
        Vec2 pos;
        Vec3 rotation;
        bool bottomEdge;
    } cases[] = {{{200, 100}, {0, 180, 0}, true},
                 {{200, -100}, {0, 0, 180}, false},
                 {{-200, 100}, {0, 0, 0}, true},
                 {{-200, -100}, {180, 0, 0}, false}};
    int i = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(i);
        UIButtonLockable& button = AddButton("B" + std::to_string(i++), k.pos);
        Frames(1);
        Touch(PointerPhase::Began, button.GetNode());
        UIChildLockBannerBalloon* banner = Banner();
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(&banner->GetNode().Parent()->GetTransform().GetNode(), &button.GetNode());
        // A quaternion and its negative are the same rotation, so the absolute value of their dot
        // product is compared with 1 instead of the components one by one.
        const Quat expected = Quat::FromEuler(k.rotation);
        const Quat got = banner->GetTransform().LocalRotation();
        EXPECT_NEAR(
            std::abs(got.x * expected.x + got.y * expected.y + got.z * expected.z + got.w * expected.w), 1,
            1e-4);
        // The text node is turned once more, so it reads normally in the world.
        const Quat text = banner->Text->GetTransform().Rotation();
        // A w of 1 or -1 means no rotation at all: the text's own turn cancels the balloon's.
        EXPECT_NEAR(std::abs(text.w), 1, 1e-4);
        // At the button's bottom or top edge (in the button's own units: it swells meanwhile).
        const Vec3 p = banner->GetTransform().LocalPosition();
        EXPECT_NEAR(p.x, 0, 0.01);
        EXPECT_NEAR(p.y, k.bottomEdge ? -40 : 40, 0.01);
        Touch(PointerPhase::Ended, button.GetNode());
        // A released banner stays for a while and would move over to the next button. Removing it
        // makes the next case start with a new one.
        UIButtonLockableBase::DestroyBanners();
        Frames(1);
    }
}

TEST_F(BannerTest, ThePressOnAnotherButtonMovesTheSameBannerAndCountsFromThree) {
    UIButtonLockable& first = AddButton("First", {-200, 100});
    UIButtonLockable& second = AddButton("Second", {200, -100});
    Frames(1);
    Touch(PointerPhase::Began, first.GetNode());
    // One second is enough for the count to leave 3, so the 3 seen at the end comes from a count
    // set back.
    Seconds(1.0f);
    Touch(PointerPhase::Ended, first.GetNode());
    UIChildLockBannerBalloon* banner = Banner();
    Touch(PointerPhase::Began, second.GetNode());
    EXPECT_EQ(Banner(), banner);
    EXPECT_EQ(banner->GetNode().Parent(), &second.GetNode());
    EXPECT_EQ(banner->CurrentButton(), &second);
    EXPECT_EQ(Digit(), "3");
    EXPECT_EQ(UIButtonLockableBase::BannerOwner(), &second.GetNode());
}

/// A banner of another kind than the balloon: it only records what it is told.
class PlainBanner : public UIChildLockBannerBase {
    // Empty overrides are enough, because the test looks at the type, layer and parent of the
    // banner and not at its behaviour.
    SS_COMPONENT(PlainBanner)
    void Show(UIButtonLockableBase&) override {}
    void Reattach(UIButtonLockableBase&) override {}
    void Restart(UIButtonLockableBase&) override {}
    void Finish() override {}
};

TEST_F(BannerTest, AnotherButtonKeepsABannerOfItsOwnKindAndRemakesOneOfAnotherKind) {
    LogCapture loggedErrors;  // the errors this test provokes, checked at its end
    // Two templates that make the same kind of banner, and one of another kind on a layer of its own.
    static const ObjectTemplate balloonA("Balloon A",
                                         [](Node& root) { root.AddComponent<UIChildLockBannerBalloon>(); });
    // The templates are static because the buttons keep pointers to them, and the fixture with its
    // buttons outlives the test body.
    static const ObjectTemplate balloonB("Balloon B",
                                         [](Node& root) { root.AddComponent<UIChildLockBannerBalloon>(); });
    static const ObjectTemplate plain("Plain", [](Node& root) {
        // Differs from layer 2, which the buttons get below, so the check can tell whose layer the
        // banner has.
        root.SetLayer(5);
        root.AddComponent<PlainBanner>();
    });
    UIButtonLockable& first = AddButton("First", {-200, 100});
    UIButtonLockable& second = AddButton("Second", {200, -100});
    UIButtonLockable& third = AddButton("Third", {200, 100});
    first.ChildLockTemplate = &balloonA;
    second.ChildLockTemplate = &balloonB;
    third.ChildLockTemplate = &plain;
    for (UIButtonLockable* b : {&first, &second, &third}) b->GetNode().SetLayer(2);
    Frames(1);
    LogCapture log;  // the bare balloons have no panel

    Touch(PointerPhase::Began, first.GetNode());
    Touch(PointerPhase::Ended, first.GetNode());
    Handle<UIChildLockBannerBase> balloon(UIButtonLockableBase::CurrentBanner());
    ASSERT_TRUE(balloon);
    Touch(PointerPhase::Began, second.GetNode());
    Touch(PointerPhase::Ended, second.GetNode());
    ASSERT_EQ(UIButtonLockableBase::CurrentBanner(), balloon.Get()) << "the same kind moves over";
    EXPECT_EQ(balloon->GetNode().Parent(), &second.GetNode());

    Touch(PointerPhase::Began, third.GetNode());
    UIChildLockBannerBase* made = UIButtonLockableBase::CurrentBanner();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->TypeName(), "PlainBanner") << "another kind is made anew";
    EXPECT_EQ(made->GetNode().Layer(), 5) << "on its template's layer, not the button's";
    EXPECT_EQ(made->GetNode().Parent(), &third.GetNode());
    // The replaced balloon is looked at after a frame has run, not straight after the press that
    // replaced it.
    Frames(1);
    EXPECT_FALSE(balloon);
    Touch(PointerPhase::Ended, third.GetNode());
    // This capture counts the error although a second one was opened after it. The count of one
    // also shows that moving the balloon to the second button did not report the lacking panel
    // again.
    EXPECT_EQ(loggedErrors.Count(LogLevelKind::Error,
                                 "UIChildLockBannerBalloon: the banner 'Balloon A' has no panel"),
              1);
}

TEST_F(BannerTest, ABannerTemplateWithoutAPanelIsLoggedAndDoesNotBreakTheButton) {
    static const ObjectTemplate bare("Bare Banner",
                                     [](Node& root) { root.AddComponent<UIChildLockBannerBalloon>(); });
    entry->ChildLockTemplate = &bare;
    UIButtonLockable& button = AddButton("Gate", {-200, 100});
    Frames(1);
    LogCapture log;
    Touch(PointerPhase::Began, button.GetNode());
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "has no panel"), 1);
    // The count goes on without a panel: 2.1 s and the frame of the press exceed the two seconds
    // of the hold.
    Seconds(2.1f);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ss
