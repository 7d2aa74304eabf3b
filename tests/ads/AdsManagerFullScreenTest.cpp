/*
 * Puts the manager's full-screen adverts on screen against two simulated networks, and checks
 * which network shows, who is paid and what gets loaded afterwards. A typical test calls Start,
 * makes a request and steps the world until showing() returns an advert, then ends that advert
 * with Finish, Skip or PressClose and steps again so that its callbacks can take effect. Settle
 * stands between consecutive requests, because a second press made at once counts as a double tap.
 * Payments are counted by receivers, which the relay picks by its _ID at the moment the reward
 * arrives.
 */
#include <gtest/gtest.h>

#include "platform/sdk/ads/PrimaryAdNetwork.h"
#include "tests/ads/AdsFixture.h"

using namespace engine;
using ads_test::AdsFixture;
using ads_test::CountingReceiver;

TEST_F(AdsFixture, TheFirstRewardedRequestFallsBackToTheSecondaryPlacement) {
    Start();
    auto& coins = Receiver(0);
    // Selects receiver 0 for the coming reward. The relay keeps this id, so the second advert
    // further down pays the same receiver.
    relay->_ID = 0;
    manager->ShowRewardedAds();
    EXPECT_TRUE(log.Contains("reward Admob Ad clicked"));
    EXPECT_TRUE(log.Contains("Is Reward Ad Loaded : True"));
    // Start-up loads no rewarded advert from the primary network, so this press asks for the first
    // one. It is not ready in time, which is why the secondary placement shows now and the primary
    // one shows on the next press.
    EXPECT_EQ(primary().LoadsOf(AdFormat::Rewarded), 1);
    world.StepSeconds(0.2);
    EXPECT_TRUE(log.Contains("Orvex ShowRewardedAds() Show Reward Ad Call"));
    ASSERT_NE(showing(), nullptr);
    EXPECT_EQ(showing()->desc().network, "Secondary network");
    EXPECT_FALSE(app().isFocused()) << "the advert takes the focus";
    showing()->Finish();
    world.Step();
    EXPECT_EQ(coins.paid, 1);
    EXPECT_TRUE(log.Contains("OrvexInterstial() OnOrvexAdsShowComplete event received"));
    EXPECT_TRUE(app().isFocused());

    // The primary advert that call asked for is the one the next call shows.
    Settle();
    manager->ShowRewardedAds();
    world.StepSeconds(0.2);
    ASSERT_NE(showing(), nullptr);
    EXPECT_EQ(showing()->desc().network, "Primary network");
    EXPECT_EQ(coins.paid, 2) << "the primary advert pays at its impression";
    // The total went from 1 to 2 as soon as the primary advert was up, so skipping it must neither
    // take the payment back nor add a third.
    showing()->Skip();
    world.Step();
    EXPECT_EQ(coins.paid, 2);
    EXPECT_TRUE(log.Contains("AdmobRewardAd() HandleRewardedAdClosed event received"));
}

TEST_F(AdsFixture, TheRewardGoesToTheReceiverOfTheIdWrittenLast) {
    Start();
    // All four receivers exist, so a reward sent to the wrong one would appear in the sum checked
    // at the end instead of being dropped unnoticed.
    CountingReceiver* r[4] = {&Receiver(0), &Receiver(1), &Receiver(2), &Receiver(3)};
    relay->_ID = 1;
    // Replaces the 1 before any reward arrives. Ids are not queued, so receiver 3 is paid and
    // receiver 1 gets nothing.
    relay->_ID = 3;
    manager->ShowRewardedAds();
    world.StepSeconds(0.2);
    ASSERT_NE(showing(), nullptr);
    showing()->Finish();
    world.Step();
    EXPECT_EQ(r[3]->paid, 1);
    EXPECT_EQ(r[0]->paid + r[1]->paid + r[2]->paid, 0);
}

