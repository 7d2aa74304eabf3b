/*
 * Loads a scene with a banner and then one without, using simulated ads, and checks that banner
 * and backdrop come with the first and go with the second. The ads object is made before either
 * scene and outlasts the switch, so its backdrop can still be read afterwards.
 */
#include "content/scenes/shared/SceneBanner.h"

#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "banner/BannerBgManager.h"
#include "content/scenes/shared/AdsManagerObject.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/sdk/ads/AdSimulator.h"
#include "platform/sdk/ads/PrimaryAdNetwork.h"
#include "tests/support/TempDir.h"

using namespace engine;

TEST(SceneBanner, AScenesBannerAndBackdropLastAsLongAsTheScene) {
    testing_support::TempDir dir;
    World world;
    world.Service<Prefs>().Configure(dir.path());
    world.Service<AdSimulator>().latency = 0.1;
    content::InstallAdIds(world);
    GameObject& ads = content::MakeAdsManagerObject(world, true);
    auto* backdrop = ads.GetComponent<BannerBgManager>();
    world.AddScene("WithBanner",
                   [](World& w) { w.Create("Banner").AddComponent<SceneBanner>().position = AdPosition::Top; });
    world.AddScene("Plain", [](World& w) { w.Create("Nothing"); });
    world.LoadSceneNow("WithBanner");
    // Half a second outlasts the 0.1 second ad latency, so the banner has arrived.
    world.StepSeconds(0.5);
    // Held by reference, so the check after the switch sees the count fall from 1 to 0.
    const auto& record = world.Service<AdSimulator>().record(AdNetworkId::Primary);
    EXPECT_EQ(record.bannersAlive, 1);
    EXPECT_EQ(AdsManager::Instance->smallBanneradPosition, AdPosition::Top);
    EXPECT_GT(backdrop->bannerSize().x, 0);
    world.LoadScene("Plain");
    world.Step();
    EXPECT_EQ(record.bannersAlive, 0);
    EXPECT_EQ(backdrop->bannerSize().x, 0);
}
