// The main menu's coins, calendar and settings, as installed: the calendar
// opens on the first visit, pays into the menu's balance, lives on through
// the gameplay scene and comes back to the menu as the same one.
#include <gtest/gtest.h>

#include "content/Game.h"
#include "content/autoplay/AutoplayHand.h"
#include "economy/DailyRewards.h"
#include "platform/core/World.h"
#include "platform/device/Clock.h"
#include "platform/prefs/Prefs.h"
#include "platform/sdk/overlay/SdkOverlays.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/support/TempDir.h"
#include "tests/support/gameplay/ScreenFixture.h"

using namespace engine;

namespace {

struct Menu : ScreenFixture {
    Menu() { Start("MainMenu"); }
    bool WindowOpen() { return CalendarOpen(); }
};

}  // namespace

TEST(MenuEconomy, TheCalendarOpensInTheMenuPaysThereAndOutlivesTheGameplayScene) {
    Menu m;
    ASSERT_TRUE(m.WindowOpen());
    DailyRewards* calendar = DailyRewards::_instance.get();
    m.hand.Tap(m.At("DailyRewards/DailyRewardsCanvas/Box/ClaimBtn"), "claim");
    m.hand.Frames(2);
    EXPECT_EQ(m.world.Service<Prefs>().GetInt("CoinsEarned"), 50);
    EXPECT_EQ(m.At("Canvas/CoinsTxt").GetComponent<Text>()->text, "50");
    m.hand.Tap(m.At("DailyRewards/DailyRewardsCanvas/PanelReward/Box/CloseRewardBtn"), "ok");
    m.hand.Frames(2);
    // The reward's OK closes only itself: the calendar shows the day ticked,
    // the tick over the coin (drawn after it).
    ASSERT_TRUE(m.WindowOpen());
    EXPECT_FALSE(m.At("DailyRewards/DailyRewardsCanvas/PanelReward").activeSelf());
    GameObject* day1 = m.world.FindByPath("DailyRewards/DailyRewardsCanvas/Box/Scroll/Days", true);
    ASSERT_TRUE(day1 && day1->transform().childCount() > 0);
    Transform& card = *day1->transform().GetChild(0);
    Transform* tick = card.Find("Tick");
    ASSERT_TRUE(tick);
    EXPECT_TRUE(tick->gameObject().activeSelf());
    EXPECT_GT(tick->GetSiblingIndex(), card.Find("Picture")->GetSiblingIndex());
    EXPECT_FALSE(day1->transform().GetChild(1)->Find("Tick")->gameObject().activeSelf()) << "day 2 is to come";
    m.hand.Tap(m.At("DailyRewards/DailyRewardsCanvas/Box/CloseBtn"), "close");
    m.hand.Frames(2);
    EXPECT_FALSE(m.WindowOpen());

    m.world.LoadScene("GamePlayScene");
    m.hand.Frames(3);
    EXPECT_EQ(DailyRewards::_instance.get(), calendar);
    EXPECT_FALSE(m.WindowOpen());
    EXPECT_TRUE(m.world.FindByPath("Canvas/SettingBtn", true));

    m.world.LoadScene("MainMenu");
    m.hand.Frames(3);
    EXPECT_EQ(DailyRewards::_instance.get(), calendar);
    EXPECT_EQ(m.world.FindObjectsOfType<DailyRewards>(true).size(), 1u);
    EXPECT_FALSE(m.WindowOpen());  // once per start of the calendar
    // The menu's button shows it again: nothing due, the countdown runs.
    m.world.Service<SdkOverlays>().CloseAll();  // the review card of the second visit
    m.hand.Frames(2);
    m.hand.Tap(m.At("Canvas/DailyRewardsBtn"), "the calendar button");
    m.hand.Frames(2);
    EXPECT_TRUE(m.WindowOpen());
    EXPECT_TRUE(m.At("DailyRewards/DailyRewardsCanvas/Box/CloseBtn").activeSelf());
    EXPECT_FALSE(m.At("DailyRewards/DailyRewardsCanvas/Box/ClaimBtn").activeSelf());
    EXPECT_EQ(
        m.At("DailyRewards/DailyRewardsCanvas/Box/TimeDue").GetComponent<Text>()->text.rfind("Come back in 23:59:", 0),
        0u);
}
