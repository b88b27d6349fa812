#include "animation/Storyboard.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace ss {

void Storyboard::Begin() {
    IsEnabled = true;
    for (const auto& child : Children)
        if (child) child->InitAnimation();
}

void Storyboard::Stop() {
    IsEnabled = false;
    if (IsDestroyOnStop) Engine::Current()->Destroy(*this);
}

void Storyboard::Update() {
    if (!IsEnabled) return;
    const float delta = Time::Delta();
    // A snapshot: a tick listener may add or remove children; additions run from the next frame.
    const auto children = Children;
    bool anyEnabled = false;
    for (const auto& child : children) {
        if (!child || !child->IsEnabled) continue;
        anyEnabled = true;
        child->OnTick(delta);
    }
    if (anyEnabled) return;
    IsEnabled = false;
    OnCompleted();
    Engine::Current()->Destroy(*this);
}

void Storyboard::OnCompleted() {
    if (Completed.HasListeners()) Completed.Invoke(*this);
}

}  // namespace ss
