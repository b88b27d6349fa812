#pragma once
// Null-safe event raising: every event of the game is raised through here.

#include <functional>
#include <utility>

#include "platform/core/Event.h"

namespace ss {

class EventSender {
  public:
    /// Invokes the listeners with the arguments when there are any; otherwise does nothing.
    template <class... Args, class... P>
    static void SendEvent(const Event<Args...>& action, P&&... args) {
        if (action.HasListeners()) action.Invoke(std::forward<P>(args)...);
    }
    /// The same for an event that may not exist.
    template <class... Args, class... P>
    static void SendEvent(const Event<Args...>* action, P&&... args) {
        if (action) SendEvent(*action, std::forward<P>(args)...);
    }
    /// The same for a single callback, which may be empty.
    template <class... Args, class... P>
    static void SendEvent(const std::function<void(Args...)>& action, P&&... args) {
        if (action) action(std::forward<P>(args)...);
    }
};

}  // namespace ss
