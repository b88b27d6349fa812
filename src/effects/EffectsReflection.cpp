/*
 * Runs RegisterType for the effect types, starting with Effect, the base that CompositeEffect and
 * LoopedEffect name by string in their own registration.
 */
#include "effects/EffectsReflection.h"

#include "effects/CompositeEffect.h"
#include "effects/Effect.h"
#include "effects/LoopedEffect.h"
#include "effects/ParticleEffect.h"
#include "effects/RandomSoundEffect.h"
#include "effects/SoundEffect.h"

namespace ss {

void RegisterEffectsReflection() {
    Effect::RegisterType();
    CompositeEffect::RegisterType();
    LoopedEffect::RegisterType();
    ParticleEffect::RegisterType();
    SoundEffect::RegisterType();
    RandomSoundEffect::RegisterType();
}

}  // namespace ss
