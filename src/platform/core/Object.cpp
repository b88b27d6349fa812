/*
 * Keeps the slot table behind weak references: a new object reuses a freed slot before the table
 * grows, and destruction raises the generation, so references to successive occupants differ.
 */
#include "platform/core/Object.h"

namespace ss {

Object::Object() {
    if (slots.empty()) slots.emplace_back();  // slot 0, never used
    std::uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = this;
    ref = {index, slots[index].generation};
}

Object::~Object() {
    Slot& slot = slots[ref.index];
    slot.object = nullptr;
    ++slot.generation;
    freeSlots.push_back(ref.index);
}

}  // namespace ss
