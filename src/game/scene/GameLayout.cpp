#include "game/scene/GameLayout.h"

#include <algorithm>

namespace ss {
namespace {

constexpr Vec2 kDesign{1024, 769};
// Half sizes of the parts that bound the equation area.
constexpr float kControlHalf = 48;  // the round buttons of the left column
constexpr float kKeypadHalfWidth = 180;
constexpr float kKeypadHalfHeight = 248;
constexpr float kStarHalf = 29;
constexpr float kAnswerHalfHeight = 64;
// Space kept between the equation area and its neighbours; more beside the keypad, so that a long word
// problem never seems to run into the keys.
constexpr float kMargin = 12;
constexpr float kKeypadMargin = 30;
// Beyond this much extra height (design units above and below) the screen counts as tall, and the
// equation takes the whole width above the keypad.
constexpr float kPortraitExtra = 120;
// The equation's height on a screen of the design's shape: the stars' bottom to the answer box's top.
constexpr float kDesignEquationHeight = (348 - kStarHalf - kMargin) - (-120 + kAnswerHalfHeight + kMargin);
// The sides move out by most of the extra width; the rest stays as a margin at the screen's edge.
constexpr float kSideShare = 0.9f;

}  // namespace

GameLayout GameLayout::ForScreen(float width, float height) {
    GameLayout l;
    if (width > 0 && height > 0) {
        const float fit = std::min(width / kDesign.x, height / kDesign.y);
        l.extra = {std::max(0.0f, (width / fit - kDesign.x) / 2) * kSideShare,
                   std::max(0.0f, (height / fit - kDesign.y) / 2)};
    }
    const float ex = l.extra.x, ey = l.extra.y;
    l.leftColumn = -458 - ex;
    l.topRow = 330 + ey;
    l.repeatY = -90 - ey;
    l.countingY = -200 - ey;
    l.helpY = -310 - ey;
    l.settingsX = 458 + ex;
    l.rateUsX = 350 + ex;
    l.stars = {-10, 348 + ey};
    l.keypad = {330 + ex, -46 - ey};

    const float left = l.leftColumn + kControlHalf + kMargin;
    const float top = l.stars.y - kStarHalf - kMargin;
    if (ey > kPortraitExtra) {
        // A tall screen: the keypad sits low at the right; above it the equation spans the whole width,
        // with the answer box right under it, the two centred in the room between the stars and the keys.
        const float right = kDesign.x / 2 - kControlHalf - kMargin;
        const float keypadTop = l.keypad.y + kKeypadHalfHeight + kMargin;
        const float designHeight = kDesignEquationHeight;
        const float group = designHeight + kMargin + 2 * kAnswerHalfHeight;
        const float equationTop = top - std::max(0.0f, (top - keypadTop - group) / 2);
        const float equationBottom = equationTop - designHeight;
        l.answer = {(left + right) / 2, equationBottom - kMargin - kAnswerHalfHeight};
        l.equationCentre = {(left + right) / 2, (equationTop + equationBottom) / 2};
        l.equationSize = {right - left, designHeight};
        l.play = {l.answer.x, l.answer.y + 160};
    } else {
        const float right = l.keypad.x - kKeypadHalfWidth - kKeypadMargin;
        l.answer = {(left + right) / 2, -120 - ey};
        const float bottom = l.answer.y + kAnswerHalfHeight + kMargin;
        l.equationCentre = {(left + right) / 2, (top + bottom) / 2};
        l.equationSize = {right - left, top - bottom};
        l.play = {l.answer.x, 40};
    }

    l.panelX = l.answer.x + 25;
    l.panelShownY = -272 - ey;
    l.handRest = {l.leftColumn + 20, -420 - ey};
    return l;
}

}  // namespace ss
