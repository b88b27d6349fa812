#pragma once
// Runs an AnimatorController on its node each frame: advances the current state's clip by the frame's
// scaled time, samples it onto the node's subtree, fires the clip's events as the play head passes them,
// and follows the first transition whose triggers are set and whose exit time has come.

#include <memory>
#include <set>
#include <string>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace ss {

class Animator : public Component {
    SS_COMPONENT(Animator)
    Animator();

    std::shared_ptr<const AnimatorController> controller;
    /// Multiplies the scaled frame time.
    float speed = 1;

    /// Enters the named state at its start (unknown names are logged and ignored).
    void Play(const std::string& state);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const { return triggers.count(name) > 0; }
    /// The current state's name ("" before the first).
    const std::string& CurrentState() const { return current; }
    /// Seconds the current state has played.
    float StateTime() const { return stateTime; }
    /// Elapsed / clip length (loops count up past 1).
    float NormalizedTime() const;
    /// Advances by `seconds` now (what Update does with the frame's time).
    void Advance(float seconds);

    /// Raised with the event's function name whenever a clip event fires.
    Event<const std::string&> EventRaised;

  protected:
    void Start() override;
    void Update() override;

  private:
    void Enter(const AnimatorState& state);
    bool TryTransitions();
    bool Ready(const AnimatorTransition& t) const;
    void FireEvents(float from, float to);

    std::set<std::string> triggers;
    std::string current;
    float stateTime = 0;
    bool entered = false;
    unsigned entries = 0;  // counts Enter calls, so a walk notices that an event changed the state
};

}  // namespace ss
