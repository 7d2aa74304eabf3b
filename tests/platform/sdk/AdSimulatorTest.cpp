/*
 * Exercises simulated adverts through two network interfaces, one answering through callbacks
 * given with each call and one through listener objects, and checks what callers hear and on which
 * frame. A World holds the simulator, both networks, the overlays and the renderer, so a setting
 * written through sim() governs the requests made after it. Requests are only queued; stepping the
 * world delivers their answers, which is why most checks sit on either side of a Step. Full-screen
 * adverts go from load to show to an end by click, skip or finish, while banners are read back
 * from the framebuffer.
 */
#include "platform/sdk/ads/AdSimulator.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdk/ads/AdScreen.h"
#include "platform/sdk/ads/PrimaryAdNetwork.h"
#include "platform/sdk/ads/SecondaryAdNetwork.h"
#include "platform/sdk/overlay/SdkOverlays.h"

using namespace engine;

namespace {

// One object fills all three listener roles and writes every callback into a single list, so the
// order of events across the interfaces can be compared at once. The free-text error messages are
// dropped; only the error kinds are kept.
struct Listener : SecondaryInitializationListener, SecondaryLoadListener, SecondaryShowListener {
    std::vector<std::string> heard;
    void OnInitializationComplete() override { heard.push_back("init"); }
    void OnInitializationFailed(const std::string& kind, const std::string&) override {
        heard.push_back("init " + kind);
    }
    void OnAdLoaded(const std::string& p) override { heard.push_back("loaded " + p); }
    void OnAdFailedToLoad(const std::string& p, const std::string& kind, const std::string&) override {
        heard.push_back("load failed " + p + " " + kind);
    }
    void OnShowFailure(const std::string& p, const std::string& kind, const std::string&) override {
        heard.push_back("show failed " + p + " " + kind);
    }
    void OnShowStart(const std::string& p) override { heard.push_back("start " + p); }
    void OnShowClick(const std::string& p) override { heard.push_back("click " + p); }
    void OnShowComplete(const std::string& p, ShowCompletionState s) override {
        heard.push_back("complete " + p + " " + ToString(s));
    }
};

class AdSimulatorTest : public ::testing::Test {
protected:
    AdSimulator& sim() { return world.Service<AdSimulator>(); }
    // GoogleTest builds a new fixture for each test, so settings, load counts and the time of the
    // last showing do not carry over.
    World world;
};

}  // namespace

TEST_F(AdSimulatorTest, AnswersComeOnALaterFrameAfterTheLatency) {
    sim().latency = 0.5;
    int answered = 0;
    std::optional<AdError> error;
    PrimaryAds(world).Load(AdFormat::Interstitial, "unit",
                           [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> e) {
                               ++answered;
                               error = e;
                               EXPECT_TRUE(ad);
                           });
    EXPECT_EQ(answered, 0) << "never inside the call";
    // At 60 frames a second the 0.5 s latency is 30 frames: 29 steps fall just short of it and the
    // 2 after that bring the total to 31, just past it.
    world.Step(29);
    EXPECT_EQ(answered, 0);
    world.Step(2);
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(error);

    sim().latency = 0;
    PrimaryAds(world).Initialize([&] { ++answered; });
    // Still the 1 from the load above, so Initialize did not call back before returning.
    EXPECT_EQ(answered, 1);
    world.Step();
    EXPECT_EQ(answered, 2) << "a zero latency still waits for the next frame";
}

TEST_F(AdSimulatorTest, AnswersPerNetworkAndFormatAndOfflineMeansUnreachable) {
    sim().latency = 0;
    sim().SetAnswer(AdNetworkId::Primary, AdFormat::Rewarded, AdAnswer::NoFill);
    std::vector<std::string> results;
    auto load = [&](AdFormat f) {
        PrimaryAds(world).Load(f, "u", [&](std::shared_ptr<FullScreenAd>, std::optional<AdError> e) {
            results.push_back(e ? e->message : "ad");
        });
    };
    load(AdFormat::Rewarded);
    load(AdFormat::Interstitial);
    // The connection goes after two loads were requested but before any was answered. The second
    // still yields an advert, so a load's outcome is settled when it is requested, not when it is
    // delivered.
    world.Service<Application>().SetInternetReachability(NetworkReachability::NotReachable);
    load(AdFormat::Interstitial);
    world.Step();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0], "No fill.");
    EXPECT_EQ(results[1], "ad");
    EXPECT_EQ(results[2], "Network error: the network is not reachable.");
    // Describe lists the configured answers, so being offline does not alter it.
    EXPECT_EQ(sim().Describe(), "primary banner=fill interstitial=fill rewarded=nofill appopen=fill, secondary fill");
    // One interstitial load was filled and one failed offline; both count as loads.
    EXPECT_EQ(sim().record(AdNetworkId::Primary).LoadsOf(AdFormat::Interstitial), 2);
}

