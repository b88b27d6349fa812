/*
 * Switches off the colliders of the four popup buttons; unset handles are passed on as null and
 * skipped.
 */
#include "popups/ImagePopUpBase.h"

#include "platform/core/Node.h"

namespace ss {

void ImagePopUpBase::DisableTouches() {
    DisableCollider(YesButton.Get());
    DisableCollider(LaterButton.Get());
    DisableCollider(CancelButton.Get());
    DisableCollider(CloseButton.Get());
}

}  // namespace ss
