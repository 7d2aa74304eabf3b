/*
 * Checks what the manager does when it starts: whether adverts are on, which networks are
 * initialised, what is preloaded and which unit ids are used. The outcome depends on the id asset
 * in Resources and on the stored remove-ads preference, so both are put in place before the
 * manager is created. Tests that try several assets build a fresh World for each, and the others
 * use the fixture's. Results are read mostly from the simulator's record of each network, which
 * lists initialisations, loads, shows and banners.
 */
#include <gtest/gtest.h>

#include "flow/keys/PrefKeys.h"
#include "platform/device/TextAsset.h"
#include "platform/sdk/ads/PrimaryAdNetwork.h"
#include "tests/ads/AdsFixture.h"

using namespace engine;
using ads_test::AdsFixture;
using ads_test::MakeAdIds;

namespace {

bool AllUnitsAre(const AdNetworkRecord& r, const std::string& prefix) {
    // Searching backwards from position 0 can match only at the very start of the unit, so a
    // prefix found further along does not count.
    for (auto& l : r.loads)
        if (l.unit.rfind(prefix, 0) != 0) return false;
    // A record without loads fails, since otherwise the check would pass without having looked at
    // a single unit.
    return !r.loads.empty();
}

}  // namespace

TEST_F(AdsFixture, WithoutTheAssetOrWithOneOfAnotherTypeAdvertsStayOff) {
    for (bool wrongType : {false, true}) {
        World w;
        w.Service<Prefs>().Configure(dir.path());
        // The asset has the right name but the plain base type, so a lookup by name alone would
        // find it. In the other round nothing is registered at all.
        if (wrongType) w.Service<Resources>().Add(AdsIDS::databaseName, std::make_shared<Asset>());
        auto& m = w.Create("AdsManager").AddComponent<AdsManager>();
        w.StepSeconds(1);
        const auto& sim = w.Service<AdSimulator>();
        EXPECT_FALSE(m.adsEnabled);
        EXPECT_TRUE(sim.record(AdNetworkId::Primary).initialisations.empty());
        EXPECT_TRUE(sim.record(AdNetworkId::Secondary).initialisations.empty());
        EXPECT_TRUE(sim.record(AdNetworkId::Primary).loads.empty());
        // Requests made while adverts are off must come to nothing: no show and no banner on the
        // primary network.
        m.ShowRewardedAds();
        m.ShowInterstialAds();
        m.TopBannerAdmob();
        w.StepSeconds(1);
        EXPECT_TRUE(sim.record(AdNetworkId::Primary).shows.empty());
        EXPECT_EQ(sim.record(AdNetworkId::Primary).bannersCreated, 0);
        EXPECT_EQ(AdsIDS::Instance(w), nullptr);
    }
}

TEST_F(AdsFixture, StartUpInitialisesBothNetworksAndPreloads) {
    Start();
    EXPECT_TRUE(manager->adsEnabled);
    EXPECT_EQ(AdsManager::Instance.get(), manager);
    EXPECT_TRUE(manager->gameObject().keptAcrossLoads());
    EXPECT_EQ(primary().initialisations.size(), 1u);
    // The manager and the secondary script each initialise the secondary network.
    ASSERT_EQ(secondary().initialisations.size(), 2u);
    // The string joins the game id and the mode. Index 0 is the first initialisation in order.
    EXPECT_EQ(secondary().initialisations[0], "1234567 test");
    EXPECT_EQ(primary().LoadsOf(AdFormat::Interstitial), 2) << "the interstitial and the static interstitial";
    // Rewarded and app-open adverts are not preloaded from the primary network. The full-screen
    // tests rely on this for their first press and first focus gains.
    EXPECT_EQ(primary().LoadsOf(AdFormat::Rewarded), 0);
    EXPECT_EQ(primary().LoadsOf(AdFormat::AppOpen), 0);
    EXPECT_EQ(primary().bannersCreated, 0);
    // A lower bound, so the test does not depend on how many times the placement is requested
    // during start-up.
    EXPECT_GE(secondary().LoadsOf(AdFormat::Interstitial, "Interstitial_Android"), 1);
    EXPECT_GE(secondary().LoadsOf(AdFormat::Rewarded, "Rewarded_Android"), 1);
    EXPECT_TRUE(manager->interstitial && manager->interstitial->CanShowAd());
    EXPECT_TRUE(manager->staticinterstitial && manager->staticinterstitial->CanShowAd());
    EXPECT_TRUE(log.Contains("OrvexInterstial() OnInitializationComplete event received"));
}

