/*
 * Checks what pointer reporters tell their listeners frame by frame, and which points they count
 * as inside their area. The first fixture queues mouse and touch events against a fixed box and
 * turns each report into a short text, so a test reads as a sequence of frames. The second places
 * panels under a widget root and asks the toolkit reporter about single points. Screen, input and
 * application state is global, so the fixtures reset what they use on teardown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation/PointerManipulationReporter.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WidgetRoot.h"

namespace ss {
namespace {

/// A reporter whose area is the rectangle x 100..300, y 100..300 of pointer positions (pixels, y up).
class BoxReporter : public PointerManipulationReporterBase {
    SS_COMPONENT(BoxReporter)
    bool IsPointInner(Vec3 p) const override { return p.x > 100 && p.x < 300 && p.y > 100 && p.y < 300; }
};

// Input positions count y down: on the 800 pixels high screen of these tests, y 200 and 250 are
// pointers at y 600 and 550, outside the area; y 600 and 550 are inside.
constexpr Vec2 kIn{200, 600}, kIn2{150, 550}, kOut{500, 300};

// Joins the pointers in report order, as in "0:Move 1:Down". A report with no pointers becomes
// "empty", which is not the same as the "-" that Frame returns when no report came at all.
std::string Describe(const std::vector<Pointer>& pointers) {
    if (pointers.empty()) return "empty";
    std::string out;
    for (const Pointer& p : pointers) {
        if (!out.empty()) out += " ";
        out += std::to_string(p.Id) + ":" +
               (p.Action == PointerActionEnum::Down ? "Down"
                : p.Action == PointerActionEnum::Up ? "Up"
                                                    : "Move");
    }
    return out;
}

class PointerReporterTest : public ::testing::Test {
  protected:
    PointerReporterTest() {
        Screen::SetSize(1000, 800);
        Input::Reset();
        reporter.Manipulated.Add(
            [this](PointerManipulationReporterBase&, const std::vector<Pointer>& pointers) {
                reports.push_back(Describe(pointers));
                last = pointers;
            });
    }
    ~PointerReporterTest() override {
        Input::Reset();
        Application::Reset();
        Screen::Reset();
    }
    /// Queues the events, steps one frame and returns what was reported in it ("-" for nothing).
    std::string Frame(std::vector<PointerEvent> events = {}) {
        for (const PointerEvent& e : events) Input::QueuePointer(e);
        // Cleared before the step, so the result belongs to this frame alone. Should several
        // reports come in one step, the last is returned.
        reports.clear();
        engine.Step(1.0f / 60);
        return reports.empty() ? "-" : reports.back();
    }

    Engine engine;
    Node& node = engine.CreateNode("Area");
    BoxReporter& reporter = node.AddComponent<BoxReporter>();
    std::vector<std::string> reports;
    // Not cleared between frames: it holds the pointers of the latest report, so read it only
    // after a frame that reported some.
    std::vector<Pointer> last;
};

TEST_F(PointerReporterTest, AMouseClickIsDownThenUpThenOneEmptyReport) {
    const int m = Input::MouseId;
    EXPECT_EQ(Frame({{m, PointerPhase::Began, kIn}}), "-1:Down");
    EXPECT_EQ(Frame({{m, PointerPhase::Ended, kIn}}), "-1:Up");
    // The release is followed by exactly one empty report, then silence until the next press.
    EXPECT_EQ(Frame(), "empty");
    EXPECT_EQ(Frame(), "-");
    EXPECT_EQ(Frame({{m, PointerPhase::Moved, kIn}}), "-");  // hovering reports nothing
}

TEST_F(PointerReporterTest, AClickWithinOneFrameStillGivesDownAndUp) {
    const int m = Input::MouseId;
    // Both events arrive in one frame, yet the release is held over to the next, so a listener
    // sees the press and the release separately.
    EXPECT_EQ(Frame({{m, PointerPhase::Began, kIn}, {m, PointerPhase::Ended, kIn}}), "-1:Down");
    EXPECT_EQ(Frame(), "-1:Up");
    EXPECT_EQ(Frame(), "empty");
}

TEST_F(PointerReporterTest, AMouseDragThatLeavesEndsAndComingBackStartsANewPress) {
    const int m = Input::MouseId;
    EXPECT_EQ(Frame({{m, PointerPhase::Began, kIn}}), "-1:Down");
    // Event y falls from 600 to 590, which on the 800 pixel screen is pointer y rising from 200 to
    // 210, hence a delta of (30, 10).
    EXPECT_EQ(Frame({{m, PointerPhase::Moved, {230, 590}}}), "-1:Move");  // right and up
    EXPECT_FLOAT_EQ(last[0].Delta.x, 30);
    EXPECT_FLOAT_EQ(last[0].Delta.y, 10);
    EXPECT_FLOAT_EQ(last[0].Position.x, 230);
    EXPECT_FLOAT_EQ(last[0].Position.y, 210);
    // A held button is reported even in a frame without events, with a zero delta.
    EXPECT_EQ(Frame(), "-1:Move");
    EXPECT_FLOAT_EQ(last[0].Delta.x, 0);
    // Leaving the area counts as a release although the button is still held.
    EXPECT_EQ(Frame({{m, PointerPhase::Moved, kOut}}), "-1:Up");
    EXPECT_EQ(Frame(), "empty");
    // No new Began event is queued: the held button coming back inside is enough for a Down.
    EXPECT_EQ(Frame({{m, PointerPhase::Moved, kIn}}), "-1:Down");
}

TEST_F(PointerReporterTest, TouchesInsideComeFirstAndTheMouseIsIgnoredThatFrame) {
    const int m = Input::MouseId;
    EXPECT_EQ(Frame({{m, PointerPhase::Began, kIn}, {0, PointerPhase::Began, kIn}}), "0:Down");
    // Finger 0 has no event this frame but is still listed, as a move. Finger 2 began outside and
    // is left out.
    EXPECT_EQ(Frame({{1, PointerPhase::Began, kIn2}, {2, PointerPhase::Began, kOut}}), "0:Move 1:Down");
    // Event y goes from 600 to 640, so pointer y drops from 200 to 160 and the delta is (10, -40).
    EXPECT_EQ(Frame({{0, PointerPhase::Moved, {210, 640}}}), "0:Move 1:Move");  // right and down
    EXPECT_FLOAT_EQ(last[0].Delta.x, 10);
    EXPECT_FLOAT_EQ(last[0].Delta.y, -40);
    EXPECT_FLOAT_EQ(last[0].Position.y, 160);
    EXPECT_EQ(Frame({{0, PointerPhase::Ended, kIn}, {1, PointerPhase::Ended, kIn2}}), "0:Up 1:Up");
    // No touch inside any more (finger 2 is outside): now the held mouse counts.
    EXPECT_EQ(Frame(), "-1:Down");
}

TEST_F(PointerReporterTest, ATouchThatEntersFromOutsideIsFirstReportedAsAMove) {
    EXPECT_EQ(Frame({{0, PointerPhase::Began, kOut}}), "-");
    // A touch keeps the action of its own event, so no Down is made up for it as is done for the
    // mouse.
    EXPECT_EQ(Frame({{0, PointerPhase::Moved, kIn}}), "0:Move");
    // A touch that leaves simply drops out of the list, without the Up that a leaving mouse gets.
    EXPECT_EQ(Frame({{0, PointerPhase::Moved, kOut}}), "empty");
}

TEST_F(PointerReporterTest, AReporterEnabledAgainStartsWithoutAnEmptyReport) {
    EXPECT_EQ(Frame({{0, PointerPhase::Began, kIn}}), "0:Down");
    // Disabled while finger 0 is down, so the last report still held a pointer. Were that
    // remembered, enabling would bring an empty report.
    reporter.SetEnabled(false);
    EXPECT_EQ(Frame({{0, PointerPhase::Ended, kIn}}), "-");
    reporter.SetEnabled(true);
    EXPECT_EQ(Frame(), "-");
}

// The toolkit variant's area is its clipping panel; the screen is 1000 x 800 under a pixel-true root.
class ToolkitReporterTest : public ::testing::Test {
  protected:
    ToolkitReporterTest() {
        Screen::SetSize(1000, 800);
        // With one unit to a pixel, the panel's position and clip size can be used directly as
        // pixel values in the expected rectangle.
        root.AddComponent<WidgetRoot>().scaling = WidgetRoot::Scaling::PixelPerfect;
    }
    ~ToolkitReporterTest() override {
        Application::Reset();
        Screen::Reset();
    }
    Engine engine;
    Node& root = engine.CreateNode("UI Root");
};

TEST_F(ToolkitReporterTest, TheAreaIsThePanelsClipRectangleStrictlyInside) {
    Node& area = root.CreateChild("Area");
    area.GetTransform().SetLocalPosition({100, -50, 0});
    area.AddComponent<Panel>().SetClipping({200, 100}, {10, 0});
    auto& reporter = area.AddComponent<PointerManipulationReporter>();
    // The reporter needs a frame to find its panel before it can be asked about points.
    engine.Step(1.0f / 60);
    // left = 10 + (1000 - 200) / 2 + 100 = 510, bottom = 0 + (800 - 100) / 2 - 50 = 300 (y up): the
    // rectangle is x 510..710, y 300..400.
    struct Case {
        Vec3 point;
        bool inside;
    };
    // Points on an edge count as outside: x 510 and 710 fail where 511 and 709 pass, and y 300 and
    // 400 fail where 301 and 399 pass.
    for (const Case& c : {Case{{600, 350, 0}, true}, Case{{511, 301, 0}, true}, Case{{510, 350, 0}, false},
                          Case{{709, 399, 0}, true}, Case{{710, 350, 0}, false}, Case{{600, 300, 0}, false},
                          Case{{600, 400, 0}, false}, Case{{400, 350, 0}, false}, Case{{600, 450, 0}, false}})
        EXPECT_EQ(reporter.IsPointInner(c.point), c.inside) << c.point.x << "," << c.point.y;
}

TEST_F(ToolkitReporterTest, WithoutAPanelOrAClipTheErrorIsLoggedAndNothingIsInside) {
    Node& bare = engine.CreateNode("Bare");
    auto& lonely = bare.AddComponent<PointerManipulationReporter>();
    Node& open = root.CreateChild("Open");
    open.AddComponent<Panel>();
    // This reporter has a panel but no clip, while the first has no panel at all, so each should
    // cause a different one of the two errors.
    auto& unclipped = open.AddComponent<PointerManipulationReporter>();
    // Has to exist before the step, since that is when the errors are logged.
    LogCapture log;
    engine.Step(1.0f / 60);
    EXPECT_EQ(log.Count(LogLevelKind::Error, "Can not find drag and drop panel."), 1);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "must clip"), 1);
    // The point is the centre of the 1000 x 800 screen, so being off screen cannot be the reason
    // for the refusal.
    EXPECT_FALSE(lonely.IsPointInner({500, 400, 0}));
    EXPECT_FALSE(unclipped.IsPointInner({500, 400, 0}));
}

}  // namespace
}  // namespace ss
