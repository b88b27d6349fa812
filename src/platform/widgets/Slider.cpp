/*
 * Turns the touch position into a value and the value into a thumb position. FollowTouch calls
 * SetValue, which clamps touches beyond the ends and calls ShowValue only if the value changed.
 */
#include "platform/widgets/Slider.h"

#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/WidgetCamera.h"
#include "platform/widgets/WidgetRoot.h"

namespace ss {

void Slider::OnPress(bool pressed) {
    if (pressed) FollowTouch();
}

void Slider::OnDrag(Vec2) {
    FollowTouch();
}

void Slider::FollowTouch() {
    const WidgetRoot* root = WidgetRoot::Of(GetNode());
    const BoxCollider* box = GetNode().GetComponent<BoxCollider>();
    if (!root || !box || box->size.x <= 0) return;
    const Vec3 local =
        GetTransform().InverseTransformPoint(root->ScreenToWorld(WidgetCamera::CurrentTouchPosition()));
    // For a box centred at 0 and 200 wide, a local x of 50 gives (50 + 100) / 200 = 0.75.
    SetValue((local.x - (box->center.x - box->size.x / 2)) / box->size.x);
}

void Slider::ShowValue() {
    ProgressBarWidget::ShowValue();
    Node* t = thumb.Get();
    const BoxCollider* box = GetNode().GetComponent<BoxCollider>();
    if (!t || !box) return;
    // Uses the stored value, so the thumb rests on the snapped step, not under the finger.
    const Vec3 local{box->center.x - box->size.x / 2 + box->size.x * Value(), box->center.y, 0};
    t->GetTransform().SetPosition(GetTransform().TransformPoint(local));
}

}  // namespace ss
