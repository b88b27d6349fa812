#pragma once
// Helpers every component uses: the validation idiom for references a scene builder sets, leveled logging and
// delayed actions run as routines of the component.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "effects/LogLevel.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace ss {

class Effect;

class ComponentExtensions {
  public:
    static constexpr std::string_view CheckMessage = "'{0}' has invalid '{1}' value";

    /// Returns `condition`. When it is false, logs the check message with the component's text form and
    /// `variableName` filled in, at `level`. Never throws; the caller decides how to carry on.
    static bool Check(const Component& component, std::string_view variableName, bool condition,
                      LogLevel level);

    /// Plays `effect` at its own place (its parameterless Play) when it is set; nothing otherwise.
    static void PlayEffect(const Component& component, Effect* effect);
    /// Stops `effect` when it is set; nothing otherwise.
    static void StopEffect(const Component& component, Effect* effect);

    /// `Error` writes an error entry, `Warning` a warning entry, every other level an information entry.
    static void Log(std::string_view message, LogLevel level = LogLevel::Log);

    /// Runs `action` (when set) after `delay` seconds of scaled game time, in a routine owned by
    /// `component`: never inside this call, even for a delay of 0, and not at all when the component is
    /// destroyed or its node deactivated first.
    static void WaitAndDo(Component& component, float delay, std::function<void()> action);

    /// The same with an action that takes a collection. The action receives the very collection object
    /// passed here (shared, not copied), so changes made to it during the delay are seen.
    template <class T>
    static void WaitAndDo(Component& component, float delay,
                          std::function<void(const std::vector<T>&)> action,
                          std::shared_ptr<std::vector<T>> collection) {
        component.StartRoutine(Wait<T>(delay, std::move(action), std::move(collection)));
    }

    /// The routines behind WaitAndDo: wait `delay` seconds, then run the action when it is set.
    static Routine Wait(float delay, std::function<void()> action);
    template <class T>
    static Routine Wait(float delay, std::function<void(const std::vector<T>&)> action,
                        std::shared_ptr<std::vector<T>> collection) {
        co_await WaitForSeconds{delay};
        if (!action) co_return;
        if (collection) {
            action(*collection);
        } else {
            action(std::vector<T>{});
        }
    }
};

}  // namespace ss
