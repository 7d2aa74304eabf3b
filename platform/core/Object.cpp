/*
 * Keeps the table that leads from a slot index to the live object there. Construction takes the
 * last freed slot or appends one and stamps it with a new generation; destruction empties the slot
 * and frees it for reuse. Resolve compares generations, so an old handle does not reach a slot's
 * next occupant.
 */
#include "platform/core/Object.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
};
struct Registry {
    std::vector<Slot> slots;
    std::vector<uint32_t> free;
    // Starts at 1 because 0 marks an empty slot and an unset Ref.
    uint32_t nextGeneration = 1;
};
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

Object::Object() {
    auto& r = registry();
    if (!r.free.empty()) {
        slot_ = r.free.back();
        r.free.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(r.slots.size());
        r.slots.emplace_back();
    }
    // A generation counter shared by all slots: a slot never reuses a value.
    generation_ = r.nextGeneration++;
    r.slots[slot_] = {this, generation_};
}

Object::Object(const Object&) : Object() {}

Object& Object::operator=(const Object&) { return *this; }

Object::~Object() {
    auto& r = registry();
    r.slots[slot_] = {};
    r.free.push_back(slot_);
}

Object* Object::Resolve(uint32_t slot, uint32_t generation) {
    auto& r = registry();
    if (slot >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

void FailEmptyRef(const char* what) {
    std::fprintf(stderr, "[error] dereferenced an empty Ref<%s>\n", what);
    std::abort();
}

}  // namespace engine
