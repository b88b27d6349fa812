#pragma once
// Plays another effect over and over, `loopDelay` seconds after each play has ended, until stopped.

#include "effects/Effect.h"

namespace ss {

class LoopedEffect final : public Effect {
    SS_COMPONENT(LoopedEffect)
    LoopedEffect();

    Handle<Effect> effect;
    /// Seconds between the end of one play and the start of the next (>= 0).
    float loopDelay = 0;

    /// 0: a loop has no end.
    float Duration() override { return 0; }
    /// Stops the loop, then the inner effect.
    void Stop() override;

  protected:
    void CheckReferences() override;
    void BeginPlay(Node* parent, Vec3 where) override;

  private:
    Routine Loop(Vec3 where);
};

}  // namespace ss
