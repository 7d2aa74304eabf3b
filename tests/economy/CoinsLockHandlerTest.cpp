/*
 * Checks the shop that sells locked items for 500 coins. A purchase opens a panel for one index,
 * and Yes either charges the balance and stores 1 under the item's key or brings up the not-enough
 * panel, which pauses the game and offers an advert worth 200 coins. The tests drive this through
 * the buttons and the advert relay. They run the world between steps because panels take time to
 * open and close, and they watch the time scale, since a game left paused would be stuck.
 */
#include <gtest/gtest.h>

#include "economy/CoinsLockHandler.h"
#include "platform/device/Application.h"
#include "tests/economy/EconomyScene.h"

using namespace engine;
using economy_test::EconomyScene;

namespace {

struct CoinShop : EconomyScene {
    CoinsLockHandler* shop = nullptr;
    std::vector<Ref<GameObject>> items;

    // An empty coins value leaves the balance already in the data directory alone, which is what
    // lets a second launch be tested.
    explicit CoinShop(std::optional<int> coins = std::nullopt, std::vector<std::pair<std::string, int>> stored = {},
                      const std::filesystem::path& data = {})
        : EconomyScene(coins, data) {
        // The item keys are stored before the shop's first step, where the locks are restored from
        // them.
        for (auto& [key, value] : stored) prefs().SetInt(key, value);
        shop = &world.Create("CoinsLockHandler").AddComponent<CoinsLockHandler>();
        for (const char* key : {"SolidLock0", "SolidLock1", "ArtLock0"}) items.push_back(LockedItem(key));
        shop->lockButton = items;
        shop->PurchasePanel = Panel("PurchasePanel");
        shop->NotEnoughCoins = Panel("NotEnoughCoins");
        shop->NoNetPanel = Panel("NoNetPanel");
        shop->NoRewardAvailabel = Panel("NoRewardAvailabel");
        shop->YesBtn = Button("YesBtn");
        shop->NoBtn = Button("NoBtn");
        shop->OkBtn = Button("OkBtn");
        shop->watchAdBtn = Button("WatchAdBtn");
        shop->NoInternetBtn = Button("NoInternetBtn");
        shop->NoAddAvailabeBtn = Button("NoAddAvailabeBtn");
        world.Step();
    }
    // Opens the purchase panel, gives it 0.6 s to finish its animation and confirms. On return the
    // purchase has been decided, but the panels are still moving, so tests that look at them wait
    // again.
    void Buy(int index) {
        shop->PurchaseFunctionCall(index);
        Seconds(0.6);
        Press(shop->YesBtn);
    }
};

}  // namespace

TEST(CoinsLockHandler, ABalanceOf500BuysTheItemAnd499DoesNot) {
    struct Case {
        int balance;
        bool bought;
        int left;
    };
    // The price is 500 and the limit is inclusive: 500 - 500 = 0 and 1200 - 500 = 700, while 499
    // is left untouched.
    for (Case c : {Case{500, true, 0}, Case{499, false, 499}, Case{1200, true, 700}}) {
        SCOPED_TRACE(c.balance);
        CoinShop s(c.balance);
        // Clicks are counted from here, so that any made while the scene was built do not matter.
        const int clicksBefore = s.sounds.OneShots("buttonClick");
        s.Buy(1);
        EXPECT_EQ(s.Coins(), c.left);
        EXPECT_EQ(s.prefs().GetInt("SolidLock1"), c.bought ? 1 : 0);
        EXPECT_EQ(EconomyScene::Locked(s.items[1]), !c.bought);
        EXPECT_TRUE(EconomyScene::Locked(s.items[0]));
        s.Seconds(0.6);
        if (c.bought) {
            // The purchase and the closing each click.
            EXPECT_EQ(s.sounds.OneShots("buttonClick") - clicksBefore, 3);  // open, confirm, close
            EXPECT_FALSE(s.shop->PurchasePanel->activeSelf());
            EXPECT_EQ(s.timeScale(), 1);
        } else {
            // Not enough: the panel pops in over the purchase panel and pauses the game.
            EXPECT_TRUE(s.shop->NotEnoughCoins->activeSelf());
            EXPECT_TRUE(s.shop->PurchasePanel->activeSelf());
            EXPECT_EQ(s.timeScale(), 0);
        }
    }
}

TEST(CoinsLockHandler, LocksAreRestoredFromTheirKeysAndOnlyOneCounts) {
    // Only the exact value 1 opens an item. Testing for non-zero would open the second and third
    // as well.
    CoinShop s(std::nullopt, {{"SolidLock0", 1}, {"SolidLock1", 2}, {"ArtLock0", -1}});
    EXPECT_FALSE(EconomyScene::Locked(s.items[0]));
    EXPECT_TRUE(EconomyScene::Locked(s.items[1]));
    EXPECT_TRUE(EconomyScene::Locked(s.items[2]));
}

TEST(CoinsLockHandler, ABoughtItemStaysUnlockedInTheNextLaunch) {
    testing_support::TempDir shared;
    {
        CoinShop s(800, {}, shared.path());
        s.Buy(2);
    }
    // No balance is passed, so the 300 read below is what the first launch left: 800 - 500.
    CoinShop again(std::nullopt, {}, shared.path());
    EXPECT_FALSE(EconomyScene::Locked(again.items[2]));
    EXPECT_TRUE(EconomyScene::Locked(again.items[0]));
    EXPECT_EQ(again.Coins(), 300);
}

