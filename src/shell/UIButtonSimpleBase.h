#pragma once
// A framework button: raises `Click` when the user acts on it.

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace ss {

class UIButtonSimpleBase : public Component {
    SS_COMPONENT(UIButtonSimpleBase)

    /// Raised with the button as sender.
    Event<UIButtonSimpleBase&> Click;

    /// Raises `Click` when anyone listens.
    virtual void HandleUsersAction();

  protected:
    void OnDisable() override {}
};

}  // namespace ss