TEST_F(AdsFixture, ASecondaryRewardedAdvertClosedEarlyPaysNothingAndIsNotReloaded) {
    Start();
    auto& coins = Receiver(0);
    // The start-up preload is already in this count, so it serves as a baseline: any increase
    // would be a reload caused by showing or closing the advert.
    int loadsBefore = secondary().LoadsOf(AdFormat::Rewarded);
    manager->ShowRewardedAds();
    world.StepSeconds(0.2);
    ASSERT_NE(showing(), nullptr);
    EXPECT_TRUE(showing()->PressClose()) << "a rewarded advert can be closed early";
    world.Step();
    EXPECT_EQ(coins.paid, 0);
    // Gives a delayed reload time to happen. Without this wait the count below could match just
    // because it was read too early.
    Settle();
    EXPECT_EQ(secondary().LoadsOf(AdFormat::Rewarded), loadsBefore);
}

TEST_F(AdsFixture, ADoubleTapShowsOneAdvertAndASingleTapIsUnchanged) {
    Start();
    manager->ShowRewardedAds();
    // No world time passes between the two calls, as with two taps in one frame. The second must
    // be dropped whole: it may neither queue another show nor ask the primary network for another
    // advert.
    manager->ShowRewardedAds();
    world.StepSeconds(0.3);
    EXPECT_EQ(secondary().ShowsOf(AdFormat::Rewarded), 1);
    EXPECT_EQ(primary().LoadsOf(AdFormat::Rewarded), 1);
    // Counts shows of every format on the secondary network, so an advert of another kind opened
    // by the second tap would be caught too.
    EXPECT_EQ(sim().record(AdNetworkId::Secondary).shows.size(), 1u);
    showing()->Finish();
    world.Step();
    // A later press is a press of its own.
    Settle();
    manager->ShowRewardedAds();
    world.StepSeconds(0.2);
    EXPECT_NE(showing(), nullptr);
}

TEST_F(AdsFixture, UnreachableRewardedRequestWritesTwoLinesAndNothingElse) {
    Start();
    // The connection goes after Start, when the secondary placement is already loaded. The request
    // is therefore refused for lack of a connection and not for lack of an advert.
    app().SetInternetReachability(NetworkReachability::NotReachable);
    // Drops the start-up lines so that the exact count of two covers this one request.
    log.Clear();
    size_t loads = primary().loads.size();
    manager->ShowRewardedAds();
    Settle();
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(primary().loads.size(), loads);
    EXPECT_EQ(showing(), nullptr);
    // Being offline overrides the loaded secondary placement, which would otherwise make this
    // true.
    EXPECT_FALSE(manager->RewardedAdAvailable());
}

TEST_F(AdsFixture, NoFillAndFailLeaveTheGameRunningAndTellScreensNothingCanShow) {
    for (AdAnswer answer : {AdAnswer::NoFill, AdAnswer::Fail}) {
        SCOPED_TRACE(ToString(answer));
        // Builds its own world for each answer, because the answer has to be set before the
        // manager starts and asks for its preloads.
        World w;
        w.Service<Prefs>().Configure(dir.path());
        auto& s = w.Service<AdSimulator>();
        s.latency = 0.3;
        s.SetAnswer(answer);
        w.Service<Resources>().Add(AdsIDS::databaseName, ads_test::MakeAdIds(true));
        auto& o = w.Create("AdsManager");
        auto& m = o.AddComponent<AdsManager>();
        o.AddComponent<RewardManager>();
        w.Create("AdMobScript", &o.transform()).AddComponent<AdMobScript>();
        // Longer than the 0.3 s latency, so the failed answers to the preloads have come back
        // before availability is read.
        w.StepSeconds(1);
        EXPECT_FALSE(m.RewardedAdAvailable());
        // Repeats both kinds of request with a second between rounds, so that failures arriving
        // from one round are already in place when the next begins.
        for (int i = 0; i < 4; ++i) {
            m.ShowRewardedAds();
            m.ShowInterstialAds();
            w.StepSeconds(1);
            EXPECT_EQ(s.showing(), nullptr);
        }
        EXPECT_TRUE(w.Service<Application>().isFocused());
        // After showing failed, a fresh advert loads and rewarded adverts come back.
        s.SetAnswer(AdAnswer::Fill);
        // The first press gives the networks a chance to load under the new answer, and the second
        // that follows covers the 0.3 s latency. The next press is the one that must end with an
        // advert on screen.
        m.ShowRewardedAds();
        w.StepSeconds(1);
        m.ShowRewardedAds();
        w.StepSeconds(0.2);
        EXPECT_NE(s.showing(), nullptr);
    }
}

