/*
 * Checks what the reward handler does when an advert ends, when none can be shown and when there
 * is no internet. Each test builds a small shop of three lockable items, a fake decorating driver
 * and bare panels, then presses buttons or fires the advert relay with a reward id: 1 unlocks the
 * chosen item, 0 pays the doubled coins. Rewards and panel animations take effect over later
 * frames, so the tests run the world forward before they read prefs, locks, panels and coins.
 */
#include <gtest/gtest.h>

#include "economy/ApplovinRewardHandler.h"
#include "economy/CompletionPanelDriver.h"
#include "platform/device/Application.h"
#include "platform/ui/EventSystem.h"
#include "tests/economy/EconomyScene.h"

using namespace engine;
using economy_test::EconomyScene;

namespace {

// The decorating driver as the doubling sees it.
class FakeDriver : public Component, public CompletionPanelDriver {
public:
    Earned earned;
    // Closing clears this, so a second doubling in the same scene finds no open panel until a test
    // sets it again.
    bool open = true;
    int closes = 0;
    // The fixture never hands the driver to the handler, so the fake has to announce itself.
    void Awake() override { Publish(*this); }
    Earned EarnedRewards() const override { return earned; }
    bool CompletionPanelIsOpen() const override { return open; }
    void CloseCompletionPanelDoubled() override {
        open = false;
        ++closes;
    }
};

struct AdShop : EconomyScene {
    ApplovinRewardHandler* handler = nullptr;
    FakeDriver* driver = nullptr;
    std::vector<Ref<GameObject>> items;

    explicit AdShop(std::vector<std::pair<std::string, int>> stored = {}, const std::filesystem::path& data = {})
        : EconomyScene(100, data) {
        // Stored values go in before the handler exists, so its start-up already finds them.
        for (auto& [key, value] : stored) prefs().SetInt(key, value);
        driver = &world.Create("PhoneCaseManager").AddComponent<FakeDriver>();
        handler = &world.Create("ApplovinRewardHandler").AddComponent<ApplovinRewardHandler>();
        for (const char* key : {"AdLockA", "AdLockB", "AdLockC"}) items.push_back(LockedItem(key));
        handler->lockButton = items;
        handler->WatchAdPanel = Panel("WatchAdPanel");
        handler->NoNetPanel = Panel("NoNetPanel");
        handler->NoRewardAvailabel = Panel("NoRewardAvailabel");
        handler->YesBtn = Button("YesBtn");
        handler->NoBtn = Button("NoBtn");
        handler->NoInternetBtn = Button("NoInternetBtn");
        handler->NoAddAvailabeBtn = Button("NoAddAvailabeBtn");
        // The first step comes only after the items, panels and buttons are assigned, so start-up
        // sees a complete handler.
        world.Step();
    }
    // Stands in for an advert watched to its end. The id is set before the callback, which picks
    // the reward by it. Callers must step the world before they look for the effect.
    void Reward(int id) {
        relay->_ID = id;
        relay->OnEndRewardedAds();
    }
    void GoOffline() { world.Service<Application>().SetInternetReachability(NetworkReachability::NotReachable); }
};

}  // namespace

TEST(ApplovinRewardHandler, OnlyTheLastItemCanBeLockedAndItsAdvertUnlocksItForGood) {
    testing_support::TempDir shared;
    {
        AdShop s({}, shared.path());
        // Nothing is stored for any of the three keys, yet the first two items start open.
        EXPECT_FALSE(EconomyScene::Locked(s.items[0]));
        EXPECT_FALSE(EconomyScene::Locked(s.items[1]));
        EXPECT_TRUE(EconomyScene::Locked(s.items[2]));

        s.world.Service<EventSystem>().SetSelectedGameObject(s.items[2].get());
        s.handler->VideoBtnPressed(0);  // the pressed overlay's place wins over the bound index
        EXPECT_EQ(s.handler->BtnIndex, 2);
        s.Seconds(0.6);
        EXPECT_TRUE(s.handler->WatchAdPanel->activeSelf());
        EXPECT_EQ(s.timeScale(), 0);
        s.Press(s.handler->YesBtn);  // no advert to show here: the no-reward panel
        EXPECT_EQ(s.timeScale(), 1);

        LogCapture log;
        s.Reward(1);
        s.world.Step();
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Reward Complete"));
        EXPECT_EQ(s.prefs().GetInt("AdLockC"), 1);
        EXPECT_FALSE(EconomyScene::Locked(s.items[2]));
        EXPECT_EQ(s.sounds.OneShots("rewardCollectSound"), 1);
        s.Seconds(0.6);
        EXPECT_FALSE(s.handler->WatchAdPanel->activeSelf());
    }
    // A second world over the same directory has only the stored AdLockC = 1 to tell it that the
    // item is open.
    AdShop again({}, shared.path());
    EXPECT_FALSE(EconomyScene::Locked(again.items[2]));
}

