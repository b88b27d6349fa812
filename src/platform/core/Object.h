#pragma once
// Base of every engine object that others may reference weakly, and the registry behind the handles.

#include <cstdint>
#include <vector>

namespace ss {

/// Identity of a live object: slot index plus generation. A reference to an object that has been
/// destroyed finds another generation in the slot and reads empty.
struct ObjectRef {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    constexpr bool operator==(const ObjectRef&) const = default;
};

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectRef Ref() const { return ref; }
    /// The live object behind `ref`, or nullptr once it has been destroyed.
    static Object* Resolve(ObjectRef ref);

  private:
    ObjectRef ref;
};

}  // namespace ss
