#pragma once
// Listener lists: add and remove handlers, raise null-safely. Raising walks a snapshot, so a handler may
// add or remove listeners (its own included) while the event is being raised.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"

namespace ss {

using ListenerId = std::uint64_t;

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    /// Adds a handler; the returned id removes it again.
    ListenerId Add(Handler handler) {
        auto l = std::make_shared<Listener>();
        l->id = ++nextId;
        l->fn = std::move(handler);
        listeners.push_back(std::move(l));
        return nextId;
    }

    /// Adds a member function of `target`. When `target` is an engine object, the registration holds it
    /// weakly and is skipped once the object is destroyed. Removable with Remove(target, method).
    template <class T>
    ListenerId Add(T* target, void (T::*method)(Args...)) {
        auto l = std::make_shared<Listener>();
        l->id = ++nextId;
        l->target = target;
        static_assert(sizeof(method) <= sizeof(l->methodKey));
        std::memcpy(l->methodKey.data(), &method, sizeof(method));
        if constexpr (std::is_base_of_v<Object, T>) l->weak = static_cast<Object*>(target)->Ref();
        l->fn = [target, method](Args... args) { (target->*method)(args...); };
        listeners.push_back(std::move(l));
        return nextId;
    }

    bool Remove(ListenerId id) {
        for (auto it = listeners.begin(); it != listeners.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                listeners.erase(it);
                return true;
            }
        }
        return false;
    }

    /// Removes one registration of target's method: the most recently added one.
    template <class T>
    bool Remove(T* target, void (T::*method)(Args...)) {
        std::array<unsigned char, kMethodKeySize> key{};
        std::memcpy(key.data(), &method, sizeof(method));
        for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
            if ((*it)->target == target && (*it)->methodKey == key) {
                (*it)->removed = true;
                listeners.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    /// Calls every handler registered when the call began and not removed since, in order of adding.
    void Invoke(Args... args) const {
        if (listeners.empty()) return;
        const auto snapshot = listeners;
        for (const auto& l : snapshot) {
            if (l->removed) continue;
            if (l->weak.index != 0 && Object::Resolve(l->weak) == nullptr) continue;
            l->fn(args...);
        }
    }

    bool HasListeners() const { return !listeners.empty(); }
    std::size_t Count() const { return listeners.size(); }
    void Clear() {
        for (auto& l : listeners) l->removed = true;
        listeners.clear();
    }

  private:
    static constexpr std::size_t kMethodKeySize = 32;
    struct Listener {
        ListenerId id = 0;
        const void* target = nullptr;
        std::array<unsigned char, kMethodKeySize> methodKey{};
        ObjectRef weak;
        Handler fn;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Listener>> listeners;
    ListenerId nextId = 0;
};

}  // namespace ss
