/*
 * Implements the shared component helpers: reference checks that log on failure, logging by level,
 * delayed actions and null-tolerant effect calls. Check builds its text only when the condition
 * fails and passes it to Log, while WaitAndDo hands the Wait coroutine to the component to run.
 */
#include "effects/ComponentExtensions.h"

#include <string>

#include "effects/Effect.h"
#include "platform/core/Log.h"

namespace ss {

namespace {

// Fills "{0}" and "{1}" in one pass, so a name that itself contains a placeholder stays as it is.
std::string FormatCheckMessage(std::string_view component, std::string_view variableName) {
    const std::string_view pattern = ComponentExtensions::CheckMessage;
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.substr(i, 3) == "{0}") {
            text += component;
            // Adding 2 here plus the loop's own increment skips the three placeholder characters.
            // With "Door" and "effects" the result is "'Door' has invalid 'effects' value".
            i += 2;
        } else if (pattern.substr(i, 3) == "{1}") {
            text += variableName;
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace

bool ComponentExtensions::Check(const Component& component, std::string_view variableName, bool condition,
                                LogLevel level) {
    if (!condition) Log(FormatCheckMessage(component.ToString(), variableName), level);
    return condition;
}

void ComponentExtensions::Log(std::string_view message, LogLevel level) {
    switch (level) {
        case LogLevel::Error:
            // The ss:: qualifier is needed because plain Log means this member function here.
            ss::Log::Error(message);
            break;
        case LogLevel::Warning:
            ss::Log::Warning(message);
            break;
        default:
            ss::Log::Info(message);
            break;
    }
}

void ComponentExtensions::WaitAndDo(Component& component, float delay, std::function<void()> action) {
    component.StartRoutine(Wait(delay, std::move(action)));
}

// Both parameters must stay by value: the coroutine frame keeps its own copies, while references
// could dangle after the wait.
Routine ComponentExtensions::Wait(float delay, std::function<void()> action) {
    co_await WaitForSeconds{delay};
    if (action) action();
}

void ComponentExtensions::PlayEffect(const Component& /*component*/, Effect* effect) {
    if (effect) effect->Play();
}

void ComponentExtensions::StopEffect(const Component& /*component*/, Effect* effect) {
    if (effect) effect->Stop();
}

}  // namespace ss
