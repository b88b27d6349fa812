#pragma once
// A hand that appears at InitPosition, travels to the target and taps it.
// States: "hand_Appears" (its clip calls Appeared at its end), "hand_Taps" (calls Finished), "hand_Idle".

#include <chrono>

#include "animation/HandHintBase.h"

namespace ss {

class Storyboard;

class TapHandHint : public HandHintBase {
    SS_COMPONENT(TapHandHint)
    TapHandHint();

    Vec2 TargetPosition{0, 0};
    /// When set, TargetPosition is taken from this node's world position.
    Handle<Node> TargetObject;
    /// Seconds of the travel.
    float MovingTimeSeconds = 1;

    void Init(Vec2 from, Vec2 to, std::chrono::duration<float> movingTime, bool isLocalPosition = false);
    void Play() override;
    void Stop() override;

    // Called by the hand's clips.
    void Appeared();
    void Finished();

  protected:
    void Update() override;

  private:
    Handle<Node> rememberedTarget;
    Handle<Storyboard> travel;
};

}  // namespace ss