TEST(CoinsLockHandler, ASecondYesWhileThePanelClosesChargesNothing) {
    CoinShop s(1500);
    s.Buy(0);
    s.Press(s.shop->YesBtn);  // the box is still shrinking
    s.Seconds(0.2);
    s.Press(s.shop->YesBtn);
    // 1500 - 500 is charged once, although the balance would cover two more purchases.
    EXPECT_EQ(s.Coins(), 1000);
    EXPECT_FALSE(EconomyScene::Locked(s.items[0]));
}

TEST(CoinsLockHandler, TheAdvertBonusPays200AndKeepsThePurchasePanelOpen) {
    CoinShop s(350);
    // 350 is less than 500, so this ends with the not-enough panel open and the game paused.
    s.Buy(1);
    s.Seconds(0.6);
    ASSERT_EQ(s.timeScale(), 0);

    LogCapture log;
    // Id 2 asks for the coin bonus.
    s.relay->_ID = 2;
    s.relay->OnEndRewardedAds();  // the advert's reward, while the game is paused
    EXPECT_EQ(s.Coins(), 350);    // on the next frame, whatever the time scale
    // One frame is enough even at time scale 0. A delay in game time would never end here.
    s.world.Step();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Reward Complete"));
    EXPECT_EQ(s.Coins(), 550);
    EXPECT_EQ(s.balance->text, "550");
    EXPECT_EQ(s.sounds.OneShots("rewardCollectSound"), 1);
    EXPECT_TRUE(EconomyScene::Locked(s.items[1]));  // the advert alone buys nothing

    s.world.time().timeScale = 1;  // the watch button resumed the game before the advert
    s.Seconds(0.6);
    EXPECT_FALSE(s.shop->NotEnoughCoins->activeSelf());
    EXPECT_TRUE(s.shop->PurchasePanel->activeSelf());
    // The chosen item survives the advert, so Yes can buy it without selecting it again: 550 - 500
    // = 50.
    EXPECT_EQ(s.shop->BtnIndex, 1);
    s.Press(s.shop->YesBtn);
    EXPECT_EQ(s.Coins(), 50);
    EXPECT_FALSE(EconomyScene::Locked(s.items[1]));
}

TEST(CoinsLockHandler, ClosingResumesTheGameBeforeThePanelsAnimateOut) {
    CoinShop s(10);
    s.Buy(0);
    s.Seconds(0.6);
    ASSERT_EQ(s.timeScale(), 0);
    s.Press(s.shop->OkBtn);
    // Checked with no frame in between, so the game must resume in the click itself and not when
    // the panels have closed.
    EXPECT_EQ(s.timeScale(), 1);
    s.Seconds(0.6);
    for (auto* panel : {&s.shop->PurchasePanel, &s.shop->NotEnoughCoins}) EXPECT_FALSE((*panel)->activeSelf());
}

TEST(CoinsLockHandler, ClosingDuringThePopInNeverPausesTheGameAfterwards) {
    CoinShop s(10);
    s.Buy(0);
    // The pause belongs to the end of the pop-in, as the box is still growing at 0.2 s. Closing
    // now has to cancel it, or it would stop the game after the panel is gone.
    s.Seconds(0.2);  // the not-enough panel is still growing
    s.Press(s.shop->OkBtn);
    s.Seconds(1);
    EXPECT_EQ(s.timeScale(), 1);
    EXPECT_FALSE(s.shop->NotEnoughCoins->activeSelf());
}

TEST(CoinsLockHandler, AskingForTheAdvertWithoutInternetOrWithoutAnAdvertShowsItsPanel) {
    {
        CoinShop s(10);
        s.Buy(0);
        s.Seconds(0.6);
        s.world.Service<Application>().SetInternetReachability(NetworkReachability::NotReachable);
        LogCapture log;
        s.Press(s.shop->watchAdBtn);
        EXPECT_TRUE(log.Contains(LogLevel::Info, "No Internet Panel"));
        EXPECT_EQ(s.timeScale(), 1);
        s.Seconds(0.6);
        EXPECT_TRUE(s.shop->NoNetPanel->activeSelf());
        // Full scale shows that the pop-in ran to its end, which it could not do in a paused game.
        EXPECT_EQ(EconomyScene::BoxScale(s.shop->NoNetPanel), 1);
    }
    {
        // Online, but the ad manager has no advert to show: the no-reward
        // panel, with the game running, and no reward is asked for.
        CoinShop s(10);
        // An arbitrary marker: if it is still 7 after the press, nobody asked the relay for a
        // reward.
        s.relay->_ID = 7;
        s.Buy(0);
        s.Seconds(0.6);
        LogCapture log;
        s.Press(s.shop->watchAdBtn);
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Reward Fail"));
        EXPECT_EQ(s.sounds.OneShots("rewardFailSound"), 1);
        EXPECT_EQ(s.relay->_ID, 7);
        s.Seconds(0.6);
        EXPECT_TRUE(s.shop->NoRewardAvailabel->activeSelf());
        EXPECT_EQ(s.timeScale(), 1);
        s.Press(s.shop->NoAddAvailabeBtn);
        s.Seconds(0.6);
        for (auto* panel : {&s.shop->PurchasePanel, &s.shop->NotEnoughCoins, &s.shop->NoRewardAvailabel})
            EXPECT_FALSE((*panel)->activeSelf());
    }
}
