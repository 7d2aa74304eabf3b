// SDK answers come on a later frame, after their latency, on the frame's
// input step; an answer posted by an answer waits for the next frame.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/World.h"
#include "platform/sdk/SdkCallbacks.h"

using namespace engine;

TEST(SdkCallbacksTest, AnswersArriveOnALaterFrameAfterTheirLatency) {
    World world;
    auto& queue = world.Service<SdkCallbacks>();
    std::vector<std::pair<char, uint64_t>> ran;
    auto note = [&](char what) { return [&, what] { ran.push_back({what, world.time().frameCount}); }; };

    world.Step();  // frame 1
    queue.Post(note('a'));
    queue.Post([&, note] {
        note('b')();
        queue.Post(note('c'));
    });
    queue.Post(note('d'), 0.1);
    EXPECT_TRUE(ran.empty());
    world.Step(10);
    ASSERT_EQ(ran.size(), 4u);
    EXPECT_EQ(ran[0], std::make_pair('a', uint64_t{2}));
    EXPECT_EQ(ran[1], std::make_pair('b', uint64_t{2}));
    EXPECT_EQ(ran[2], std::make_pair('c', uint64_t{3}));
    // 0.1 s at 60 Hz from frame 2.
    EXPECT_EQ(ran[3], std::make_pair('d', uint64_t{8}));
    EXPECT_EQ(queue.pending(), 0u);
}
