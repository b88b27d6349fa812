/*
 * Looks the emitters up anew in the node's subtree on each play and each stop, so no list of them
 * is kept here and emitters added between two calls are included.
 */
#include "effects/ParticleEffect.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/reflect/Reflection.h"

namespace ss {

ParticleEffect::ParticleEffect() = default;

void ParticleEffect::RegisterType() {
    Reflection::Register<ParticleEffect>("ParticleEffect").Base("Effect");
}

void ParticleEffect::CheckReferences() {
    if (prevPlayChange != PrevPlayChange::Continue) return;
    prevPlayChange = PrevPlayChange::Interrupt;
    Log::Warning("'" + GetNode().Name() + "' ParticleEffect may not be 'Continue', switched to 'Interrupt'");
}

void ParticleEffect::PlayEffect(Vec3 where) {
    // `where` is relative to the parent node, and the move comes before Play so that the first
    // particles already leave from the new place.
    GetTransform().SetLocalPosition(where);
    for (ParticleEmitter* e : GetNode().GetComponentsInChildren<ParticleEmitter>()) e->Play();
}

void ParticleEffect::Stop() {
    Effect::Stop();
    // Stop runs on disable and destroy too, while the node may be going.
    for (ParticleEmitter* e : GetNode().GetComponentsInChildren<ParticleEmitter>(true)) e->Stop();
}

}  // namespace ss
