/*
 * Checks the percentile arithmetic on times fed in by hand, and that the timer counts world steps
 * once it is a service.
 */
#include <gtest/gtest.h>

#include "app/FrameTimes.h"
#include "platform/core/World.h"

namespace {

TEST(FrameTimes, PercentilesAreNearestRank) {
    engine::World world;
    app::FrameTimes times(world);
    EXPECT_EQ(times.Percentile(0.5), 0);  // nothing timed yet
    // 1..100 ms in a scrambled order.
    for (int i = 0; i < 100; ++i) times.Record((i * 37) % 100 + 1);
    struct Case {
        double p, ms;
    };
    // With 100 samples the rank is p times 100, so 0.99 picks the 99th value. Ranks outside the
    // range are clamped: 0 gives the first and 2.0 the last.
    for (Case c : {Case{0.0, 1}, Case{0.5, 50}, Case{0.99, 99}, Case{1.0, 100}, Case{2.0, 100}})
        EXPECT_EQ(times.Percentile(c.p), c.ms) << "p = " << c.p;
    EXPECT_EQ(times.Summary(), "frame times over 100 frames: median 50.00 ms, 99th percentile 99.00 ms");
}

TEST(FrameTimes, TimesEveryFrameOfTheWorld) {
    engine::World world;
    auto& times = world.Service<app::FrameTimes>();
    for (int i = 0; i < 5; ++i) world.Step();
    EXPECT_EQ(times.count(), 5u);
    EXPECT_GE(times.Percentile(0), 0);
}

}  // namespace
