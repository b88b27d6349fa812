#pragma once
// A lockable button that navigates when it acts; the settings choose the transition.

#include "shell/LoadPage.h"
#include "shell/UIButtonLockable.h"

namespace ss {

class UIButtonNavigationBase : public UIButtonLockable {
    SS_COMPONENT(UIButtonNavigationBase)

    /// Use the entry's `LoadTypeBase` as the transition.
    bool LoadTypyDefault = true;
    /// The transition when `LoadTypyDefault` is off.
    LoadPage LoadTypy = LoadPage::Scrolling;

    /// The transition this button navigates with.
    LoadPage TransitionKind() const;
};

}  // namespace ss
