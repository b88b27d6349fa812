#pragma once
// The widget-toolkit lockable button: without the child lock a tap acts; with it, pressing starts the
// hold timer and the banner, and releasing or dragging out before the timer ticks cancels.

#include "platform/widgets/ITouchHandler.h"
#include "shell/UIButtonLockableBase.h"

namespace ss {

class UIButtonLockable : public UIButtonLockableBase, public ITouchHandler {
    SS_COMPONENT(UIButtonLockable)

    void Press() override;
    void Unpress() override;
    void FinishBanner() override;

    void OnClick() override;
    void OnPress(bool pressed) override;
    void OnDragOut() override;
};

}  // namespace ss