TEST_F(AdSimulatorTest, RewardedAdvertRecordsItsImpressionAtOpenAndEarnsAtTheEnd) {
    sim().latency = 0;
    sim().rewardSeconds = 1;
    std::shared_ptr<FullScreenAd> ad;
    PrimaryAds(world).Load(AdFormat::Rewarded, "r",
                           [&](std::shared_ptr<FullScreenAd> a, std::optional<AdError>) { ad = a; });
    world.Step();
    ASSERT_TRUE(ad && ad->CanShowAd());
    std::vector<std::string> events;
    ad->OnAdFullScreenContentOpened = [&] { events.push_back("opened"); };
    ad->OnAdImpressionRecorded = [&] { events.push_back("impression"); };
    ad->OnAdFullScreenContentClosed = [&] { events.push_back("closed"); };
    ad->OnAdClicked = [&] { events.push_back("clicked"); };
    ad->Show([&](const AdReward& r) { events.push_back("earned " + r.type); });
    // Show uses the advert up within the call, before any frame has run.
    EXPECT_FALSE(ad->CanShowAd());
    world.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression"}));
    ASSERT_NE(sim().showing(), nullptr);
    EXPECT_TRUE(sim().showing()->closable()) << "rewarded adverts can be closed early";

    // The player clicks Learn more on the screen itself.
    const Screen& s = world.screen();
    Rect more = AdScreen::LearnMoreBox(s.width, s.height);
    // The click goes through the overlays at a point 5 pixels inside the button's corner, so the
    // advert screen's own hit testing is covered as well as the event it raises.
    world.Service<SdkOverlays>().Click({more.x + 5, more.y + 5});
    // 60 frames make up the one second set in rewardSeconds, so this single run covers both the
    // click and the reward, in that order.
    world.Step(60);
    EXPECT_EQ(events.size(), 4u);
    EXPECT_EQ(events[2], "clicked");
    // rfind from position 0 can only match at the start, so this is a prefix test that leaves the
    // reward's type open.
    EXPECT_EQ(events[3].rfind("earned", 0), 0u);
    Rect close = AdScreen::CloseBox(s.width, s.height);
    world.Service<SdkOverlays>().Click({close.x + 5, close.y + 5});
    world.Step();
    EXPECT_EQ(events.back(), "closed");
    EXPECT_EQ(sim().showing(), nullptr);

    // Showing it again is a failure, not a second showing.
    std::string failed;
    ad->OnAdFullScreenContentFailed = [&](const AdError& e) { failed = e.message; };
    ad->Show();
    world.Step();
    EXPECT_FALSE(failed.empty());
}

TEST_F(AdSimulatorTest, SecondaryPlacementsNeedInitialisingAndLoadingAndTellSkipsApart) {
    sim().latency = 0;
    Listener l;
    auto& net = SecondaryAds(world);
    net.Show("Rewarded_Android", &l);
    world.Step();
    net.Initialize("1234567", true, &l);
    // No frame runs between Initialize and Load, yet the load succeeds: both are answered in the
    // next step, with the initialisation heard first.
    net.Load("Rewarded_Android", &l);
    world.Step();
    EXPECT_TRUE(net.isInitialized());
    EXPECT_TRUE(net.IsReady("Rewarded_Android"));
    net.Show("Rewarded_Android", &l);
    world.Step();
    sim().showing()->Skip();
    world.Step();
    net.Show("Rewarded_Android", &l);  // used up by the showing
    world.Step();
    // Comparing the whole list also proves that nothing else was heard, such as a click or a
    // second start.
    EXPECT_EQ(l.heard, (std::vector<std::string>{"show failed Rewarded_Android NOT_INITIALIZED", "init",
                                                 "loaded Rewarded_Android", "start Rewarded_Android",
                                                 "complete Rewarded_Android SKIPPED",
                                                 "show failed Rewarded_Android NOT_READY"}));
}

TEST_F(AdSimulatorTest, AListenerGoneBeforeTheAnswerIsNotCalled) {
    sim().latency = 0;
    auto l = std::make_unique<Listener>();
    SecondaryAds(world).Initialize("1234567", false, l.get());
    // The listener dies between the request and its answer. Initialisation must still complete,
    // although nobody is left to tell.
    l.reset();
    world.Step();  // must not touch the deleted listener (ASan would say so)
    EXPECT_TRUE(SecondaryAds(world).isInitialized());
}

