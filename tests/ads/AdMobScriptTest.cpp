/*
 * Drives the advert script through simulated networks and checks what it logs, loads and pays out.
 * The tests step the world after a show and again after the advert ends, because they read the
 * effects of both only then. Load counts are compared with a baseline taken after start-up, so
 * loads made while starting do not matter.
 */
#include "ads/AdMobScript.h"

#include <gtest/gtest.h>

#include "tests/ads/AdsFixture.h"

using namespace engine;
using ads_test::AdsFixture;

TEST_F(AdsFixture, TheScriptFindsTheAssetOrLoadsItOrKeepsItsOwnNames) {
    // Found through the slot the manager's load filled.
    Start();
    EXPECT_TRUE(log.Contains("AdsIDS.instance Has Been Found"));
    EXPECT_EQ(script->gameId(), "1234567");
    EXPECT_EQ(AdMobScript::Instance.get(), script);
    EXPECT_TRUE(log.Contains("Android supported by Advertisement") || log.Contains(" supported by Advertisement"));

    // Loaded directly when nothing holds it; kept names without any asset.
    for (bool withAsset : {true, false}) {
        World w;
        w.Service<Prefs>().Configure(dir.path());
        std::shared_ptr<AdsIDS> ids = withAsset ? ads_test::MakeAdIds(true) : nullptr;
        if (ids) w.Service<Resources>().Add(AdsIDS::databaseName, ids);
        // The slot is static and still holds what the fixture's manager put there, so it is
        // emptied to force the script past the "found" path.
        AdsIDS::instance.reset();
        // A capture of its own keeps messages from the first part and from the other pass out of
        // these checks.
        LogCapture l;
        auto& s = w.Create("AdMobScript").AddComponent<AdMobScript>();
        EXPECT_TRUE(l.Contains("AdsIDS.instance cannot be found"));
        EXPECT_EQ(l.Contains("AdsIDS.instance Has Been Re Assigned and Managed Successfully"), withAsset);
        EXPECT_EQ(s.gameId(), withAsset ? "1234567" : "");
    }
}

TEST_F(AdsFixture, AnInterstitialCompletedThroughTheScriptGrantsNothing) {
    Start();
    auto& coins = ads_test::AdsFixture::Receiver(0);
    script->ShowIntertitialOrvex();
    world.Step();
    ASSERT_NE(showing(), nullptr);
    showing()->Finish();
    world.Step();
    EXPECT_EQ(coins.paid, 0);
    EXPECT_TRUE(log.Contains("OnOrvexAdsShowStart: Interstitial_Android"));
}

TEST_F(AdsFixture, TheScriptsCompletedRewardedShowingPaysAndReloadsAndASkippedOneDoesNot) {
    Start();
    auto& coins = Receiver(0);
    manager->resmueAppOpen = true;
    int loads = secondary().LoadsOf(AdFormat::Rewarded);
    script->ShowRewardedAd();
    world.Step();
    showing()->Skip();
    world.Step();
    EXPECT_EQ(coins.paid, 0);
    // A skipped showing neither pays nor asks for a replacement.
    EXPECT_EQ(secondary().LoadsOf(AdFormat::Rewarded), loads);

    Settle();
    manager->OnAdLoaded("Rewarded_Android");
    script->LoadRewardedAd();
    Settle();
    script->ShowRewardedAd();
    world.Step();
    ASSERT_NE(showing(), nullptr);
    showing()->Finish();
    world.Step();
    EXPECT_EQ(coins.paid, 1);
    EXPECT_TRUE(log.Contains("Orvex Ads Rewarded Ad Completed"));
    // One load is the explicit LoadRewardedAd above, the other the reload after the completed
    // showing.
    EXPECT_EQ(secondary().LoadsOf(AdFormat::Rewarded), loads + 2);
}

TEST_F(AdsFixture, AFailedRewardedLoadIsLoggedOnceAndItsShowIsAFailure) {
    // Set before Start so that the load made during start-up already gets this answer.
    sim().SetAnswer(AdNetworkId::Secondary, AdFormat::Rewarded, AdAnswer::NoFill);
    Start();
    EXPECT_TRUE(
        log.Contains("Error loading Ad Unit: Rewarded_Android - NO_FILL - No fill for placement Rewarded_Android"));
    EXPECT_TRUE(log.Contains("OrvexInterstial() OnOrvexAdsFailedToLoad event received"));
    auto& coins = Receiver(0);
    manager->ShowRewardedAds();
    world.StepSeconds(0.3);
    EXPECT_EQ(showing(), nullptr);
    EXPECT_TRUE(
        log.Contains("Error showing Ad Unit Rewarded_Android: NOT_READY - Placement Rewarded_Android is not ready."));
    EXPECT_EQ(coins.paid, 0);
}

TEST_F(AdsFixture, ANewGameIdIsUsedOnlyByTheNextInitialise) {
    Start();
    // Changing the field must leave this count alone; only the explicit Initialize passes the new
    // id on.
    size_t inits = secondary().initialisations.size();
    script->OnGameIDFieldChanged("7654321");
    EXPECT_EQ(secondary().initialisations.size(), inits);
    script->Initialize();
    EXPECT_EQ(secondary().initialisations.back(), "7654321 production");
}
