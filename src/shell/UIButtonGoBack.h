#pragma once

#include "shell/UIButtonNavigationBase.h"

namespace ss {

/// A navigation button that, when it acts, goes back through the controller.
class UIButtonGoBack : public UIButtonNavigationBase {
    SS_COMPONENT(UIButtonGoBack)

  protected:
    void Start() override;
};

}  // namespace ss
