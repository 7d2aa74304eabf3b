#include "platform/input/FingerSlots.h"

#include <gtest/gtest.h>

using namespace engine;

// Large browser ids become the small ids a phone reports, reused once lifted.
TEST(FingerSlots, LowestFreeIdPerFingerUntilItLifts) {
    FingerSlots slots;
    struct Step {
        int64_t raw;
        TouchPhase phase;
        std::optional<int> id;
    };
    const Step steps[] = {
        {907, TouchPhase::Began, 0},     {4000000000LL, TouchPhase::Began, 1},
        {907, TouchPhase::Moved, 0},     {907, TouchPhase::Ended, 0},
        {12, TouchPhase::Began, 0},      // the freed slot again
        {77, TouchPhase::Moved, 2},      // a lost begin takes a slot
        {4000000000LL, TouchPhase::Canceled, 1},
        {5, TouchPhase::Ended, std::nullopt},  // never seen: nothing to lift
        {6, TouchPhase::Began, 1},
    };
    for (const Step& s : steps) EXPECT_EQ(slots.Map(s.raw, s.phase), s.id) << s.raw << " " << ToString(s.phase);
    slots.Clear();
    EXPECT_EQ(slots.Map(77, TouchPhase::Began), 0);
}
