#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"

namespace ss {
namespace {

// Touches and the mouse as the frame sees them: phases, movement since the last frame, and the mouse
// kept apart from the touches.
class InputTouchesTest : public ::testing::Test {
  protected:
    InputTouchesTest() { Input::Reset(); }
    ~InputTouchesTest() override {
        Input::Reset();
        Application::Reset();
    }
    /// "id:phase" of every touch after a frame with these events.
    std::string Frame(std::vector<PointerEvent> events = {}) {
        for (const PointerEvent& e : events) Input::QueuePointer(e);
        engine.Step(1.0f / 60);
        std::string out;
        for (const Touch& t : Input::Touches()) {
            static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
            if (!out.empty()) out += " ";
            out += std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)];
        }
        return out.empty() ? "-" : out;
    }
    Engine engine;
};

TEST_F(InputTouchesTest, ATouchGoesThroughItsPhasesWithItsMovementPerFrame) {
    EXPECT_EQ(Frame({{0, PointerPhase::Began, {10, 10}}}), "0:Began");
    EXPECT_EQ(Frame(), "0:Stationary");
    EXPECT_EQ(Frame({{0, PointerPhase::Moved, {15, 12}}, {0, PointerPhase::Moved, {20, 30}}}), "0:Moved");
    EXPECT_FLOAT_EQ(Input::Touches()[0].deltaPosition.x, 10);
    EXPECT_FLOAT_EQ(Input::Touches()[0].deltaPosition.y, 20);
    EXPECT_EQ(Frame(), "0:Stationary");
    EXPECT_FLOAT_EQ(Input::Touches()[0].deltaPosition.x, 0);
    EXPECT_EQ(Frame({{0, PointerPhase::Ended, {20, 30}}}), "0:Ended");
    EXPECT_EQ(Frame(), "-");
}

TEST_F(InputTouchesTest, ATapWithinOneFrameShowsBeganThenEnded) {
    EXPECT_EQ(Frame({{3, PointerPhase::Began, {5, 5}}, {3, PointerPhase::Ended, {5, 5}}}), "3:Began");
    EXPECT_EQ(Frame(), "3:Ended");
    EXPECT_EQ(Frame(), "-");
}

TEST_F(InputTouchesTest, TheMouseIsItsOwnPointerAndNotATouch) {
    EXPECT_EQ(Frame({{Input::MouseId, PointerPhase::Began, {40, 50}}, {1, PointerPhase::Began, {1, 1}}}),
              "1:Began");
    EXPECT_TRUE(Input::GetMouseButton());
    EXPECT_FLOAT_EQ(Input::MousePosition().x, 40);
    EXPECT_EQ(Frame({{Input::MouseId, PointerPhase::Ended, {41, 50}}}), "1:Stationary");
    EXPECT_FALSE(Input::GetMouseButton());
    Frame({{Input::MouseId, PointerPhase::Moved, {70, 80}}});  // a move with the button up
    EXPECT_FALSE(Input::GetMouseButton());
    EXPECT_FLOAT_EQ(Input::MousePosition().y, 80);
    // A click within one frame holds the button for that frame.
    Frame({{Input::MouseId, PointerPhase::Began, {70, 80}}, {Input::MouseId, PointerPhase::Ended, {70, 80}}});
    EXPECT_TRUE(Input::GetMouseButton());
    Frame();
    EXPECT_FALSE(Input::GetMouseButton());
}

}  // namespace
}  // namespace ss
