/*
 * Builds two locked items, hands their overlays to a RewardedHandler, and checks that locks are
 * restored from the preferences, opened by a reward and not acted on without internet. The fixture
 * extends EconomyScene, whose constructor has already made the wallet, relay and ad manager. Its
 * own constructor ends with one frame, so the handler is running before a test looks at it. Tests
 * press a button or call the handler, play the end of an advert through the relay, then read
 * overlays, log and preferences.
 */
#include <gtest/gtest.h>

#include "economy/RewardedHandler.h"
#include "platform/device/Application.h"
#include "tests/economy/EconomyScene.h"

using namespace engine;
using economy_test::EconomyScene;

namespace {

struct SimpleLocks : EconomyScene {
    RewardedHandler* handler = nullptr;
    std::vector<Ref<GameObject>> items;

    explicit SimpleLocks(std::vector<std::pair<std::string, int>> stored = {}) {
        // Stored locks go in before the Step below, in which the handler names the overlays and
        // restores them.
        for (auto& [key, value] : stored) prefs().SetInt(key, value);
        handler = &world.Create("RewardedHandler").AddComponent<RewardedHandler>();
        handler->_lockName = "StickerLock";
        for (const char* name : {"first", "second"}) {
            GameObject& item = world.Create(std::string("Item_") + name);
            item.AddComponent<engine::Button>();
            items.push_back(world.Create(name, &item.transform()));  // the handler gives it its button
        }
        handler->lockButton = items;
        world.Step();
    }
};

}  // namespace

TEST(RewardedHandler, NamesItsOverlaysAfterTheirPlaceAndRestoresThemByThatName) {
    SimpleLocks s({{"StickerLock1", 1}});
    EXPECT_EQ(s.items[0]->name(), "StickerLock0");
    EXPECT_EQ(s.items[1]->name(), "StickerLock1");
    EXPECT_TRUE(EconomyScene::Locked(s.items[0]));
    EXPECT_FALSE(EconomyScene::Locked(s.items[1]));
}

TEST(RewardedHandler, APressLogsItsIndexAndTheRewardOpensTheItemOneRealSecondLater) {
    SimpleLocks s;
    LogCapture log;
    s.items[1]->GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Button Clicked Index1"));
    EXPECT_EQ(s.handler->BtnIndex, 1);
    EXPECT_EQ(s.sounds.OneShots("buttonClick"), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Reward Fail"));  // no advert to show here

    s.world.time().timeScale = 0;  // real time runs on
    // The press found no advert, so the end of one is played by hand on the relay.
    s.relay->_ID = 3;
    s.relay->OnEndRewardedAds();
    // 0.9 s, then 0.9 + 0.2 = 1.1 s, bracket the one-second wait.
    s.Seconds(0.9);
    EXPECT_TRUE(EconomyScene::Locked(s.items[1]));
    s.Seconds(0.2);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Reward Complete"));
    EXPECT_FALSE(EconomyScene::Locked(s.items[1]));
    EXPECT_EQ(s.prefs().GetInt("StickerLock1"), 1);
    EXPECT_TRUE(EconomyScene::Locked(s.items[0]));
}

TEST(RewardedHandler, WithoutInternetItOnlyLogs) {
    SimpleLocks s;
    s.world.Service<Application>().SetInternetReachability(NetworkReachability::NotReachable);
    // A marker: finding 9 again at the end shows WatchAD left the relay alone.
    s.relay->_ID = 9;
    LogCapture log;
    s.handler->WatchAD();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "No Internet Panel"));
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Reward Fail"));
    EXPECT_EQ(s.relay->_ID, 9);
}
