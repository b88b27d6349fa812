/*
 * Connects the concrete popup's OnTick to the animation progress and switches off the button and
 * cross colliders in one call.
 */
#include "popups/TextPopUpBase.h"

#include "platform/core/Node.h"

namespace ss {

void TextPopUpBase::Awake() {
    EnableDisableAnimationTick.Add(this, &TextPopUpBase::OnTick);
    PopUpBase::Awake();
}

void TextPopUpBase::DisableTouches() {
    DisableCollider(OkButton.Get());
    DisableCollider(LaterButton.Get());
    DisableCollider(CancelButton.Get());
    DisableCollider(CrossCancel.Get());
}

}  // namespace ss
