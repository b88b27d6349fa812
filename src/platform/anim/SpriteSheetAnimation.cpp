#include "platform/anim/SpriteSheetAnimation.h"

#include <cmath>

#include "platform/anim/SpriteRenderer.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/reflect/Reflection.h"
#include "platform/widgets/SpriteWidget.h"

namespace ss {

SpriteSheetAnimation::SpriteSheetAnimation() = default;

void SpriteSheetAnimation::RegisterType() {
    Reflection::Register<SpriteSheetAnimation>("SpriteSheetAnimation")
        .Field<bool>(
            "enabled", [](const SpriteSheetAnimation& a) { return a.Enabled(); },
            [](SpriteSheetAnimation& a, const bool& v) { a.SetEnabled(v); })
        .Field<int>(
            "frame", [](const SpriteSheetAnimation& a) { return a.CurrentFrame(); }, nullptr)
        .Member<float>("fps", &SpriteSheetAnimation::fps);
}

void SpriteSheetAnimation::OnEnable() {
    elapsed = 0;
    Show(0);
}

void SpriteSheetAnimation::Update() {
    if (frames.empty() || fps <= 0) return;
    elapsed += Time::Delta();
    const int count = static_cast<int>(frames.size());
    // The index comes from the total time, so a slow frame skips pictures instead of slowing the
    // animation. At 12 fps, 0.5 s gives index 6; with four frames that is 6 % 4 = 2 when looping
    // and 3, the last, when not.
    int index = static_cast<int>(std::floor(elapsed * fps));
    index = loop ? index % count : std::min(index, count - 1);
    if (index != frame) Show(index);
}

void SpriteSheetAnimation::Show(int index) {
    // Recorded before the checks, so an empty handle leaves the previous picture up while the
    // count goes on, and Update does not retry it every frame.
    frame = index;
    if (index < 0 || index >= static_cast<int>(frames.size())) return;
    Sprite* s = frames[static_cast<std::size_t>(index)].Get();
    if (!s) return;
    if (auto* r = GetNode().GetComponent<SpriteRenderer>()) r->SetSprite(s);
    if (auto* w = GetNode().GetComponent<SpriteWidget>()) w->SetSpriteName(s->Name());
}

}  // namespace ss
