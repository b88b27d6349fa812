#pragma once
// Calls a named operation when its node is tapped: on the first component of the target node (this
// node when none is set) whose type has the operation in the reflection registry, or on the target
// component when one is set. Logs an error when nothing has it.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Node.h"
#include "platform/widgets/ITouchHandler.h"

namespace ss {

class ButtonMessage : public Component, public ITouchHandler {
    SS_COMPONENT(ButtonMessage)
    ButtonMessage();

    enum class Trigger { OnClick, OnPress, OnRelease };
    Handle<Node> target;
    Handle<Component> targetComponent;
    std::string functionName;
    Trigger trigger = Trigger::OnClick;

    /// Calls the operation now; false (logged) when no component has it.
    bool Send();

    void OnClick() override;
    void OnPress(bool pressed) override;
};

}  // namespace ss
