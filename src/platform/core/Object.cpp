#include "platform/core/Object.h"

namespace ss {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so a default ObjectRef reads empty
    std::vector<std::uint32_t> freeSlots;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Object::Object() {
    Registry& r = TheRegistry();
    std::uint32_t index;
    if (!r.freeSlots.empty()) {
        index = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(r.slots.size());
        r.slots.push_back(Slot{});
    }
    r.slots[index].object = this;
    ref = {index, r.slots[index].generation};
}

Object::~Object() {
    Registry& r = TheRegistry();
    Slot& slot = r.slots[ref.index];
    slot.object = nullptr;
    ++slot.generation;
    r.freeSlots.push_back(ref.index);
}

Object* Object::Resolve(ObjectRef ref) {
    const Registry& r = TheRegistry();
    if (ref.index == 0 || ref.index >= r.slots.size()) return nullptr;
    const Slot& slot = r.slots[ref.index];
    return slot.generation == ref.generation ? slot.object : nullptr;
}

}  // namespace ss
