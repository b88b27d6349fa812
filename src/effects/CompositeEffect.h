#pragma once
// Plays a group of effects at once, each beside the composite under its own play mode.

#include <vector>

#include "effects/Effect.h"

namespace ss {

class CompositeEffect final : public Effect {
    SS_COMPONENT(CompositeEffect)
    CompositeEffect();

    std::vector<Handle<Effect>> effects;

    /// The longest Duration among the children (0 for none).
    float Duration() override;
    /// Stops each child; the composite's own routines and counters are left as they are.
    void Stop() override;

  protected:
    void CheckReferences() override;
    void PlayEffect(Vec3 where) override;
};

}  // namespace ss
