#pragma once
// The widget-toolkit simple button: a tap on its node's collider raises `Click`.

#include "platform/widgets/ITouchHandler.h"
#include "shell/UIButtonSimpleBase.h"

namespace ss {

class UIButtonSimple : public UIButtonSimpleBase, public ITouchHandler {
    SS_COMPONENT(UIButtonSimple)

    void OnClick() override { HandleUsersAction(); }
};

}  // namespace ss
