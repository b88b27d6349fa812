/*
 * Turns touch events into an immediate action or a timed hold. A press claims the shared
 * heldButton, starts the timer and brings up the banner. Release or drag-out undoes that only for
 * the button holding the claim, so a second finger on another button changes nothing.
 */
#include "shell/UIButtonLockable.h"

#include "animation/DispatcherTimer.h"
#include "platform/core/Node.h"
#include "platform/widgets/Stretch.h"
#include "shell/UIChildLockBannerBase.h"

namespace ss {

void UIButtonLockable::OnClick() {
    if (!UseChildLock) HandleUsersAction();
}

void UIButtonLockable::OnPress(bool pressed) {
    if (!UseChildLock) return;
    if (pressed) {
        if (!heldButton) Press();
    } else if (heldButton.Get() == &GetNode()) {
        Unpress();
    }
}

void UIButtonLockable::OnDragOut() {
    if (UseChildLock && heldButton.Get() == &GetNode()) Unpress();
}

void UIButtonLockable::Press() {
    heldButton = Handle<Node>(GetNode());
    if (DispatcherTimer* timer = HoldTimer()) timer->Begin();
    TuneBanner();
}

void UIButtonLockable::Unpress() {
    heldButton.Reset();
    if (DispatcherTimer* timer = HoldTimer()) timer->Stop();
    FinishBanner();
}

void UIButtonLockable::FinishBanner() {
    UIChildLockBannerBase* banner = currentBanner.Get();
    // After a completed hold the banner is already destroyed, so the later release ends here.
    if (!banner || bannerOwner.Get() != &GetNode()) return;
    if (Stretch* stretch = GetNode().GetComponent<Stretch>()) stretch->SetEnabled(true);
    banner->Finish();
}

}  // namespace ss
