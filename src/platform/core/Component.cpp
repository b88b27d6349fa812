/*
 * Answers a component's queries through its node and passes routine requests to the current
 * engine, so the node must be set and an engine must exist by then.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"

namespace ss {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return node->GetTransform();
}
const std::string& Component::Name() const {
    return node->Name();
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    Engine::MarkSceneChanged();
    // The flag is stored even when no hook may run yet: on an inactive node, CallAwakeAndEnable
    // reads it later and decides on OnEnable then.
    if (!node->ActiveInHierarchy() || !awoken || destroyRequested) return;
    if (value) {
        OnEnable();
    } else {
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !destroyRequested && node->ActiveInHierarchy() && !node->DestroyRequested();
}

std::string Component::ToString() const {
    return node->Name() + " (" + std::string(TypeName()) + ")";
}

RoutineId Component::StartRoutine(Routine routine) {
    return Engine::Current()->StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    Engine::Current()->StopRoutine(id);
}

void Component::StopAllRoutines() {
    Engine::Current()->StopRoutinesOf(*this);
}

}  // namespace ss
