#pragma once
// A hand that swipes in one of four directions from InitPosition: the clip swipes left to right, and
// the hint mirrors or turns the hand for the other directions.
// States: "hand_swipe" (its clip calls Finished at its end), "Idle".

#include "animation/HandHintBase.h"
#include "animation/SwipeDirection.h"

namespace ss {

class SwipeHandHint : public HandHintBase {
    SS_COMPONENT(SwipeHandHint)
    SwipeHandHint();

    SwipeDirection Direction = SwipeDirection::LeftToRight;

    void Init(Vec2 from, SwipeDirection direction, bool isLocalPosition = false);
    void Play() override;
    void Stop() override;

    // Called by the hand's clip.
    void Finished();
};

}  // namespace ss
