/*
 * Loads a rewarded advert in the simulator, shows it, and lets the bot act after each world step
 * until the close callback fires.
 */
#include "content/autoplay/AutoplayAdverts.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/sdk/ads/AdScreen.h"
#include "platform/sdk/ads/AdSimulator.h"
#include "platform/sdk/ads/PrimaryAdNetwork.h"

using namespace engine;

TEST(AutoplayAdverts, TheBotWatchesARewardedAdvertToItsEndAndTapsClose) {
    World world;
    auto& sim = world.Service<AdSimulator>();
    // With no latency, the single Step below is enough to deliver the loaded advert.
    sim.latency = 0;
    std::shared_ptr<FullScreenAd> ad;
    PrimaryAds(world).Load(AdFormat::Rewarded, "r", [&](std::shared_ptr<FullScreenAd> a, auto) { ad = a; });
    world.Step();
    ASSERT_TRUE(ad);
    bool earned = false, closed = false;
    ad->OnAdFullScreenContentClosed = [&] { closed = true; };
    ad->Show([&](const AdReward&) { earned = true; });
    content::autoplay::AutoplayAdverts bot(world);
    // Capped at 600 frames, so an advert that never closes fails the checks instead of hanging.
    for (int i = 0; i < 60 * 10 && !closed; ++i) {
        world.Step();
        bot.AfterFrame();
    }
    EXPECT_TRUE(earned);
    EXPECT_TRUE(closed);
    EXPECT_EQ(bot.closed(), 1);
    EXPECT_EQ(sim.showing(), nullptr);
}
