/*
 * Runs "ads" text commands through Automation and checks the JSON answers against the AdSimulator
 * service of the same World. The first half sets outcomes and latency and tries bad input. The
 * second half loads and shows an interstitial through PrimaryAds, then inspects and ends it by
 * command. Settings persist between commands, so their order matters.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/Automation.h"
#include "platform/core/World.h"
#include "platform/sdk/ads/AdScreen.h"
#include "platform/sdk/ads/AdSimulator.h"
#include "platform/sdk/ads/PrimaryAdNetwork.h"

using namespace engine;

TEST(AdsCommand, SetsAnswersReadsTheRecordAndDrivesTheShowingAdvert) {
    World world;
    Automation automation(world, {});
    auto& sim = world.Service<AdSimulator>();
    EXPECT_EQ(automation.Execute("ads nofill secondary"), R"({"ok":true,"value":"primary fill, secondary nofill"})");
    EXPECT_EQ(
        automation.Execute("ads fail primary rewarded"),
        R"({"ok":true,"value":"primary banner=fill interstitial=fill rewarded=fail appopen=fill, secondary nofill"})");
    EXPECT_EQ(automation.Execute("ads fill"), R"({"ok":true,"value":"fill"})");
    // The load below gets a single Step before its result is asserted, so latency is set to zero
    // first.
    EXPECT_EQ(automation.Execute("ads latency 0"), R"({"ok":true,"value":0})");
    EXPECT_EQ(automation.Execute("ads showing"), R"({"ok":true,"value":null})");
    EXPECT_EQ(automation.Execute("ads finish"), R"({"ok":false,"error":"no advert is showing"})");
    // In turn: no verb, an unknown verb, an unknown network, an unknown format and a negative
    // latency.
    for (const char* bad : {"ads", "ads sometimes", "ads fill tertiary", "ads fill primary video", "ads latency -1"})
        EXPECT_NE(automation.Execute(bad).find("\"ok\":false"), std::string::npos) << bad;

    std::shared_ptr<FullScreenAd> ad;
    PrimaryAds(world).Load(AdFormat::Interstitial, "unit-1", [&](std::shared_ptr<FullScreenAd> a, auto) { ad = a; });
    world.Step();
    ASSERT_TRUE(ad);
    bool closed = false;
    ad->OnAdFullScreenContentClosed = [&] { closed = true; };
    ad->Show();
    world.Step();
    std::string showing = automation.Execute("ads showing");
    EXPECT_NE(showing.find(R"("format":"interstitial")"), std::string::npos) << showing;
    EXPECT_NE(showing.find(R"("closable":false)"), std::string::npos) << showing;
    EXPECT_EQ(automation.Execute("ads close"), R"({"ok":false,"error":"the advert cannot be closed yet"})");
    // Skip ends an advert that close still refuses. The closed callback has run by the time
    // Execute returns, with no Step in between.
    EXPECT_EQ(automation.Execute("ads skip"), R"({"ok":true})");
    EXPECT_TRUE(closed);
    EXPECT_EQ(sim.showing(), nullptr);
    // The record keeps the load and the show after the advert is gone.
    std::string record = automation.Execute("ads record primary");
    EXPECT_NE(record.find(R"("loads":[{"format":"interstitial","unit":"unit-1"}])"), std::string::npos) << record;
    EXPECT_NE(record.find(R"("shows":[{"format":"interstitial","unit":"unit-1"}])"), std::string::npos) << record;
}
