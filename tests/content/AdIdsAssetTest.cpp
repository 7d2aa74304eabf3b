/*
 * Installs the ad identifiers into a fresh world, checks that they load as a text asset, then
 * compares the parsed switches and identifiers with literal values. The same world then gets an
 * ads manager object, and after one second of world time the test reads what the manager and its
 * AdMob child took over. A log capture spans the run, so an error logged at any stage fails the
 * test.
 */
#include <gtest/gtest.h>

#include "ads/AdMobScript.h"
#include "ads/AdsIDS.h"
#include "ads/AdsManager.h"
#include "content/scenes/shared/AdsManagerObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Resources.h"
#include "platform/device/TextAsset.h"
#include "platform/prefs/Prefs.h"
#include "tests/support/TempDir.h"

using namespace engine;

// The file built into the game is registered as text and reads cleanly into
// the identifiers and switches the game runs with.
TEST(AdIdsAsset, TheShippedFileReadsAsTheGamesIdentifiers) {
    testing_support::TempDir dir;
    // Declared ahead of the world, so lines logged while it is built and filled are checked at the
    // end too.
    LogCapture log;
    World world;
    world.Service<Prefs>().Configure(dir.path());
    content::InstallAdIds(world);
    ASSERT_NE(world.Service<Resources>().Load<TextAsset>(AdsIDS::databaseName), nullptr);

    auto ids = AdsIDS::Instance(world);
    ASSERT_NE(ids, nullptr);
    EXPECT_TRUE(ids->adsEnabled);
    EXPECT_TRUE(ids->TestAds);
    EXPECT_TRUE(ids->OpenApp);
    EXPECT_FALSE(ids->AdmobSingelInterstialRequest);
    EXPECT_EQ(ids->production.appId, "sim-app-pub-4417093826551230~7305512846");
    EXPECT_EQ(ids->production.bannerUnit, "sim-app-pub-4417093826551230/2960418357");
    EXPECT_EQ(ids->production.interstitialUnit, "sim-app-pub-4417093826551230/8813306427");
    EXPECT_EQ(ids->production.rewardedUnit, "sim-app-pub-4417093826551230/5190274638");
    EXPECT_EQ(ids->production.appOpenUnit, "sim-app-pub-4417093826551230/6648120935");
    EXPECT_EQ(ids->samples.appId, "sim-app-pub-0000000000000000~0000000000");
    EXPECT_EQ(ids->samples.bannerUnit, "sim-app-pub-0000000000000000/1000000001");
    EXPECT_EQ(ids->samples.interstitialUnit, "sim-app-pub-0000000000000000/1000000002");
    EXPECT_EQ(ids->samples.rewardedUnit, "sim-app-pub-0000000000000000/1000000003");
    EXPECT_EQ(ids->samples.appOpenUnit, "sim-app-pub-0000000000000000/1000000004");
    EXPECT_EQ(ids->orvexGameId, "5109382");

    GameObject& object = content::MakeAdsManagerObject(world, true);
    world.StepSeconds(1);
    EXPECT_TRUE(object.GetComponent<AdsManager>()->adsEnabled);
    // TestAds is true in the file, so the manager must hold the banner unit from samples, the one
    // ending in 1000000001, and not the production one.
    EXPECT_EQ(object.GetComponent<AdsManager>()->admobBannerID, ids->samples.bannerUnit);
    EXPECT_TRUE(object.transform().Find("AdMobScript")->gameObject().GetComponent<AdMobScript>()->testMode);
    for (const LogLine& line : log.lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}
