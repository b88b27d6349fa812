#pragma once
// Base of the settings controls: one typed value, reported through `OnChange` whenever the user changes
// it. The page owner sets captions and the starting value (`InitValue`) before the control's first
// frame; the control wires itself to its widgets then. Values written after that are stored but not
// shown by the widgets.

#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace ss {

/// The change listeners of a control: each receives the new value.
template <class T>
using SettingsDelegate = Event<T>;

/// What every settings control is, whatever its value: the untyped kinds (redirect, title, button)
/// derive from it directly.
class SettingsControl : public Component {
    SS_COMPONENT(SettingsControl)
};

template <class T>
class SettingsControlBase : public SettingsControl {
  public:
    SettingsDelegate<T> OnChange;

    const T& Value() const { return _value; }
    /// Stores the value and calls OnChange with it.
    void SetValue(T value) {
        _value = std::move(value);
        OnChange.Invoke(_value);
    }
    /// Stores the value without calling anybody: the starting value.
    void InitValue(T value) { _value = std::move(value); }

  protected:
    T _value{};
};

}  // namespace ss
