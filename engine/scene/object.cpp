/*
 * Gives each Object a numbered slot for its lifetime, so that a Ref can tell whether its target
 * still exists. The constructor registers and the destructor unregisters, and freed slots are
 * reused. The tables have no lock.
 */
#include "engine/scene/object.h"

namespace engine {

Object::Object() {
    ObjectRegistry::Register(this);
}
Object::~Object() {
    ObjectRegistry::Unregister(this);
}

std::vector<ObjectRegistry::Slot>& ObjectRegistry::Slots() {
    static std::vector<Slot> slots(1);  // slot 0 is never used: an empty Ref has slot 0
    return slots;
}

std::vector<std::uint32_t>& ObjectRegistry::FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}

Object* ObjectRegistry::Lookup(std::uint32_t slot, std::uint32_t generation) {
    auto& slots = Slots();
    if (slot == 0 || slot >= slots.size()) return nullptr;
    const Slot& s = slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

void ObjectRegistry::Register(Object* object) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    std::uint32_t slot;
    if (!free.empty()) {
        // The slot freed last is reused first, so GetInstanceID can repeat after an object dies.
        slot = free.back();
        free.pop_back();
    } else {
        slot = std::uint32_t(slots.size());
        slots.push_back({});
    }
    slots[slot].object = object;
    object->slot_ = slot;
    object->generation_ = slots[slot].generation;
}

void ObjectRegistry::Unregister(Object* object) {
    auto& slots = Slots();
    if (object->slot_ == 0 || object->slot_ >= slots.size()) return;
    Slot& s = slots[object->slot_];
    s.object = nullptr;
    // A Ref holding slot 5, generation 1 stops matching here, and the next object in slot 5 gets
    // generation 2.
    ++s.generation;
    FreeSlots().push_back(object->slot_);
}

}  // namespace engine
