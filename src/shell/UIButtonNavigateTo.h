#pragma once

#include "platform/core/Handle.h"
#include "shell/UIButtonNavigationBase.h"

namespace ss {

class Node;
class PageBase;

/// A navigation button that, when it acts, navigates to the page on `TargetPanel`.
class UIButtonNavigateTo : public UIButtonNavigationBase {
    SS_COMPONENT(UIButtonNavigateTo)

    Handle<Node> TargetPanel;

  protected:
    void Start() override;

  private:
    Handle<PageBase> target;
};

}  // namespace ss
