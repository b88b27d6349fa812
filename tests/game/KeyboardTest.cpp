/*
 * Checks an on-screen keypad built from plain nodes, driven by pointer taps, direct clicks and
 * physical keys. Whichever way a button is pressed, its key travels through the keyboard's one
 * ButtonClicked event into the fixture's pressed list, which the tests compare with the expected
 * key numbers. Input is only queued at first, so the engine has to step before its result can be
 * read.
 */
#include <vector>

#include "GameFixture.h"
#include "game/Keyboard.h"
#include "game/KeyboardButton.h"
#include "game/KeyboardInput.h"
#include "platform/widgets/Widget.h"

namespace ss {
namespace {

class KeyboardTest : public GameFixture {
  protected:
    /// A keypad of the twelve buttons in a row, each a touchable 60x60 widget.
    Keyboard& MakeKeypad() {
        // The keypad stays inactive until the buttons and both keyboard components are in place,
        // so nothing on it becomes active while it is half built.
        Node& pad = root->CreateChild("Keypad");
        pad.SetActive(false);
        for (int k = 0; k <= static_cast<int>(ButtonKeys::Key_Enter); ++k) {
            Node& b = pad.CreateChild("Key" + std::to_string(k));
            // The centres are 70 apart and the buttons 60 wide, which leaves a gap of 10, so a tap
            // at one centre cannot touch a neighbour. Key 0 sits at x = -400 and key 11 at -400 +
            // 770 = 370.
            b.GetTransform().SetLocalPosition({-400.0f + 70.0f * static_cast<float>(k), -300, 0});
            b.AddComponent<Widget>().SetSize({60, 60});
            b.AddComponent<BoxCollider>().size = {60, 60, 0};
            b.AddComponent<KeyboardButton>().key = static_cast<ButtonKeys>(k);
        }
        Keyboard& keyboard = pad.AddComponent<Keyboard>();
        pad.AddComponent<KeyboardInput>();
        pad.SetActive(true);
        keyboard.ButtonClicked.Add([this](ButtonKeys k) { pressed.push_back(static_cast<int>(k)); });
        return keyboard;
    }
    // Press and release each get a frame of their own, so the key is seen going down and coming up
    // again before the next one is queued.
    void Key(Key key) {
        Input::QueueKey(key, true);
        engine.Step(1.0f / 60);
        Input::QueueKey(key, false);
        engine.Step(1.0f / 60);
    }
    std::vector<int> pressed;
};

TEST_F(KeyboardTest, EveryButtonBelowTheKeypadReportsItsKeyThroughOneEvent) {
    Keyboard& keyboard = MakeKeypad();
    EXPECT_EQ(keyboard.Buttons().size(), 12u);
    // A tap on the Enter key (the last one) on screen.
    const Vec2 enter = WidgetCamera::ScreenCenterOf(*keyboard.GetNode().Find("Key11"));
    Input::QueuePointer({0, PointerPhase::Began, enter});
    engine.Step(1.0f / 60);
    Input::QueuePointer({0, PointerPhase::Ended, enter});
    engine.Step(1.0f / 60);
    EXPECT_EQ(pressed, (std::vector<int>{11}));
    // A direct click needs no engine step: the event reaches the list before OnClick returns.
    keyboard.Buttons()[3]->OnClick();
    EXPECT_EQ(pressed, (std::vector<int>{11, 3}));
}

TEST_F(KeyboardTest, DestroyedKeypadNoLongerListensToItsButtons) {
    Keyboard& keyboard = MakeKeypad();
    // The button is fetched first because the keyboard reference dangles once the component is
    // destroyed. The button itself lives on and can still be clicked.
    KeyboardButton* button = keyboard.Buttons()[5];
    engine.DestroyImmediate(keyboard);
    button->OnClick();
    EXPECT_TRUE(pressed.empty());
    EXPECT_FALSE(button->Clicked.HasListeners());
}

TEST_F(KeyboardTest, PhysicalDigitsBackspaceAndEnterPressTheKeysButEscapeDoesNot) {
    MakeKeypad();
    Key(Key::Digit1);
    Key(Key::Digit0);
    Key(Key::Backspace);
    Key(Key::Return);
    Key(Key::Escape);
    // Backspace arrives as key 10 and Return as key 11; Escape adds nothing.
    EXPECT_EQ(pressed, (std::vector<int>{1, 0, 10, 11}));
}

// A hidden or switched-off button is not pressed by its physical key; the others still are.
TEST_F(KeyboardTest, PhysicalKeysSkipHiddenAndSwitchedOffButtons) {
    Keyboard& keyboard = MakeKeypad();
    keyboard.GetNode().Find("Key4")->SetActive(false);
    keyboard.Buttons()[5]->SetEnabled(false);
    Key(Key::Digit4);
    Key(Key::Digit5);
    Key(Key::Digit6);
    EXPECT_EQ(pressed, (std::vector<int>{6}));
}

TEST_F(KeyboardTest, PhysicalKeysAreStoppedByWhateverCoversTheKeypad) {
    MakeKeypad();
    // A full-screen blocker above the keypad, like the pause between tasks.
    Node& blocker = root->CreateChild("Blocker");
    blocker.AddComponent<Widget>().SetSize({2000, 2000});
    blocker.GetComponent<Widget>()->SetDepth(100);
    blocker.AddComponent<BoxCollider>().size = {2000, 2000, 0};
    Key(Key::Digit7);
    EXPECT_TRUE(pressed.empty());
    // The same digit now gets through, exactly once: the press made under the blocker was dropped,
    // not kept for later.
    blocker.SetActive(false);
    Key(Key::Digit7);
    EXPECT_EQ(pressed, (std::vector<int>{7}));
}

}  // namespace
}  // namespace ss
