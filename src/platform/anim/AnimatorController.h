#pragma once
// The state machine an Animator runs: named states that each play a clip, and transitions between them
// taken on triggers, on the state's exit time, or on both.

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace ss {

struct AnimatorTransition {
    std::string to;
    /// Every one of these triggers must be set; they are consumed when the transition is taken.
    std::vector<std::string> triggers;
    /// Waits until the state's normalised time (elapsed / clip length) reaches `exitTime`; 1 is the end
    /// of the first pass. A transition without triggers needs an exit time.
    bool hasExitTime = false;
    float exitTime = 1;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be empty: the state shows nothing
    float speed = 1;
    std::vector<AnimatorTransition> transitions;
};

class AnimatorController {
  public:
    std::vector<AnimatorState> states;
    /// Entered when the animator starts; the first state when empty.
    std::string defaultState;
    /// Transitions checked from every state before its own.
    std::vector<AnimatorTransition> anyState;

    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip);
    const AnimatorState* Find(const std::string& name) const;
};

}  // namespace ss
