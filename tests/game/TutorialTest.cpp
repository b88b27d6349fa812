/*
 * Runs TutorialController's timed demonstration on a small scene and checks what it shows at given
 * moments. The fixture builds a sliding panel, four boxes, a blocking node and eight targets, then
 * counts each Finished event. The tests start the script with PlayTutorial, advance time with
 * Wait, and read the controller's position, the box colours, the panel height and the window flag.
 * They cover a full run, a panel already open, an early stop, boxes painted beforehand and a
 * controller without references.
 */
#include <string>
#include <vector>

#include "GameFixture.h"
#include "game/CheckBoxItem.h"
#include "game/MovingPanel.h"
#include "game/PaintManager.h"
#include "game/TutorialController.h"
#include "platform/core/Log.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/TweenScale.h"

namespace ss {
namespace {

class TutorialTest : public GameFixture {
  protected:
    TutorialTest() {
        paint = &Build<PaintManager>(*root, "Paint");
        Node& panelNode = root->CreateChild("Panel");
        // The node stays inactive until the slide and the MovingPanel are both in place. The panel
        // is closed at y 440 and open at y 100, the two heights the tests compare with.
        panelNode.SetActive(false);
        panelNode.GetTransform().SetLocalPosition({0, 440, 0});
        TweenPosition& slide = panelNode.AddComponent<TweenPosition>();
        slide.from = {0, 440, 0};
        slide.to = {0, 100, 0};
        slide.duration = 0.5f;
        slide.SetEnabled(false);
        panel = &panelNode.AddComponent<MovingPanel>();
        panelNode.SetActive(true);
        block = &root->CreateChild("Block");
        block->SetActive(false);
        for (int i = 0; i < 4; ++i) {
            boxes.push_back(&Build<CheckBoxItem>(*root, "Box" + std::to_string(i), [this](CheckBoxItem& b) {
                b._uiSprite = Handle<SpriteWidget>(b.GetNode().AddComponent<SpriteWidget>());
                b.paintManager = Handle<PaintManager>(*paint);
                b.defaultSpriteName = "grey";
                b.redSpriteName = "red";
                b.greenSpriteName = "green";
            }));
            // Starting from cleared boxes makes Boxes() read "....".
            boxes.back()->Clear();
        }
        tutorial = &Build<TutorialController>(*root, "Tutorial", [this](TutorialController& t) {
            Node& hand = t.GetNode().CreateChild("Hand");
            hand.AddComponent<TweenScale>().SetEnabled(false);
            hand.SetActive(false);
            t.hand = Handle<Node>(hand);
            t.paintManager = Handle<PaintManager>(*paint);
            t.movingPanel = Handle<MovingPanel>(*panel);
            t.blockPanel = Handle<Node>(*block);
            t.checkBoxItem1 = Handle<CheckBoxItem>(*boxes[0]);
            t.checkBoxItem2 = Handle<CheckBoxItem>(*boxes[1]);
            t.checkBoxItem3 = Handle<CheckBoxItem>(*boxes[2]);
            t.checkBoxItem4 = Handle<CheckBoxItem>(*boxes[3]);
            // The targets lie on a diagonal, from (50, -50) to (400, -400). Neighbours are about
            // 70 apart, far more than the 0.01 allowed in At(), so a position can match only one
            // of them.
            float x = 0;
            for (auto* target : {&t.defaultPos, &t.buttonPos, &t.greenPaintPos, &t.redPaintPos,
                                 &t.firstGreenPos, &t.secondGreenPos, &t.firstRedPos, &t.secondRedPos}) {
                Node& n = root->CreateChild("Target");
                x += 50;
                n.GetTransform().SetLocalPosition({x, -x, 0});
                *target = Handle<Node>(n);
            }
        });
        tutorial->Finished.Add([this] { ++finished; });
        engine.Step(1.0f / 60);  // starts: the paint manager chooses green
    }
    // The script moves the controller's own node, so that is the position compared; the hand is a
    // child that travels with it.
    bool At(const Handle<Node>& target) {
        return Vec3::Distance(tutorial->GetTransform().Position(), target->GetTransform().Position()) < 0.01f;
    }
    // One letter per box in order, so a single string compares all four: green, red, grey, grey
    // gives "gr..". A sprite name other than green or red reads as a dot.
    std::string Boxes() {
        std::string out;
        for (CheckBoxItem* b : boxes) {
            const std::string& name = b->_uiSprite->SpriteName();
            out += name == "green" ? 'g' : name == "red" ? 'r' : '.';
        }
        return out;
    }
    bool HandShown() { return tutorial->hand->ActiveSelf(); }