TEST(ApplovinRewardHandler, APressedOverlayThatMatchesNoEntryKeepsTheBoundIndex) {
    AdShop s;
    // The selected object is not in lockButton, so the search finds nothing and the argument 2
    // stands.
    s.world.Service<EventSystem>().SetSelectedGameObject(&s.world.Create("SomethingElse"));
    s.handler->VideoBtnPressed(2);
    EXPECT_EQ(s.handler->BtnIndex, 2);
    s.Reward(1);
    s.world.Step();
    EXPECT_FALSE(EconomyScene::Locked(s.items[2]));
}

TEST(ApplovinRewardHandler, ADoubledRewardIsPaidOneSecondAfterTheAdvertAndClosesThePanel) {
    struct Case {
        bool colour, sticker, charm;
        int paid;
    };
    // Colour and sticker together pay 300 and a charm pays 100, so all three pay 400.
    for (Case c : {Case{true, true, false, 300}, Case{true, true, true, 400}, Case{false, false, true, 100}}) {
        AdShop s;
        s.driver->earned = {c.colour, c.sticker, c.charm};
        s.handler->DoubleUpCoindBtnPressed();
        s.Reward(0);
        // Checking at 0.95 s and again at 1.05 s brackets the one-second delay from both sides.
        s.Seconds(0.95);
        EXPECT_EQ(s.Coins(), 100);
        EXPECT_TRUE(s.driver->open);
        s.Seconds(0.1);
        EXPECT_EQ(s.Coins(), 100 + c.paid);
        EXPECT_EQ(s.driver->closes, 1);
        EXPECT_EQ(s.sounds.OneShots("rewardCollectSound"), 1);
    }
}

TEST(ApplovinRewardHandler, ADoublingAfterThePanelClosedPaysNothing) {
    AdShop s;
    s.driver->earned = {true, true, true};
    s.Reward(0);
    s.Reward(0);  // a second grant of the same request
    s.Seconds(1.1);
    // 100 at the start plus one payment of 400. The first payment closes the panel, so the second
    // grant finds it closed and pays nothing.
    EXPECT_EQ(s.Coins(), 500);
    EXPECT_EQ(s.driver->closes, 1);

    s.driver->open = true;
    s.Reward(0);
    // The panel is open when the advert ends and closed when the payment falls due, so the handler
    // has to look at it after the wait, not before.
    s.driver->open = false;  // declined during the second
    s.Seconds(1.1);
    EXPECT_EQ(s.Coins(), 500);
}

TEST(ApplovinRewardHandler, WithoutInternetTheNoInternetPanelOpensWithTheGameRunning) {
    AdShop s;
    s.world.time().timeScale = 0;  // the completion panel paused the game
    s.GoOffline();
    LogCapture log;
    s.handler->DoubleUpCoindBtnPressed();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "No Internet Panel"));
    EXPECT_EQ(s.timeScale(), 1);
    s.Seconds(0.6);
    EXPECT_TRUE(s.handler->NoNetPanel->activeSelf());
    // A failed request neither closes the completion panel nor counts as a doubling.
    EXPECT_TRUE(s.driver->open);
    EXPECT_EQ(s.driver->closes, 0);

    s.Press(s.handler->NoInternetBtn);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Close Panel Click"));
    s.Seconds(0.6);
    EXPECT_FALSE(s.handler->NoNetPanel->activeSelf());
}

TEST(ApplovinRewardHandler, WithNoAdvertToShowTheNoRewardPanelOpens) {
    AdShop s;
    s.handler->VideoBtnPressed(2);
    s.Seconds(0.6);
    LogCapture log;
    s.Press(s.handler->YesBtn);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Reward Fail"));
    EXPECT_EQ(s.sounds.OneShots("rewardFailSound"), 1);
    s.Seconds(0.6);
    EXPECT_TRUE(s.handler->NoRewardAvailabel->activeSelf());
    EXPECT_EQ(s.timeScale(), 1);
    s.Press(s.handler->NoAddAvailabeBtn);
    s.Seconds(0.6);
    EXPECT_FALSE(s.handler->NoRewardAvailabel->activeSelf());
    EXPECT_FALSE(s.handler->WatchAdPanel->activeSelf());
    EXPECT_TRUE(EconomyScene::Locked(s.items[2]));
}
