/*
 * Looks up each raw finger id in a list of slots whose index is the small id, refilling the lowest
 * empty slot before the list grows.
 */
#include "platform/input/FingerSlots.h"

namespace engine {

std::optional<int> FingerSlots::Map(int64_t rawId, TouchPhase phase) {
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i] != rawId) continue;
        // Emptied, not erased, so the other fingers keep their indexes.
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) slots_[i].reset();
        return static_cast<int>(i);
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) return std::nullopt;
    size_t free = 0;
    while (free < slots_.size() && slots_[free]) ++free;
    if (free == slots_.size()) slots_.emplace_back();
    slots_[free] = rawId;
    return static_cast<int>(free);
}

}  // namespace engine