    // These pointers only refer to parts of the scene under root; the fixture does not delete
    // them.
    PaintManager* paint = nullptr;
    MovingPanel* panel = nullptr;
    Node* block = nullptr;
    std::vector<CheckBoxItem*> boxes;
    TutorialController* tutorial = nullptr;
    int finished = 0;
};

TEST_F(TutorialTest, ScriptRunsItsFifteenSecondTimeline) {
    tutorial->PlayTutorial();
    EXPECT_TRUE(notification->someWindowOpen);
    EXPECT_TRUE(block->ActiveSelf());
    EXPECT_TRUE(HandShown());
    struct Check {
        float at;  // seconds since the start
        // A pointer to member lets the table name a target without needing a tutorial object; the
        // loop reads the handle from the fixture's tutorial.
        Handle<Node> TutorialController::*target;
        std::string boxes;  // per box: g green, r red, . uncoloured
    };
    const std::vector<Check> timeline = {
        {1.5f, &TutorialController::buttonPos, "...."},
        {4.5f, &TutorialController::greenPaintPos, "...."},
        {6.5f, &TutorialController::firstGreenPos, "g..."},
        {7.5f, &TutorialController::secondGreenPos, "gg.."},
        {9.5f, &TutorialController::redPaintPos, "gg.."},
        {10.5f, &TutorialController::redPaintPos, "gg.."},
        {11.5f, &TutorialController::firstRedPos, "ggr."},
        {12.5f, &TutorialController::secondRedPos, "ggrr"},
    };
    float now = 0;
    for (const Check& c : timeline) {
        // Wait takes a length, while the table holds times since the start: from 1.5 s to 4.5 s it
        // waits 3 s.
        Wait(c.at - now);
        now = c.at;
        EXPECT_TRUE(At(tutorial->*(c.target))) << c.at;
        EXPECT_EQ(Boxes(), c.boxes) << c.at;
    }
    EXPECT_EQ(panel->GetTransform().LocalPosition().y, 100);  // slid in at 3 s
    EXPECT_TRUE(HandShown());
    // At 14.5 s the hand is already hidden, but the block stays up and Finished has not come: the
    // script ends in two stages.
    Wait(14.5f - now);
    EXPECT_FALSE(HandShown());
    EXPECT_TRUE(block->ActiveSelf());
    EXPECT_EQ(finished, 0);
    Wait(0.6f);  // 15.1 s
    EXPECT_FALSE(block->ActiveSelf());
    EXPECT_EQ(panel->GetTransform().LocalPosition().y, 440);
    EXPECT_EQ(Boxes(), "....");
    // The last box was painted red by the script, so this shows its colour going back to the green
    // chosen at the start, not just its sprite going grey.
    EXPECT_EQ(boxes[3]->checkBoxColor, CheckBoxColor::Green);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(notification->someWindowOpen);
}

TEST_F(TutorialTest, WithThePanelOpenAndRedChosenTheHandShowsGreenOnTheOpenPanel) {
    // The child opened the panel and chose red before asking for the tutorial.
    panel->MovePanel();
    // Longer than the 0.5 s slide, so the panel has come to rest at its open height.
    Wait(1);
    ASSERT_EQ(panel->GetTransform().LocalPosition().y, 100);
    paint->OnRedPaint();
    tutorial->PlayTutorial();
    // The normal script slides the panel in at 3 s. Half a second later a slide would be complete,
    // so a panel that had been toggled shut would show here as y 440.
    Wait(3.5f);  // the panel is not slid away under the hand
    EXPECT_EQ(panel->GetTransform().LocalPosition().y, 100);
    Wait(4);  // 7.5 s: the two boxes the hand showed after pointing at green are green
    EXPECT_EQ(Boxes(), "gg..");
    EXPECT_EQ(panel->GetTransform().LocalPosition().y, 100);
    Wait(5);  // 12.5 s
    EXPECT_EQ(Boxes(), "ggrr");
    Wait(2.6f);  // 15.1 s: the panel stays as the child had it
    EXPECT_EQ(panel->GetTransform().LocalPosition().y, 100);
    EXPECT_EQ(Boxes(), "....");
    EXPECT_EQ(finished, 1);
}

// At 7.5 s two boxes are green and the panel is open, so the stop has something to undo in each.
TEST_F(TutorialTest, StopPutsEverythingBackAtOnceAndTheScriptGoesNoFurther) {
    tutorial->PlayTutorial();
    Wait(7.5f);
    EXPECT_EQ(boxes[1]->_uiSprite->SpriteName(), "green");
    tutorial->StopTutorial();
    EXPECT_TRUE(At(tutorial->defaultPos));
    EXPECT_FALSE(HandShown());
    EXPECT_FALSE(block->ActiveSelf());
    EXPECT_EQ(boxes[0]->_uiSprite->SpriteName(), "grey");
    EXPECT_FALSE(notification->someWindowOpen);
    // This reaches 17.5 s, past the script's end at 15 s, so a step still pending after the stop
    // would show up below. Finished stays at 0 because a stopped script does not report an end.
    Wait(10);
    EXPECT_TRUE(At(tutorial->defaultPos));
    EXPECT_EQ(boxes[2]->_uiSprite->SpriteName(), "grey");
    EXPECT_EQ(panel->GetTransform().LocalPosition().y, 440);
    EXPECT_EQ(finished, 0);
}

// The script paints the child's own boxes: whether it runs to its end or is stopped halfway, the boxes and
// the chosen colour are as the child left them.
TEST_F(TutorialTest, LeavesTheChildsBoxesAndColourAsItFoundThem) {
    // 0 stands for running to the end, 7.5 for stopping once the script has painted two boxes.
    for (const float stopAt : {0.0f, 7.5f}) {
        paint->OnGreenPaint();
        // A click paints with the colour chosen at that moment: boxes 0 and 2 get green, then box
        // 1 gets red, giving "grg.".
        boxes[0]->OnClick();
        boxes[2]->OnClick();
        paint->OnRedPaint();
        boxes[1]->OnClick();
        ASSERT_EQ(Boxes(), "grg.");
        tutorial->PlayTutorial();
        if (stopAt > 0) {
            Wait(stopAt);
            // Proves that the script really changed the boxes before the stop; otherwise the
            // comparison after it would pass with nothing restored.
            ASSERT_NE(Boxes(), "grg.");
            tutorial->StopTutorial();
        } else {
            Wait(15.1f);
            ASSERT_EQ(finished, 1);
        }
        EXPECT_EQ(Boxes(), "grg.") << stopAt;
        EXPECT_EQ(paint->Chosen(), CheckBoxColor::Red) << stopAt;
        boxes[3]->OnClick();  // the child's next tap paints with the colour the child chose
        EXPECT_EQ(Boxes(), "grgr") << stopAt;
        // The second pass expects the same "grg." after its clicks, so it has to start from empty
        // boxes.
        for (CheckBoxItem* b : boxes) b->Clear();
    }
}

TEST_F(TutorialTest, MissingReferencesAreWarnings) {
    LogCapture log;
    // Built without a setup callback, so its handles are unset. PlayTutorial must still return,
    // with one warning for each of the four fields.
    Build<TutorialController>(*root, "Bare").PlayTutorial();
    for (const char* field : {"movingPanel", "paintManager", "blockPanel", "hand"})
        EXPECT_EQ(log.Count(LogLevelKind::Warning,
                            std::string("'Bare (TutorialController)' has invalid '") + field + "' value"),
                  1);
    // Past the 15 s length of the script, so the window flag must not be left on even when there
    // was nothing to show.
    Wait(16);
    EXPECT_FALSE(notification->someWindowOpen);
}

}  // namespace
}  // namespace ss