TEST_F(AdsFixture, TestAdsUseTheSampleUnitsAndOnlyFlipTheSecondaryTestFlag) {
    struct Case {
        bool testAds;
        const char* prefix;
        const char* secondaryInit;
    };
    // The unit prefix changes with the flag, while the secondary network keeps its game id and
    // changes its mode word.
    for (const Case& c : {Case{true, "sim-pub-0/", "1234567 test"}, Case{false, "sim-pub-1/", "1234567 production"}}) {
        SCOPED_TRACE(c.testAds);
        World w;
        w.Service<Prefs>().Configure(dir.path());
        w.Service<AdSimulator>().latency = 0.3;
        w.Service<Resources>().Add(AdsIDS::databaseName, MakeAdIds(c.testAds));
        auto& m = w.Create("AdsManager").AddComponent<AdsManager>();
        w.StepSeconds(1);
        // These calls ask for more than start-up preloads, so that the prefix check covers the
        // units of banners and rewarded adverts too.
        m.TopBannerAdmob();
        m.TopAdeptiveBanner();
        m.Show_Big_Banner();
        m.ShowRewardedAds();
        m.LoadAd();
        w.StepSeconds(1);
        const auto& sim = w.Service<AdSimulator>();
        EXPECT_TRUE(AllUnitsAre(sim.record(AdNetworkId::Primary), c.prefix));
        // One load for each of the three banner calls above.
        EXPECT_EQ(sim.record(AdNetworkId::Primary).LoadsOf(AdFormat::Banner), 3);
        EXPECT_EQ(sim.record(AdNetworkId::Secondary).initialisations.front(), c.secondaryInit);
        EXPECT_EQ(m.OrvexAdsID, "1234567");
        // Three banner kinds share one unit, and so do the two interstitials.
        EXPECT_EQ(m.admobBannerID, m.admobBigBannerID);
        EXPECT_EQ(m.admobBannerID, m.admobAdeptiveBannerID);
        EXPECT_EQ(m.admobIntertestialID, m.admobStaticIntertestialID);
    }
}

TEST_F(AdsFixture, AdsEnabledOffInTheAssetStillRunsAdverts) {
    auto ids = MakeAdIds(true);
    // Adverts are on because an asset of the right type was found. This field in it does not
    // switch them off.
    ids->adsEnabled = false;
    Start(ids);
    EXPECT_TRUE(manager->adsEnabled);
    EXPECT_EQ(primary().initialisations.size(), 1u);
}

TEST_F(AdsFixture, RemovedAdvertsStillInitialiseButStopBannerRequestsInterstitialsAndAppOpen) {
    // Stored before Start so that the manager finds it when it starts.
    world.Service<Prefs>().SetInt(keys::REMOVE_ADS, 1);
    Start();
    EXPECT_TRUE(manager->isAdsRemove);
    EXPECT_EQ(primary().initialisations.size(), 1u);
    // The preloads are the same two as without the flag. Removal acts later, when an interstitial
    // is asked for.
    EXPECT_EQ(primary().LoadsOf(AdFormat::Interstitial), 2);

    // This route checks the flag and creates nothing, whereas TopBannerAdmob below creates a
    // banner all the same.
    manager->RequestBanner(AdSize::Banner(), AdPosition::Top);
    EXPECT_EQ(primary().bannersCreated, 0);
    manager->TopBannerAdmob();
    EXPECT_EQ(primary().bannersCreated, 1) << "the standard banner does not consult the flag";

    manager->ShowInterstialAds();
    // Armed by hand, so that the missing app-open load is due to the removal flag and not to an
    // unarmed focus sequence.
    manager->resmueAppOpen = true;
    manager->ShowAppOpen();
    Settle();
    EXPECT_EQ(primary().ShowsOf(AdFormat::Interstitial), 0);
    EXPECT_EQ(primary().LoadsOf(AdFormat::AppOpen), 0);
    EXPECT_FALSE(log.Contains("App Open Show Call"));

    manager->ShowRewardedAds();  // unchanged: the first one falls back to the secondary network
    Settle();
    EXPECT_EQ(secondary().ShowsOf(AdFormat::Rewarded), 1);
}

TEST_F(AdsFixture, RemoveAdsStoresTheFlagAndTakesTheBannersAndBackdropsAway) {
    Start();
    manager->TopBannerAdmob();
    manager->Show_Big_Banner();
    Settle();
    // Both banners must be alive first, otherwise the zero after RemoveAds would prove nothing.
    EXPECT_EQ(primary().bannersAlive, 2);
    manager->RemoveAds();
    EXPECT_EQ(world.Service<Prefs>().GetInt(keys::REMOVE_ADS), 1);
    EXPECT_TRUE(manager->isAdsRemove);
    EXPECT_EQ(primary().bannersAlive, 0) << "destroying a destroyed view twice is harmless";
    // A width of zero means that no backdrop is left behind the removed banner.
    EXPECT_EQ(backdrop->bannerSize().x, 0);
    EXPECT_EQ(backdrop->nativeSize().x, 0);
}