TEST_F(AdsFixture, AvailabilityFollowsWhatEitherNetworkCouldShow) {
    Start();
    EXPECT_TRUE(manager->RewardedAdAvailable()) << "the secondary placement is loaded";
    sim().SetAnswer(AdNetworkId::Secondary, AdAnswer::Fail);
    // Turns false without a world step in between, so availability reflects what could show now
    // and is not a value remembered from the load. The primary network has not been asked for a
    // rewarded advert yet and cannot fill in.
    EXPECT_FALSE(manager->RewardedAdAvailable());
    manager->ShowRewardedAds();  // asks the primary network for one
    Settle();
    // The secondary network still fails here, so the advert just loaded from the primary one is
    // enough on its own.
    EXPECT_TRUE(manager->RewardedAdAvailable());
}

TEST_F(AdsFixture, AClickOnAPrimaryRewardedAdvertSetsItsReadinessAgain) {
    Start();
    // This first round is needed because start-up loads no primary rewarded advert. The press
    // requests one while the secondary advert is showing.
    manager->ShowRewardedAds();
    world.StepSeconds(0.2);
    showing()->Finish();
    world.Step();
    Settle();
    // Cleared by hand, so that a true value after the click must have been set again later than
    // this line.
    manager->Isloadrewarded = false;
    manager->ShowAdmobRewardAds();
    world.Step();
    ASSERT_NE(showing(), nullptr);
    showing()->PressLearnMore();
    EXPECT_TRUE(manager->Isloadrewarded);
    EXPECT_TRUE(log.Contains("AdmobRewardAd() HandleRewardedAdLoaded event received"));
}

TEST_F(AdsFixture, ARewardAfterItsScreenIsGoneIsDroppedWithoutHarm) {
    Start();
    auto& coins = Receiver(1);
    relay->_ID = 1;
    manager->ShowRewardedAds();
    world.StepSeconds(0.2);
    ASSERT_NE(showing(), nullptr);
    // The receiver goes while the advert is still up, as when a screen closes behind it. The step
    // lets the destruction complete before the reward arrives.
    coins.gameObject().Destroy();
    world.Step();
    showing()->Finish();
    world.Step();
    EXPECT_TRUE(log.Contains("Reward 1 has no receiver in this scene; dropped"));

    // And with no relay at all.
    Settle();
    // The relay itself goes this time, so the reward has no id to look up. The relay pointer must
    // not be used after this line.
    engine::Destroy(*relay);
    world.Step();
    manager->ShowRewardedAds();
    world.StepSeconds(0.2);
    ASSERT_NE(showing(), nullptr);
    showing()->Finish();
    world.Step();
    EXPECT_TRUE(log.Contains("A reward arrived with no reward relay awake; dropped"));
}

TEST_F(AdsFixture, InterstitialShowsThePrimaryAdvertAndReloadsAfterItsClose) {
    Start();
    // Armed by hand so that the false value checked after the show is a visible change.
    manager->resmueAppOpen = true;
    manager->ShowInterstialAds();
    world.StepSeconds(0.2);
    ASSERT_NE(showing(), nullptr);
    EXPECT_FALSE(manager->resmueAppOpen) << "opening an interstitial disarms the app-open advert";
    EXPECT_FALSE(showing()->PressClose()) << "no close button in its first seconds";
    world.StepSeconds(sim().closableAfter);
    EXPECT_TRUE(showing()->PressClose());
    world.Step();
    EXPECT_TRUE(log.Contains("AdmobInterstial() HandleAdClosed event received"));
    // The focus gain on the way back only re-arms.
    EXPECT_TRUE(manager->resmueAppOpen);
    // Closing returns the focus while the flag is false, so that gain sets the flag and stops
    // there. Had the flag still been true, the gain would have gone on to load an app-open advert.
    EXPECT_EQ(primary().LoadsOf(AdFormat::AppOpen), 0);
    Settle();
    // Two interstitial loads at start-up, one of them for the static interstitial, plus one after
    // the close make 3.
    EXPECT_EQ(primary().LoadsOf(AdFormat::Interstitial), 3);
}

