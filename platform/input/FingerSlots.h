// Small finger ids for the fingers a front end reports. Browsers and some
// desktop systems number touches with large or ever-growing ids, while a
// phone reuses small ones (the paint canvas keeps strokes for ids 0..19): a
// finger that goes down gets the lowest id not in use and keeps it until it
// lifts.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/input/Touch.h"

namespace engine {

class FingerSlots {
public:
    // The small id for this event's finger; a lift frees it after this event.
    // A move of a finger never seen going down takes a slot (a lost begin);
    // a lift of one never seen has none.
    std::optional<int> Map(int64_t rawId, TouchPhase phase);
    // Every finger lifted (the window lost focus).
    void Clear() { slots_.clear(); }

private:
    std::vector<std::optional<int64_t>> slots_;  // index: small id
};

}  // namespace engine
