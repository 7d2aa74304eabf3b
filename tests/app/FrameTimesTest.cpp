/*
 * Checks the frame statistics in two ways: with recorded values whose percentiles can be worked
 * out by hand, and with real frames stepped through a world, whose times vary from run to run. For
 * real frames the tests therefore check counts and text, not durations.
 */
#include <gtest/gtest.h>

#include "app/FrameTimes.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace {

TEST(FrameTimes, PercentilesAreNearestRank) {
    engine::World world;
    // Since 37 and 100 share no factor, the formula below yields each value from 1 to 100 exactly
    // once.
    app::FrameTimes times(world);
    EXPECT_EQ(times.Percentile(0.5), 0);  // nothing timed yet
    // 1..100 ms in a scrambled order.
    for (int i = 0; i < 100; ++i) times.Record((i * 37) % 100 + 1);
    // With 100 values, p = 0.5 picks the 50th smallest, 50 ms. p = 0 still gives the first value,
    // and p = 2 is held to the last.
    struct Case {
        double p, ms;
    };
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

TEST(FrameTimes, TheSlowestFramesSayWhereTheyWere) {
    engine::World world;
    auto& times = world.Service<app::FrameTimes>();
    // Switched on before the first Step, so that all three frames can carry their context.
    times.KeepContext();
    world.Step();
    engine::Log::Info("before the second frame");
    world.Step();
    world.Step();
    const auto lines = times.Slowest(10);
    ASSERT_EQ(lines.size(), 3u);  // no more than were timed
    for (const std::string& line : lines) EXPECT_EQ(line.rfind("frame ", 0), 0u) << line;
    // The first frame ran before any line; the later two after the one line.
    int after = 0;
    // The lines' order depends on measured times, so matches are counted instead of looked up by
    // position.
    for (const std::string& line : lines) after += line.find("after \"before the second frame\"") != std::string::npos;
    EXPECT_EQ(after, 2);
}

}  // namespace
