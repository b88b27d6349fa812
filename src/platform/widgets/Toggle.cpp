/*
 * Keeps a shared list of enabled toggles and uses it to make groups exclusive. A tap goes through
 * OnClick into Set, which stores the value, switches off the enabled toggles of the same group,
 * updates the widget's alpha, then notifies `onChange` and the named callbacks. A disabled toggle
 * has left the list, so a change in its group does not reach it.
 */
#include "platform/widgets/Toggle.h"

#include "platform/core/Log.h"
#include "platform/reflect/Reflection.h"
#include "platform/widgets/Widget.h"

namespace ss {
namespace {

std::vector<Handle<Toggle>>& Registry() {
    static std::vector<Handle<Toggle>> toggles;
    return toggles;
}

Handle<Toggle> current;

}  // namespace

Toggle::Toggle() = default;

Toggle* Toggle::Current() {
    return current.Get();
}

void Toggle::OnEnable() {
    Registry().emplace_back(this);
    ShowState();
}

void Toggle::OnDisable() {
    std::erase_if(Registry(), [this](const Handle<Toggle>& h) { return !h || h.Get() == this; });
}

void Toggle::ShowState() {
    if (Widget* w = activeWidget.Get()) w->SetAlpha(value ? 1.0f : 0.0f);
}

void Toggle::AddChangeCallback(Component& target, std::string method) {
    for (const Callback& c : callbacks)
        if (c.target.Get() == &target && c.method == method) return;
    callbacks.push_back({Handle<Component>(target), std::move(method)});
}

void Toggle::RemoveChangeCallback(const Component& target, const std::string& method) {
    std::erase_if(callbacks,
                  [&](const Callback& c) { return c.target.Get() == &target && c.method == method; });
}

void Toggle::OnClick() {
    // Only a tap is held back here; Set(false) from code can still leave a group with nothing on.
    if (value && group != 0 && !optionCanBeNone) return;
    Set(!value);
}

void Toggle::Set(bool state, bool notify) {
    if (state == value) return;
    value = state;
    if (state && group != 0) {
        // A copy, since listeners run by the nested Set may enable or disable toggles and so edit
        // the registry.
        const std::vector<Handle<Toggle>> others = Registry();
        for (const Handle<Toggle>& h : others)
            if (Toggle* t = h.Get(); t && t != this && t->group == group && t->value) t->Set(false, notify);
    }
    ShowState();
    if (!notify) return;
    const Handle<Toggle> previous = current;
    current = Handle<Toggle>(this);
    const Handle<Toggle> self(this);
    onChange.Invoke(state);
    const std::vector<Callback> calls = callbacks;
    for (const Callback& c : calls) {
        Component* target = c.target.Get();
        if (!target) continue;
        if (!Reflection::Invoke(*target, c.method))
            Log::Error("Toggle '" + (self ? Name() : std::string("?")) + "': " + target->ToString() +
                       " has no operation '" + c.method + "'");
    }
    // A listener may set another toggle and nest this code, so the outer toggle is put back rather
    // than null.
    current = previous;
}

}  // namespace ss
