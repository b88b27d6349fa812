/*
 * Records each object's starting position once, then blends it towards its maximum by the screen's
 * aspect ratio.
 */
#include "ui/ScreenRatioManager.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/core/Screen.h"

namespace ss {

// Positions must be recorded before the first move, or a shifted one would become the default.
void ScreenRatioManager::Awake() {
    for (MoveRule& rule : MoveRules)
        if (rule.ObjectToMove) rule.DefaultLocalPosition = rule.ObjectToMove->GetTransform().LocalPosition();
    UpdatePositions();
}

void ScreenRatioManager::UpdatePositions() {
    const float ratio = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    const float span = MaxScreenRatio - DefaultScreenRatio;
    // With the default ratios, 2.1075 lies halfway and gives t = 0.5. Equal ratios would divide by
    // zero, so they switch at the limit instead.
    const float t = span != 0 ? std::clamp((ratio - DefaultScreenRatio) / span, 0.0f, 1.0f)
                              : (ratio >= MaxScreenRatio ? 1.f : 0.f);
    for (MoveRule& rule : MoveRules)
        if (Node* node = rule.ObjectToMove.Get())
            node->GetTransform().SetLocalPosition(
                Vec3::Lerp(rule.DefaultLocalPosition, rule.MaxLocalPosition, t));
}

}  // namespace ss
