#pragma once
// Base of every engine object that others may reference weakly, and the registry behind the handles.

#include <cstdint>
#include <vector>

#include "platform/core/ConstantArray.h"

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
    /// The live object behind `ref`, or nullptr once it has been destroyed. Inline: every handle's read
    /// comes here, thousands of times a frame.
    static Object* Resolve(ObjectRef ref) {
        if (ref.index == 0 || ref.index >= slots.size()) return nullptr;
        const Slot& slot = slots[ref.index];
        return slot.generation == ref.generation ? slot.object : nullptr;
    }

  private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    // The registry behind the handles. Constant-initialised, so objects made during static
    // initialisation find it ready; slot 0 is never handed out, so a default ObjectRef reads empty.
#if defined(__cpp_lib_constexpr_vector)
    template <typename T>
    using SlotList = std::vector<T>;
#else
    template <typename T>
    using SlotList = ConstantArray<T>;
#endif
    static constinit inline SlotList<Slot> slots;
    static constinit inline SlotList<std::uint32_t> freeSlots;

    ObjectRef ref;
};

}  // namespace ss