TEST_F(AdSimulatorTest, BannersAreLabelledStripsAtTheirPositionInsideTheSafeArea) {
    world.screen().safeArea = {0, 100, 1080, 1720};
    sim().latency = 0;
    auto view = PrimaryAds(world).CreateBannerView("b", AdSize::Banner(), AdPosition::Bottom);
    view->LoadAd();
    world.Step(2);
    const Framebuffer& fb = world.Service<RenderSystem>().framebuffer();
    float h = view->GetHeightInPixels();
    EXPECT_EQ(h, AdSize::Banner().PixelHeight(440));
    // The safe area starts at y = 100, so y = 110 lies 10 pixels inside the strip. The second
    // reading, at 100 + h + 10, lies 10 pixels above its top edge and must differ.
    Color32 strip = fb.ReadPixel(200, 100 + 10);
    EXPECT_GT(strip.r, 200) << "the strip sits just above the bottom inset";
    EXPECT_NE(fb.ReadPixel(200, 100 + int(h) + 10), strip);
    view->Destroy();
    // Destroying twice must be harmless: the count of living banners ends at 0, not -1.
    view->Destroy();
    EXPECT_EQ(sim().record(AdNetworkId::Primary).bannersAlive, 0);
    // The framebuffer keeps the old strip until another frame is drawn.
    world.Step();
    EXPECT_NE(fb.ReadPixel(200, 110), strip);
}

TEST_F(AdSimulatorTest, CyclingGoesFillNoFillFailAndSaysSo) {
    EXPECT_EQ(sim().CycleAnswers(), "Ad networks: nofill");
    EXPECT_EQ(sim().CycleAnswers(), "Ad networks: fail");
    EXPECT_EQ(sim().notice(), "Ad networks: fail");
    EXPECT_EQ(sim().CycleAnswers(), "Ad networks: fill");
    // Three calls make a full round, and the secondary network's rewarded answer is back at fill
    // with the rest.
    EXPECT_EQ(sim().answer(AdNetworkId::Secondary, AdFormat::Rewarded), AdAnswer::Fill);
}

TEST_F(AdSimulatorTest, TheFrequencyCapRefusesFullScreenShowsButNeverRewardedOnesAndSpendsNothing) {
    sim().latency = 0;
    sim().closableAfter = 0;
    ASSERT_EQ(sim().fullScreenCapSeconds, 60) << "the networks' default";
    std::vector<std::shared_ptr<FullScreenAd>> ads;
    // The adverts are stored in the order they are answered, which the test relies on: 0 and 1 are
    // interstitials, 2 is the rewarded one.
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Interstitial, AdFormat::Rewarded})
        PrimaryAds(world).Load(f, "u",
                               [&](std::shared_ptr<FullScreenAd> a, std::optional<AdError>) { ads.push_back(a); });
    Listener l;
    auto& secondary = SecondaryAds(world);
    secondary.Initialize("1234567", true, &l);
    secondary.Load("Interstitial_Android", &l);
    world.Step();
    ASSERT_EQ(ads.size(), 3u);
    auto close = [&] {
        ASSERT_NE(sim().showing(), nullptr);
        sim().showing()->Finish();
        world.Step();
    };

    ads[0]->Show();
    world.Step();
    close();
    world.StepSeconds(30);
    std::string refused;
    ads[1]->OnAdFullScreenContentFailed = [&](const AdError& e) { refused = e.message; };
    ads[1]->Show();
    // The secondary network has shown nothing itself, yet it is refused as well: the cap counts
    // the primary network's showing 30 seconds earlier, so it is shared by both.
    secondary.Show("Interstitial_Android", &l);
    world.Step(2);
    EXPECT_EQ(sim().showing(), nullptr);
    EXPECT_NE(refused.find("Frequency cap"), std::string::npos) << refused;
    EXPECT_EQ(l.heard.back(), "show failed Interstitial_Android SHOW_FAILED");
    EXPECT_TRUE(ads[1]->CanShowAd()) << "a refused advert is still loaded";
    EXPECT_TRUE(secondary.IsReady("Interstitial_Android"));

    ads[2]->Show();  // the player asked for this one
    world.Step();
    close();

    // 30 + 31 seconds take the clock past the 60 second cap counted from the first interstitial.
    // The rewarded advert ran in between, and had it restarted the cap only about 31 seconds would
    // have passed and this show would be refused.
    world.StepSeconds(31);
    ads[1]->Show();
    world.Step();
    EXPECT_NE(sim().showing(), nullptr) << "past the cap the kept advert shows";
}
