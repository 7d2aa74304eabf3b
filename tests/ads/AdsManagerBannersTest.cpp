/*
 * Exercises banners on both networks: how many views exist after repeated calls, what a failed
 * load or missing connection does, and how the trigger component creates and removes its banner.
 * Most checks read the simulator's counters of banners alive, created and loaded, while the
 * backdrop's sizes show whether it was adjusted. The trigger tests build their object inactive and
 * then activate it, because activation is what requests the banner.
 */
#include <gtest/gtest.h>

#include "ads/AdmobBigBannerAd.h"
#include "flow/keys/PrefKeys.h"
#include "platform/sdk/ads/PrimaryAdNetwork.h"
#include "tests/ads/AdsFixture.h"

using namespace engine;
using ads_test::AdsFixture;

TEST_F(AdsFixture, TopBannerTwiceDestroysTheFirstViewBeforeTheSecond) {
    Start();
    manager->TopBannerAdmob();
    // Holds on to the first view, since the next call puts a new one in manager->bannerView.
    auto first = manager->bannerView;
    manager->TopBannerAdmob();
    EXPECT_TRUE(first->destroyed());
    EXPECT_FALSE(manager->bannerView->destroyed());
    EXPECT_EQ(primary().bannersAlive, 1);
    // The loaded message and a height above zero are checked only once the simulated answer has
    // had time to arrive.
    Settle();
    EXPECT_TRUE(log.Contains("AdmobBanner() HandleAdLoaded event received"));
    EXPECT_GT(manager->bannerView->GetHeightInPixels(), 0);
}

TEST_F(AdsFixture, TwoBigBannersLiveAndDestroyingTakesOnlyTheSecond) {
    Start();
    manager->Show_Big_Banner();
    manager->Show_Big_Banner();
    EXPECT_EQ(primary().bannersAlive, 2);
    // Both calls act on the newer view, so the count drops from 2 to 1 and the first banner
    // remains.
    manager->DestorybIGBanner();
    manager->DestorybIGBanner();  // the same view again: harmless
    EXPECT_EQ(primary().bannersAlive, 1);
}

TEST_F(AdsFixture, BannerLoadFailuresAreLoggedAndNotRetried) {
    sim().SetAnswer(AdNetworkId::Primary, AdFormat::Banner, AdAnswer::NoFill);
    Start();
    manager->TopBannerAdmob();
    Settle();
    manager->TopAdeptiveBanner();
    Settle();
    EXPECT_TRUE(log.Contains("AdmobBanner() HandleFailedToReceiveAd event received with message: "));
    EXPECT_TRUE(log.Contains("AdaptiveBanner() HandleFailedToReceiveAd event received with message: "));
    // One load for each of the two requests; a retry after either failure would raise the count.
    EXPECT_EQ(primary().LoadsOf(AdFormat::Banner), 2);
}

TEST_F(AdsFixture, UnreachableNetworkStillAsksForBannersButSizesNoBackdrop) {
    Start();
    // Changed after Start, so start-up runs normally and only the banner requests meet the lost
    // connection.
    app().SetInternetReachability(NetworkReachability::NotReachable);
    manager->TopBannerAdmob();
    manager->Show_Big_Banner();
    EXPECT_EQ(primary().bannersCreated, 2);
    EXPECT_EQ(backdrop->bannerSize().x, 0);
    EXPECT_EQ(backdrop->nativeSize().x, 0);
}

TEST_F(AdsFixture, SecondaryBannerShowsAtTheTopAndHidesWithoutGoing) {
    Start();
    manager->TopBannerOrvex();
    Settle();
    auto& network = SecondaryAds(world);
    EXPECT_TRUE(network.bannerLoaded());
    EXPECT_EQ(secondary().ShowsOf(AdFormat::Banner, "Banner_Android"), 1);
    manager->DestroyBannerOrvex();
    // Hiding keeps the banner loaded and counted as alive, unlike destroying a view on the primary
    // network.
    EXPECT_TRUE(network.bannerLoaded());
    EXPECT_EQ(secondary().bannersAlive, 1);
}

class BigBannerTriggerTest : public AdsFixture {
protected:
    AdmobBigBannerAd& Trigger(AdmobBigBannerAd::adsize style, AdPosition at) {
        GameObject& o = world.Create("BigBanner");
        // Inactive until the test has its style and position set, because activation already uses
        // both.
        o.SetActive(false);
        auto& t = o.AddComponent<AdmobBigBannerAd>();
        t.bannerstyle = style;
        t.adPosition = at;
        return t;
    }
};

TEST_F(BigBannerTriggerTest, ItsBannerUsesTheUnitOfItsStyleAndGoesWhenDisabled) {
    Start();
    // Tell the units apart so the request shows which one it took.
    manager->admobBannerID = "standard-unit";
    manager->admobBigBannerID = "big-unit";
    struct Case {
        AdmobBigBannerAd::adsize style;
        const char* unit;
    };
    // Each pass starts and ends with no banner alive, so the count of 1 in the middle belongs to
    // the trigger under test.
    for (const Case& c : {Case{AdmobBigBannerAd::adsize::banner, "standard-unit"},
                          Case{AdmobBigBannerAd::adsize::smartbanner, "big-unit"},
                          Case{AdmobBigBannerAd::adsize::bigbanner, "big-unit"}}) {
        auto& t = Trigger(c.style, AdPosition::BottomRight);
        t.gameObject().SetActive(true);
        ASSERT_TRUE(manager->bigbannerview);
        EXPECT_EQ(manager->bigbannerview->unitId(), c.unit);
        EXPECT_EQ(manager->bigBanneradPosition, AdPosition::BottomRight);
        EXPECT_EQ(primary().bannersAlive, 1);
        t.gameObject().SetActive(false);
        EXPECT_EQ(primary().bannersAlive, 0) << "disabling the trigger takes its banner away";
    }
    EXPECT_TRUE(log.Contains("ADmob Banenr Position  =BottomRight"));
}

TEST_F(BigBannerTriggerTest, AdsUnlockStopsTheTriggerWithoutTouchingThePosition) {
    // Stored before Start so that the unlock is already in force when the manager and the trigger
    // wake.
    world.Service<Prefs>().SetInt(keys::ADSUNLOCK, 2);
    Start();
    // Differs from the trigger's Top, so an overwritten position would be noticed.
    manager->bigBanneradPosition = AdPosition::Center;
    auto& t = Trigger(AdmobBigBannerAd::adsize::bigbanner, AdPosition::Top);
    t.gameObject().SetActive(true);
    // Covers the direct call as well as activation; neither may create a banner.
    t.BigBanner();
    EXPECT_EQ(primary().bannersCreated, 0);
    EXPECT_EQ(manager->bigBanneradPosition, AdPosition::Center);
}

TEST_F(BigBannerTriggerTest, BigBannerAlsoSizesTheBigBackdrop) {
    Start();
    auto& t = Trigger(AdmobBigBannerAd::adsize::bigbanner, AdPosition::Top);
    t.gameObject().SetActive(true);
    // Activation alone leaves the big backdrop unsized; only the explicit BigBanner call gives it
    // a width.
    EXPECT_EQ(backdrop->nativeSize().x, 0);
    t.BigBanner();
    EXPECT_GT(backdrop->nativeSize().x, 0);
    EXPECT_TRUE(log.Contains("AdmobBigBannerAd Script 300x250"));
}
