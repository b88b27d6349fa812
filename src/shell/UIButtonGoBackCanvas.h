#pragma once

#include "shell/UIButtonNavigationBase.h"

namespace ss {

/// A back button clicked through the engine's own widgets: always goes back through the loading page;
/// its lockable settings and `Click` are not involved.
class UIButtonGoBackCanvas : public UIButtonNavigationBase {
    SS_COMPONENT(UIButtonGoBackCanvas)

    virtual void OnPointerClick();

    void OnClick() override { OnPointerClick(); }
    void OnPress(bool) override {}
    void OnDragOut() override {}
};

}  // namespace ss
