/*
 * Checks the two ways a reward is passed on: the relay pays the receiver matching its _ID, and
 * RewaredAdsEvents listens to the manager's own reward hook.
 */
#include <gtest/gtest.h>

#include "ads/IdSetter.h"
#include "ads/RewaredAdsEvents.h"
#include "tests/ads/AdsFixture.h"

using namespace engine;
using ads_test::AdsFixture;

TEST_F(AdsFixture, AnIdWithoutAReceiverPaysNobody) {
    Start();
    auto& a = Receiver(0);
    auto& b = Receiver(3);
    // Covers an id far out of range, a negative one and 4, the one just past the highest receiver
    // here.
    for (int id : {7, -1, 4}) {
        relay->_ID = id;
        relay->OnEndRewardedAds();
    }
    EXPECT_EQ(a.paid + b.paid, 0);
    relay->_ID = 3;
    relay->OnEndRewardedAds();
    relay->OnEndRewardedAds();
    EXPECT_EQ(b.paid, 2) << "the id stays, so a second grant repeats the reward";
}

TEST_F(AdsFixture, IdSetterWritesTheRelaysId) {
    Start();
    auto& setter = world.Create("Setter").AddComponent<IdSetter>();
    setter.ID = 2;
    // Despite its name this call writes: it copies ID into the relay.
    setter.GetId();
    EXPECT_EQ(relay->_ID, 2);
}

TEST_F(AdsFixture, RewardEventsJoinTheHookOneSecondAfterEnableAndLeaveOnDisable) {
    Start();
    int raised = 0;
    auto& events = world.Create("Events").AddComponent<RewaredAdsEvents>();
    events.onRewardedAdsDisplayed = [&] { ++raised; };
    // Calls the manager's finish callback directly, so no advert has to be shown.
    auto finish = [&] { manager->OnOrvexAdsDidFinish("Rewarded_Android", AdsManager::ShowResult::Finished); };
    world.StepSeconds(0.5);
    finish();
    EXPECT_EQ(raised, 0);
    // Brings the total to 1.1 s, past the one-second delay.
    world.StepSeconds(0.6);
    finish();
    // A skipped advert does not raise the hook, so the count stays at 1.
    manager->OnOrvexAdsDidFinish("Rewarded_Android", AdsManager::ShowResult::Skipped);
    EXPECT_EQ(raised, 1);
    events.enabled = false;
    finish();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(manager->OnUserEarnedReward.count(), 0);

    // Disabled before its second: it never joins.
    events.enabled = true;
    world.StepSeconds(0.5);
    events.enabled = false;
    // Runs to 1.5 s after enabling. A join left pending by the disable would have shown up by now.
    world.StepSeconds(1);
    EXPECT_EQ(manager->OnUserEarnedReward.count(), 0);
}
