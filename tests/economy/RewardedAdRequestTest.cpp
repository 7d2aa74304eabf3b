// A screen's request for a rewarded advert, through the simulated networks:
// after they run dry and recover, reward buttons work again without a restart.
#include <gtest/gtest.h>

#include "economy/RewardedAdRequest.h"
#include "tests/ads/AdsFixture.h"

using namespace engine;
using ads_test::AdsFixture;
using rewarded::Answer;

TEST_F(AdsFixture, RewardButtonsComeBackAfterTheNetworksRunDryAndRecover) {
    Start();
    auto& coins = Receiver(0);
    auto watch = [&] {
        const Answer answer = rewarded::Ask(world, 0, nullptr);
        world.StepSeconds(0.2);
        if (showing()) {
            showing()->Finish();
            world.Step();
        }
        return answer;
    };
    ASSERT_EQ(watch(), Answer::Asked);  // the secondary placement
    Settle();
    ASSERT_EQ(watch(), Answer::Asked);  // the primary advert the first call loaded
    ASSERT_EQ(coins.paid, 2);

    // The networks run dry: what was loaded is watched, then nothing is left.
    sim().SetAnswer(AdAnswer::NoFill);
    int presses = 0;
    for (; presses < 5 && watch() == Answer::Asked; ++presses) Settle();
    ASSERT_LT(presses, 5);
    Settle();
    EXPECT_EQ(watch(), Answer::NoAdvert);
    Settle();
    const size_t shows = primary().shows.size();
    const int paid = coins.paid;

    sim().SetAnswer(AdAnswer::Fill);
    // The press that finds none still has a load started; the next one shows.
    const int loads = primary().LoadsOf(AdFormat::Rewarded);
    EXPECT_EQ(watch(), Answer::NoAdvert);
    EXPECT_EQ(primary().LoadsOf(AdFormat::Rewarded), loads + 1);
    EXPECT_EQ(primary().shows.size(), shows) << "nothing shown by the press that found none";
    Settle();
    EXPECT_EQ(watch(), Answer::Asked);
    EXPECT_EQ(coins.paid, paid + 1);
}

TEST_F(AdsFixture, PressesThatFindNoAdvertStartOneLoadAtATime) {
    Start();
    sim().SetAnswer(AdAnswer::NoFill);
    Settle();
    manager->ShowRewardedAds();  // spends the secondary placement's fall-back
    Settle();
    if (showing()) {
        showing()->Finish();
        world.Step();
    }
    Settle();
    const int loads = primary().LoadsOf(AdFormat::Rewarded);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rewarded::Ask(world, 0, nullptr), Answer::NoAdvert);
    EXPECT_EQ(primary().LoadsOf(AdFormat::Rewarded), loads + 1);
    Settle();
    EXPECT_EQ(rewarded::Ask(world, 0, nullptr), Answer::NoAdvert);
    EXPECT_EQ(primary().LoadsOf(AdFormat::Rewarded), loads + 2) << "the failed load is over; a new one may start";
}
