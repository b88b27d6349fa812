#pragma once
// Where the game page's parts sit for one screen, in units of the design screen (1024 x 769, origin at
// the centre, y up). The page is scaled so that the design fits the screen; what the screen has beyond
// it (at the sides of a wide screen, above and below a tall one) goes to the equation: the left column
// and the keypad move out to the sides, the stars and the top buttons up, the answer box, the left
// column's lower buttons and the keypad down. The equation area is what remains between them.

#include "platform/core/Math.h"

namespace ss {

struct GameLayout {
    /// The layout for a screen of `width` x `height` pixels.
    static GameLayout ForScreen(float width, float height);

    /// How far the sides (x) and the top and bottom (y) move out, in design units (0 on a screen of the
    /// design's shape).
    Vec2 extra{0, 0};

    Vec2 stars;
    Vec2 keypad;
    Vec2 answer;
    Vec2 play;
    /// The left column: exit at the top, then repeat, counting panel and help at the bottom.
    float leftColumn = 0;
    float topRow = 0;
    float repeatY = 0, countingY = 0, helpY = 0;
    /// The settings and rate-us buttons at the top right.
    float settingsX = 0, rateUsX = 0;
    /// The counting panel's centre line and its height when shown.
    float panelX = 0, panelShownY = 0;
    /// Where the tutorial's hand rests.
    Vec2 handRest;
    /// The equation area: its centre and size. Rows are centred in it.
    Vec2 equationCentre;
    Vec2 equationSize;
};

}  // namespace ss
