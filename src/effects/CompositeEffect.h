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
    /// Stops each child, then its own play (the effect is idle afterwards).
    void Stop() override;

  protected:
    void CheckReferences() override;
    void PlayEffect(Vec3 where) override;
};

}  // namespace ss
