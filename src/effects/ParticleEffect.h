#pragma once
// Shows the particle emitters on its node and below it: a play starts them afresh at `where`, Stop ends
// their emission (what has flown out finishes its life). Its duration is unknown (0), so its mode is
// never Continue.

#include "effects/Effect.h"

namespace ss {

class ParticleEffect final : public Effect {
    SS_COMPONENT(ParticleEffect)
    ParticleEffect();

    float Duration() override { return 0; }
    void Stop() override;

  protected:
    void CheckReferences() override;
    void PlayEffect(Vec3 where) override;
};

}  // namespace ss
