#pragma once

#include "shell/UIButtonNavigationBase.h"

namespace ss {

/// A navigation button that, when it acts, goes to the first page through the controller.
class UIButtonGoHome : public UIButtonNavigationBase {
    SS_COMPONENT(UIButtonGoHome)

  protected:
    void Start() override;
};

}  // namespace ss
