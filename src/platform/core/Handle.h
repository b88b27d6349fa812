#pragma once
// Weak reference to an engine object: reads empty once the object is destroyed.

#include <type_traits>

#include "platform/core/Object.h"

namespace ss {

template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) {
        if (object) ref = static_cast<const Object*>(object)->Ref();
    }
    Handle(T& object) : ref(static_cast<const Object&>(object).Ref()) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Handle(const Handle<U>& other) : ref(other.Ref()) {}

    /// The object, or nullptr once it has been destroyed.
    T* Get() const { return static_cast<T*>(Object::Resolve(ref)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return ref == o.ref; }
    ObjectRef Ref() const { return ref; }
    void Reset() { ref = {}; }

  private:
    ObjectRef ref;
};

}  // namespace ss
