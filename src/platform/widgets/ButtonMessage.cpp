/*
 * Calls an operation by name in answer to a click, press or release. OnClick and OnPress only
 * compare the event with `trigger`; the lookup and the call are in Send, which tries a set
 * component first and a node's components otherwise.
 */
#include "platform/widgets/ButtonMessage.h"

#include "platform/core/Log.h"
#include "platform/reflect/Reflection.h"
#include "platform/widgets/Widget.h"

namespace ss {

ButtonMessage::ButtonMessage() = default;

bool ButtonMessage::Send() {
    if (functionName.empty()) {
        Log::Error("ButtonMessage '" + Name() + "': no function name");
        return false;
    }
    // A set component is final: if it lacks the operation, no node is searched.
    if (Component* c = targetComponent.Get()) {
        if (Reflection::Invoke(*c, functionName)) return true;
        Log::Error("ButtonMessage '" + Name() + "': " + c->ToString() + " has no operation '" + functionName +
                   "'");
        return false;
    }
    Node* node = target ? target.Get() : &GetNode();
    for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
        Component& c = node->ComponentAt(i);
        // Skipping components that are being destroyed or lack the operation lets a later one take
        // the call.
        if (c.DestroyRequested() || !Reflection::FindMethod(c.TypeName(), functionName)) continue;
        Reflection::Invoke(c, functionName);
        return true;
    }
    Log::Error("ButtonMessage '" + Name() + "': no component of '" + node->Name() + "' has operation '" +
               functionName + "'");
    return false;
}

void ButtonMessage::OnClick() {
    if (trigger == Trigger::OnClick) Send();
}

void ButtonMessage::OnPress(bool pressed) {
    if ((pressed && trigger == Trigger::OnPress) || (!pressed && trigger == Trigger::OnRelease)) Send();
}

}  // namespace ss
