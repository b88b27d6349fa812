#pragma once
// An on/off control switched by a tap. Toggles of the same non-zero `group` are exclusive: switching
// one on switches the others off. Changes raise `onChange` and call every change callback: a named
// operation on a target component, through the reflection registry.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/widgets/ITouchHandler.h"

namespace ss {

class Widget;

class Toggle : public Component, public ITouchHandler {
    SS_COMPONENT(Toggle)
    Toggle();

    /// 0: not grouped.
    int group = 0;
    /// In a group, whether a tap may switch the last one off.
    bool optionCanBeNone = false;
    /// Shown (alpha 1) while on, hidden (alpha 0) while off; optional.
    Handle<Widget> activeWidget;
    Event<bool> onChange;

    bool Value() const { return value; }
    /// Sets the value; on a change, notifies (and switches off the rest of the group).
    void Set(bool state, bool notify = true);

    struct Callback {
        Handle<Component> target;
        std::string method;
    };
    void AddChangeCallback(Component& target, std::string method);
    void RemoveChangeCallback(const Component& target, const std::string& method);
    void RemoveAllChangeCallbacks() { callbacks.clear(); }
    const std::vector<Callback>& ChangeCallbacks() const { return callbacks; }
    /// The toggle whose change is being notified, or nullptr.
    static Toggle* Current();

    void OnClick() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowState();
    bool value = false;
    std::vector<Callback> callbacks;
};

}  // namespace ss
