/*
 * Starts its child effects together at one position and stays busy as long as the longest of them,
 * using the counting and routines of Effect.
 */
#include "effects/CompositeEffect.h"

#include <algorithm>

#include "effects/ComponentExtensions.h"
#include "platform/reflect/Reflection.h"

namespace ss {

CompositeEffect::CompositeEffect() = default;

void CompositeEffect::RegisterType() {
    Reflection::Register<CompositeEffect>("CompositeEffect").Base("Effect");
}

void CompositeEffect::CheckReferences() {
    ComponentExtensions::Check(*this, "effects", !effects.empty(), LogLevel::Warning);
}

float CompositeEffect::Duration() {
    // Children of 0.5, 2 and 1.2 seconds give 2; cleared handles are skipped.
    float longest = 0;
    for (const auto& e : effects)
        if (Effect* child = e.Get()) longest = std::max(longest, child->Duration());
    return longest;
}

void CompositeEffect::PlayEffect(Vec3 where) {
    GetTransform().SetLocalPosition(where);
    // Effect has already moved the composite under the requested parent, so the children become
    // its siblings and share the same local position.
    Node* parent = GetNode().Parent();
    for (const auto& e : effects)
        if (Effect* child = e.Get()) child->Play(parent, where);
}

void CompositeEffect::Stop() {
    for (const auto& e : effects)
        if (Effect* child = e.Get()) child->Stop();
    // Its own play ends too: a disable has already ended the routine that would count it out.
    Effect::Stop();
}

}  // namespace ss
