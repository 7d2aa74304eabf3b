// A world with the "Ad ids" asset, the simulated networks (answers after
// 0.3 s, no frequency cap) and the ad manager's object as the game makes it, plus a reward
// receiver per identifier that counts what it is paid.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "ads/AdMobScript.h"
#include "ads/AdsIDS.h"
#include "ads/AdsManager.h"
#include "ads/RewardManager.h"
#include "ads/RewardReceiver.h"
#include "banner/BannerBgManager.h"
#include "banner/SafeArea.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/device/Resources.h"
#include "platform/prefs/Prefs.h"
#include "platform/sdk/ads/AdScreen.h"
#include "platform/sdk/ads/AdSimulator.h"
#include "tests/support/TempDir.h"

namespace ads_test {

// Builds a world in which advert code can run against simulated networks, with distinct ids for
// production and sample units so a test can tell which set was used. Start registers the asset,
// wires the manager's object while it is inactive, then activates it and by default lets the
// pending answers arrive. Tests call Start before using the component pointers, which are null
// until then, and place receivers to count payments.
inline std::shared_ptr<AdsIDS> MakeAdIds(bool testAds) {
    auto ids = std::make_shared<AdsIDS>();
    ids->TestAds = testAds;
    ids->production = {"sim-pub-1~1111111111", "sim-pub-1/2222222222", "sim-pub-1/3333333333", "sim-pub-1/4444444444",
                       "sim-pub-1/5555555555"};
    ids->samples = {"sim-pub-0~0000000000", "sim-pub-0/0000000001", "sim-pub-0/0000000002", "sim-pub-0/0000000003",
                    "sim-pub-0/0000000004"};
    ids->orvexGameId = "1234567";
    return ids;
}

struct CountingReceiver : RewardReceiver {
    int id = 0;
    int paid = 0;
    // Registers under the id held at waking, which is 0 unless it was set earlier.
    void Awake() override { RewardReceiver::For(id) = engine::Ref<RewardReceiver>(*this); }
    // Counts calls and ignores the amount, so paid == 1 means one reward was delivered, whatever
    // its size.
    void ReceiveReward(int) override { ++paid; }
};

class AdsFixture : public ::testing::Test {
protected:
    AdsFixture() {
        world.Service<engine::Prefs>().Configure(dir.path());
        sim().latency = 0.3;
        // The manager's own rules; the networks' frequency cap is tested on its own.
        sim().fullScreenCapSeconds = 0;
    }

    // The asset registered (or not) and the manager's object made active.
    void Start(std::shared_ptr<engine::Asset> asset = MakeAdIds(true), bool stepIn = true) {
        if (asset) world.Service<engine::Resources>().Add(AdsIDS::databaseName, asset);
        engine::GameObject& o = world.Create("AdsManager");
        // Kept inactive while components are added, so the references and flags below are in place
        // before anything wakes.
        o.SetActive(false);
        auto& safe = o.AddComponent<SafeArea>();
        backdrop = &o.AddComponent<BannerBgManager>();
        backdrop->ScreenSafeArea = safe;
        manager = &o.AddComponent<AdsManager>();
        manager->bannerBGScript = *backdrop;
        manager->showBannerBackground = true;
        relay = &o.AddComponent<RewardManager>();
        // A child of the manager's object, so it becomes active together with it.
        script = &world.Create("AdMobScript", &o.transform()).AddComponent<AdMobScript>();
        o.SetActive(true);
        // Passing stepIn as false leaves the first requests unanswered, for tests that look at the
        // state before the answers.
        if (stepIn) Settle();
    }

    CountingReceiver& Receiver(int id) {
        auto& r = world.Create("Receiver" + std::to_string(id)).AddComponent<CountingReceiver>();
        r.id = id;
        // The id was assigned after the component was added, so the receiver is registered again
        // under its final id.
        RewardReceiver::For(id) = engine::Ref<RewardReceiver>(r);
        return r;
    }

    // Long enough for every answer in flight.
    void Settle() { world.StepSeconds(1); }

    engine::AdSimulator& sim() { return world.Service<engine::AdSimulator>(); }
    const engine::AdNetworkRecord& primary() { return sim().record(engine::AdNetworkId::Primary); }
    const engine::AdNetworkRecord& secondary() { return sim().record(engine::AdNetworkId::Secondary); }
    engine::AdScreen* showing() { return sim().showing(); }
    engine::Application& app() { return world.Service<engine::Application>(); }

    // Declared before the world so that it is destroyed after it; the directory still exists while
    // the world shuts down.
    testing_support::TempDir dir;
    engine::World world;
    engine::LogCapture log;
    AdsManager* manager = nullptr;
    BannerBgManager* backdrop = nullptr;
    RewardManager* relay = nullptr;
    AdMobScript* script = nullptr;
};

}  // namespace ads_test
