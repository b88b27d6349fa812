#pragma once
// The hold-to-unlock banner that a lockable button drives while it is held.

#include "platform/core/Component.h"

namespace ss {

class UIButtonLockableBase;

class UIChildLockBannerBase : public Component {
    SS_COMPONENT(UIChildLockBannerBase)

    /// Attach to the button and start from the beginning.
    virtual void Show(UIButtonLockableBase& button) = 0;
    /// Moved to another button: as Show.
    virtual void Reattach(UIButtonLockableBase& button) = 0;
    /// A new press on the owner button: as Show.
    virtual void Restart(UIButtonLockableBase& button) = 0;
    /// The press ended: stop counting, shrink the button, fade out after a wait.
    virtual void Finish() = 0;
};

}  // namespace ss
