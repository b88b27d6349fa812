#include <gtest/gtest.h>

#include "game/scene/GameLayout.h"

namespace ss {
namespace {

// The equation uses the room a screen gives it: on a tall screen it spans the page's width above the
// keypad instead of the half beside it, and on every screen the answer box sits right under it and clear
// of the keys.
TEST(GameLayout, TheEquationSpansTheRoomWithTheAnswerBoxRightUnderIt) {
    struct Case {
        float width, height;
        float leastShareOfWidth;  // of the design's 1024 units
    };
    for (const Case c :
         {Case{1280, 800, 0.5f}, Case{1920, 1080, 0.5f}, Case{768, 1024, 0.8f}, Case{1536, 2048, 0.8f}}) {
        const GameLayout l = GameLayout::ForScreen(c.width, c.height);
        EXPECT_GE(l.equationSize.x, c.leastShareOfWidth * 1024) << c.width << "x" << c.height;
        const float equationBottom = l.equationCentre.y - l.equationSize.y / 2;
        const float answerTop = l.answer.y + 64;
        EXPECT_GE(equationBottom, answerTop) << c.width << "x" << c.height;
        EXPECT_LE(equationBottom - answerTop, 24) << c.width << "x" << c.height;
        // The answer box and the equation stay clear of the keypad (its half width 180, half height 248).
        const float keypadLeft = l.keypad.x - 180, keypadTop = l.keypad.y + 248;
        const bool besideKeys = l.equationCentre.x + l.equationSize.x / 2 <= keypadLeft;
        const bool aboveKeys = l.answer.y - 64 >= keypadTop;
        EXPECT_TRUE(besideKeys || aboveKeys) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace ss
