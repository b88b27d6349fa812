/*
 * Ties the picture popup's open and close animation to its widgets: progress ticks set the
 * backdrop's alpha, and the four button colliders are switched off together.
 */
#include "popups/SimpleImagePopUp.h"

#include "platform/core/Node.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"
#include "shell/UIButtonLockableBase.h"

namespace ss {

Node* SimpleImagePopUp::ObjectForOpenCloseAnimation() {
    return PopUpWidget ? &PopUpWidget->GetNode() : nullptr;
}

void SimpleImagePopUp::Awake() {
    // Subscribed before the base Awake, so a tick raised in there already reaches OnTick.
    EnableDisableAnimationTick.Add(this, &SimpleImagePopUp::OnTick);
    SimpleImagePopUpBase::Awake();
}

void SimpleImagePopUp::OnTick(float value) {
    Widget* background = Background.Get();
    if (!background) return;
    Color c = background->GetColor();
    // Alpha is proportional to the tick: 0.5 gives half of MaxAlphaForGrayBackground.
    c.a = MaxAlphaForGrayBackground * value;
    background->SetColor(c);
}

void SimpleImagePopUp::DisableTouches() {
    auto off = [](Component* button) { DisableCollider(button ? &button->GetNode() : nullptr); };
    off(YesButton.Get());
    off(LaterButton.Get());
    off(CancelButton.Get());
    off(CancelCrossButton.Get());
}

}  // namespace ss
