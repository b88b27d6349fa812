/*
 * Forwards registration to ParticleEmitter, the one component type registered here.
 */
#include "platform/particles/ParticlesReflection.h"

#include "platform/particles/ParticleEmitter.h"

namespace ss {

void RegisterParticlesReflection() {
    ParticleEmitter::RegisterType();
}

}  // namespace ss