TEST_F(AdsFixture, SingleInterstitialRequestLeavesLaterShowsToTheSecondaryNetwork) {
    auto ids = ads_test::MakeAdIds(true);
    // Has to be set in the asset before Start hands it to the manager.
    ids->AdmobSingelInterstialRequest = true;
    Start(ids);
    manager->ShowInterstialAds();
    world.StepSeconds(0.2);
    showing()->Finish();
    world.Step();
    Settle();
    manager->ShowInterstialAds();
    world.StepSeconds(0.2);
    ASSERT_NE(showing(), nullptr);
    EXPECT_EQ(showing()->desc().network, "Secondary network");
    // A count of 1 also shows that the first request did not use this placement, so the switch to
    // the secondary network came with the second request.
    EXPECT_EQ(secondary().ShowsOf(AdFormat::Interstitial, "Interstitial_Android"), 1);
}

TEST_F(AdsFixture, TheStaticInterstitialLoadedAtStartShowsAndItsHandlersWork) {
    Start();
    manager->resmueAppOpen = true;
    manager->ShowInterstialStaticAds();
    // A single step is enough, as the static interstitial was loaded at start-up.
    world.Step();
    ASSERT_NE(showing(), nullptr);
    EXPECT_TRUE(log.Contains("Admob MainAdmob() Static Interstitial is Available and Showing"));
    EXPECT_FALSE(manager->resmueAppOpen);
    showing()->Finish();
    world.Step();
    EXPECT_TRUE(log.Contains("AdmobStaticInterstial() HandleAdClosed event received"));
    Settle();
    EXPECT_TRUE(manager->staticinterstitial->CanShowAd()) << "its close loaded the next one";
}

TEST_F(AdsFixture, AppOpenArmsThenLoadsThenShowsAcrossFocusGains) {
    Start();
    EXPECT_FALSE(manager->resmueAppOpen);
    // Each false and true pair is one trip to the background and back. The three trips in this
    // test arm, load and show in turn.
    app().SetFocus(false);
    app().SetFocus(true);
    EXPECT_TRUE(manager->resmueAppOpen) << "first gain arms";
    EXPECT_EQ(primary().LoadsOf(AdFormat::AppOpen), 0);
    app().SetFocus(false);
    app().SetFocus(true);
    EXPECT_EQ(primary().LoadsOf(AdFormat::AppOpen), 1) << "second gain loads, shows nothing";
    world.Step();
    EXPECT_EQ(showing(), nullptr);
    // Loaded long ago is still fine.
    world.StepSeconds(30);
    // The manager holds the loaded advert until the next focus gain. Time alone does not show it.
    ASSERT_TRUE(manager->ad);
    app().SetFocus(false);
    app().SetFocus(true);
    world.StepSeconds(0.2);
    ASSERT_NE(showing(), nullptr);
    EXPECT_EQ(showing()->desc().format, AdFormat::AppOpen);
    EXPECT_TRUE(manager->isShowingAd);
    world.StepSeconds(sim().closableAfter);
    showing()->PressClose();
    world.Step();
    EXPECT_TRUE(log.Contains("App Open Closed ad"));
    EXPECT_FALSE(manager->isShowingAd);
    EXPECT_TRUE(manager->resmueAppOpen) << "showing an app-open advert leaves the flag set";
    // The close reloads, and so does the focus gain on the way back.
    EXPECT_EQ(primary().LoadsOf(AdFormat::AppOpen), 3);
}

TEST_F(AdsFixture, AppOpenNeverShowsWhileOfflineOrAfterAnotherAdvert) {
    Start();
    app().SetInternetReachability(NetworkReachability::NotReachable);
    app().SetFocus(false);
    app().SetFocus(true);
    // An offline focus gain does not even arm the flag, so coming back online later starts the
    // sequence from its first step.
    EXPECT_FALSE(manager->resmueAppOpen);
    EXPECT_FALSE(log.Contains("Application is in focus"));
    app().SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    manager->resmueAppOpen = true;
    manager->ShowRewardedAds();
    world.StepSeconds(0.2);
    showing()->Finish();
    world.Step();
    EXPECT_TRUE(manager->resmueAppOpen) << "re-armed, not shown";
    // The flag was true before the rewarded advert, yet the focus gain after it loads nothing. The
    // show must therefore have cleared the flag, and the gain merely set it again.
    EXPECT_EQ(primary().LoadsOf(AdFormat::AppOpen), 0);
}
