#pragma once
// Base of the effects: components that play something for a while. A play request while a play runs is
// resolved by `prevPlayChange`; each play keeps the effect busy for Duration() seconds of scaled time;
// Stop(), disabling and destroying cancel what runs.

#include "effects/PrevPlayChange.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"

namespace ss {

class Effect : public Component {
  public:
    PrevPlayChange prevPlayChange = PrevPlayChange::Interrupt;
    /// Plays once when the component is created (first enabled in the scene).
    bool playOnAwake = false;
    bool isPlaying = false;
    /// Plays now running; isPlaying == (playCount > 0) after every change.
    int playCount = 0;

    /// Seconds a play keeps the effect busy (0: unknown or endless).
    virtual float Duration() = 0;

    /// Plays at the effect's current place: under its parent, at its local position.
    void Play();
    /// Plays under `parent` (nullptr: where it is) at `where`, a local position relative to the parent.
    /// Nothing happens while the effect's node is inactive.
    void Play(Node* parent, Vec3 where);
    virtual void Stop();

    /// Registers the fields every effect shares (the effects folder calls it; Effect has no SS_COMPONENT).
    static void RegisterType();

  protected:
    Effect();
    /// The creation step: each kind checks its references (at warning level), then plays when asked.
    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;
    virtual void CheckReferences() {}

    /// Counts the play in, plays the kind, then waits Duration() seconds in a routine to count it out.
    virtual void BeginPlay(Node* parent, Vec3 where);
    /// Moves the effect under `parent` (keeping its world placement) and plays the kind at `where`.
    void PlayEffect(Node* parent, Vec3 where);
    /// The kind's own playing.
    virtual void PlayEffect(Vec3 /*where*/) {}
    void CountPlayEnded();

  private:
    Routine PlayRoutine(float duration);
};

}  // namespace ss
