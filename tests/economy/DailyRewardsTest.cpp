/*
 * Plays the daily reward calendar on a fixed clock and checks the day it offers, what a claim pays
 * and what is stored. The calendar reads LastReward, LastRewardTime and DebugTime when it starts,
 * works out availableReward from the hours since the last claim, and the window shows the outcome
 * on its cards and buttons. A claim goes from the button through the calendar to the wallet and
 * into the same preferences, which the next start reads. So a test sets preferences and clock
 * first, then builds the scene, then runs a frame.
 */
#include <gtest/gtest.h>

#include <limits>

#include "economy/DailyRewardUI.h"
#include "economy/DailyRewards.h"
#include "economy/DailyRewardsInterface.h"
#include "economy/IntegrationDailyRewards.h"
#include "platform/device/Clock.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "tests/economy/EconomyScene.h"

using namespace engine;
using economy_test::EconomyScene;

namespace {

// The last argument is the zone offset in minutes; 60 appears as +01:00 in a stored time.
const DateTime kNow(2026, 12, 23, 10, 0, 0, DateTimeKind::Local, 60);
// Day n pays entry n - 1, so day 4 pays 50. The tests quote these sums, and the window makes one
// card per entry.
const std::vector<int> kAmounts{10, 20, 30, 50, 80, 120, 200};

struct Calendar {
    DailyRewards* rewards = nullptr;
    DailyRewardsInterface* window = nullptr;
    Text* timeDue = nullptr;
    Text* rewardText = nullptr;
    Ref<Button> claim, close, closeReward, advanceDay, advanceHour, reset;
    Ref<GameObject> panelReward;
};

// The calendar object as a scene lays it out: the window first, then the
// calendar, so the window's cards exist before the start notice.
Calendar MakeCalendar(World& world, bool keepOpen = false, bool integration = false) {
    Calendar c;
    GameObject& root = world.Create("DailyRewards");
    c.window = &root.AddComponent<DailyRewardsInterface>();
    c.rewards = &root.AddComponent<DailyRewards>();
    if (integration) root.AddComponent<IntegrationDailyRewards>();
    for (int amount : kAmounts) c.rewards->rewards.push_back({.unit = "Coins", .reward = amount});
    c.rewards->keepOpen = keepOpen;

    // A child of the calendar object, so the window goes wherever the calendar goes: kept across a
    // scene load or removed with a copy.
    GameObject& canvas = CreateUIObject(world, "Window", &root.transform());
    c.window->canvas = canvas.AddComponent<Canvas>();
    GameObject& view = CreateUIObject(world, "Scroll", &canvas.transform());
    GameObject& group = CreateUIObject(world, "Days", &view.transform());
    auto& scroll = view.Add<ScrollRect>({.content = *AsRect(group), .horizontal = false});
    c.window->scrollRect = scroll;
    c.window->dailyRewardsGroup = group.AddComponent<LayoutGroup>();

    // A pattern for the window to copy, switched off below so that it does not show as a day
    // itself. Tests read the copies through cards().
    GameObject& card = CreateUIObject(world, "DayCard", &canvas.transform());
    auto& ui = card.AddComponent<DailyRewardUI>();
    ui.imageRewardBackground = card.AddComponent<Image>();
    ui.textDay = CreateUIObject(world, "Day", &card.transform()).AddComponent<Text>();
    ui.textReward = CreateUIObject(world, "Amount", &card.transform()).AddComponent<Text>();
    ui.colorClaim = {0, 1, 0, 1};
    ui.colorUnclaimed = {0.5f, 0.5f, 0.5f, 1};
    card.SetActive(false);
    c.window->dailyRewardPrefab = card;

    auto button = [&](const char* name) {
        return Ref<Button>(CreateUIObject(world, name, &canvas.transform()).AddComponent<Button>());
    };
    c.claim = c.window->buttonClaim = button("Claim");
    c.close = c.window->buttonClose = button("Close");
    c.window->buttonCloseWindow = button("CloseWindow");
    c.timeDue = &CreateUIObject(world, "TimeDue", &canvas.transform()).AddComponent<Text>();
    c.window->textTimeDue = *c.timeDue;
    c.panelReward = c.window->panelReward = CreateUIObject(world, "PanelReward", &canvas.transform());
    c.rewardText = &CreateUIObject(world, "RewardText", &c.panelReward->transform()).AddComponent<Text>();
    c.window->textReward = *c.rewardText;
    c.closeReward = c.window->buttonCloseReward = button("CloseReward");
    c.window->panelDebug = CreateUIObject(world, "PanelDebug", &canvas.transform());
    c.advanceDay = c.window->buttonAdvanceDay = button("AdvanceDay");
    c.advanceHour = c.window->buttonAdvanceHour = button("AdvanceHour");
    c.reset = c.window->buttonReset = button("Reset");
    c.panelReward->SetActive(false);
    return c;
}

struct CalendarScene : EconomyScene {
    // Empty until Load has run the scene builder; its pointers are null before that.
    Calendar c;
    // `claimed`: the day claimed last and how long ago.
    explicit CalendarScene(std::optional<std::pair<int, double>> claimed = std::nullopt, bool keepOpen = false,
                           bool integration = false, const std::filesystem::path& data = {})
        : EconomyScene(std::nullopt, data) {
        world.Service<Clock>().SetFixed(kNow);
        if (claimed) {
            // Written before the scene is built, since the calendar reads them at its start. {3,
            // 30} means day 3 claimed 30 hours before kNow; negative hours put the claim in the
            // future.
            prefs().SetInt("LastReward", claimed->first);
            prefs().SetString("LastRewardTime", (kNow - TimeSpan::FromHours(claimed->second)).RoundTrip());
        }
        // The builder runs later, in Load, so the options are captured by value; a reference to
        // the constructor's parameters would be dangling by then.
        world.AddScene("Menu", [this, keepOpen, integration](World& w) {
            wallet = &w.Create("CoinsHandler").AddComponent<CoinsHandler>();
            wallet->txt_1 = wallet->txt_2 = w.Create("CoinsTxt").AddComponent<Text>();
            c = MakeCalendar(w, keepOpen, integration);
        });
    }
    // Builds the scene (wakes everything at once, as a scene load does) and
    // runs its first frame.
    void Load() { world.LoadSceneNow("Menu"); }
    // Load alone leaves a gap before the first frame, which tests use to add a listener or set
    // isDebug.
    void Start() {
        Load();
        world.Step();
    }
    bool WindowOpen() const { return c.window->canvas->gameObject().activeSelf(); }
    // Days count from 1 and cards from 0; day 0 would wrap round to a huge index.
    DailyRewardState State(int day) const { return c.window->cards()[static_cast<size_t>(day - 1)]->state; }
};

}  // namespace

TEST(DailyRewards, TheFirstStartOffersDayOneAndAClaimPaysItOnce) {
    CalendarScene s;
    s.Start();
    EXPECT_EQ(s.c.rewards->availableReward, 1);
    EXPECT_TRUE(s.WindowOpen());
    EXPECT_TRUE(s.c.claim->gameObject().activeSelf());
    EXPECT_FALSE(s.c.close->gameObject().activeSelf());
    EXPECT_EQ(s.c.timeDue->text, "You can claim your reward!");
    ASSERT_EQ(s.c.window->cards().size(), 7u);
    EXPECT_EQ(s.c.window->cards()[3]->textDay->text, "Day 4");
    EXPECT_EQ(s.c.window->cards()[3]->textReward->text, "50");
    EXPECT_EQ(s.State(1), DailyRewardState::UNCLAIMED_AVAILABLE);
    EXPECT_EQ(s.State(2), DailyRewardState::UNCLAIMED_UNAVAILABLE);

    LogCapture log;
    s.c.claim->Press();
    EXPECT_TRUE(log.Contains(LogLevel::Info, " Reward [10 Coins] Claimed!"));
    EXPECT_EQ(s.Coins(), 10);
    EXPECT_EQ(s.prefs().GetInt("LastReward"), 1);
    EXPECT_EQ(s.prefs().GetInt("DebugTime"), 0);
    // The stored moment parses back to the same instant, seven fraction digits and the zone.
    const std::string stored = s.prefs().GetString("LastRewardTime");
    // The clock service stands still, but the calendar adds the time of the frames run: a sixtieth
    // of a second, cut to seven digits, gives .0166666.
    EXPECT_EQ(stored, "2026-12-23T10:00:00.0166666+01:00");  // one frame after the start
    EXPECT_EQ(DateTime::Parse(stored), s.c.rewards->now);
    EXPECT_TRUE(s.c.panelReward->activeSelf());
    EXPECT_EQ(s.c.rewardText->text, "You got 10 Coins!");
    EXPECT_EQ(s.State(1), DailyRewardState::CLAIMED);
    EXPECT_FALSE(s.c.claim->gameObject().activeSelf());
    EXPECT_TRUE(s.c.close->gameObject().activeSelf());

    // A second claim is refused and pays nothing.
    s.c.rewards->ClaimPrize();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error! The player is trying to claim the same reward twice."));
    EXPECT_EQ(s.Coins(), 10);

    // With nothing more due and keepOpen off, closing the reward panel closes the window too.
    s.c.closeReward->Press();
    EXPECT_FALSE(s.c.panelReward->activeSelf());
    EXPECT_FALSE(s.WindowOpen());
}

TEST(DailyRewards, TheStreakAfterAClaimFollowsTheHoursPassed) {
    struct Case {
        int lastDay;
        double hoursAgo;
        int due;
        const char* line;
    };
    // Under a day nothing is due; 30 or 47.9 hours lead to the next day, 50 hours back to day 1.
    // After day 7 the cycle starts over at 1. The case of -30 is a claim stamped in the future: it
    // counts like 30 hours past, so day 4 is due.
    for (Case c : {Case{3, 1, 0, " Last claim was 1 hours ago."}, Case{3, 30, 4, " Player can claim prize 4"},
                   Case{3, 50, 1, " Prize reset "}, Case{7, 30, 1, " Last claim was 30 hours ago."},
                   Case{3, -30, 4, " Last claim was -30 hours ago."}, Case{2, 47.9, 3, " Player can claim prize 3"}}) {
        SCOPED_TRACE(c.hoursAgo);
        CalendarScene s({{c.lastDay, c.hoursAgo}});
        LogCapture log;
        s.Start();
        EXPECT_EQ(s.c.rewards->availableReward, c.due);
        EXPECT_TRUE(log.Contains(LogLevel::Info, c.line));
        EXPECT_EQ(s.WindowOpen(), c.due > 0);
        if (c.due > 0) {
            EXPECT_EQ(s.State(c.due), DailyRewardState::UNCLAIMED_AVAILABLE);
        }
        // After a reset or a finished cycle no earlier card shows as claimed.
        if (c.due == 1) {
            // Day 2 lies before the stored day 3 or 7 and would look claimed if the old streak
            // still counted.
            EXPECT_EQ(s.State(2), DailyRewardState::UNCLAIMED_UNAVAILABLE);
        }
        if (c.due == 4) {
            EXPECT_EQ(s.State(3), DailyRewardState::CLAIMED);
        }
    }
}

TEST(DailyRewards, AnHourAfterAClaimTheCountdownRunsEverySecond) {
    {
        // The block ends this scene before the next is built: _instance is static, and a calendar
        // still alive could make the second one remove itself as a copy.
        CalendarScene closed({{3, 1}});
        closed.Load();
        std::string atStart;
        // Added between Load and the first frame, or onInitialize would have fired before anyone
        // listened. It catches the text before time has moved: 24 - 1 = 23 hours left.
        closed.c.rewards->onInitialize.AddListener([&](bool, std::string) { atStart = closed.c.timeDue->text; });
        closed.world.Step();
        EXPECT_FALSE(closed.WindowOpen());  // nothing due
        EXPECT_EQ(atStart, "Come back in 23:00:00 for your next reward");
        closed.Seconds(1);
        // 58 and not 59: one frame and one second have passed, which leaves 22:59:58.98, and the
        // fraction is cut off.
        EXPECT_EQ(closed.c.timeDue->text, "Come back in 22:59:58 for your next reward");
        closed.Seconds(1);
        EXPECT_EQ(closed.c.timeDue->text, "Come back in 22:59:57 for your next reward");
    }

    CalendarScene kept({{3, 1}}, /*keepOpen=*/true);
    kept.Start();
    EXPECT_TRUE(kept.WindowOpen());
    EXPECT_TRUE(kept.c.close->gameObject().activeSelf());
    EXPECT_FALSE(kept.c.claim->gameObject().activeSelf());
}

TEST(DailyRewards, WhenTheCountdownEndsTheNextDayBecomesClaimable) {
    // 0.001 hours short of a day is 3.6 seconds, so the wait of 5 seconds crosses the boundary
    // while the scene runs.
    CalendarScene s({{2, 23.999}});
    s.Start();
    EXPECT_EQ(s.c.rewards->availableReward, 0);
    s.Seconds(5);
    EXPECT_EQ(s.c.rewards->availableReward, 3);
    EXPECT_TRUE(s.c.claim->gameObject().activeSelf());
    EXPECT_EQ(s.c.timeDue->text, "You can claim your reward!");
}

TEST(DailyRewards, AStoredTimeThatDoesNotParseCountsAsNeverClaimed) {
    CalendarScene s;
    s.prefs().SetString("LastRewardTime", "yesterday-ish");
    // A valid day beside an unreadable time: the day must be dropped too, or cards 1 to 5 would
    // show as claimed.
    s.prefs().SetInt("LastReward", 5);
    LogCapture log;
    s.Start();
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "LastRewardTime 'yesterday-ish' is not a round-trip date; treated as never claimed"));
    EXPECT_EQ(s.c.rewards->availableReward, 1);
    EXPECT_EQ(s.c.rewards->lastReward, 0);
    EXPECT_EQ(s.State(2), DailyRewardState::UNCLAIMED_UNAVAILABLE);
    s.c.claim->Press();
    EXPECT_EQ(s.Coins(), 10);
    EXPECT_TRUE(DateTime::Parse(s.prefs().GetString("LastRewardTime")).has_value());
}

// The running total is written at once, in the claim's own step, and in
// the same save as the claim itself: a kill right after that save can never
// leave a total that counts a claim the store does not have.
TEST(DailyRewards, TheIntegrationKeepsARunningTotalWrittenAtOnceWithTheClaim) {
    testing_support::TempDir keep;
    {
        CalendarScene s({{3, 30}}, false, /*integration=*/true, keep.path());
        s.prefs().SetInt("MY_REWARD_KEY", 25);
        s.Start();
        s.c.claim->Press();  // between frames: only the claim's own save has run
        EXPECT_EQ(s.Coins(), 50);
        EXPECT_EQ(s.prefs().GetInt("MY_REWARD_KEY"), 75);
        // A second store on the same folder sees what has reached the disk, not what the scene's
        // store holds in memory.
        PreferenceStore onDisk(keep.path());
        EXPECT_EQ(onDisk.GetInt("MY_REWARD_KEY", 0), 75);
        EXPECT_EQ(onDisk.GetInt("LastReward", 0), 4);
        EXPECT_EQ(onDisk.GetString("LastRewardTime"), s.c.rewards->now.RoundTrip());
        // The default of -1 tells a stored 0 from a missing key.
        EXPECT_EQ(onDisk.GetInt("DebugTime", -1), 0);
        EXPECT_EQ(onDisk.GetInt("CoinsEarned", 0), 50);
    }
}

// A "DebugTime" near the int limits would put the clock outside the years a
// date can hold, and every claim would be stored at the first or last
// moment there is: the calendar would be locked for good.
TEST(DailyRewards, AStoredOffsetBeyondTheRepresentableYearsIsTreatedAsZero) {
    for (int hours : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        testing_support::TempDir keep;
        {
            CalendarScene s({{3, 30}}, false, false, keep.path());
            s.prefs().SetInt("DebugTime", hours);
            LogCapture log;
            s.Start();
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "DebugTime " + std::to_string(hours) +
                                                            " hours is beyond the dates the calendar can hold; "
                                                            "treated as 0"))
                << hours;
            EXPECT_EQ(s.c.rewards->availableReward, 4) << hours;
            s.c.claim->Press();
            EXPECT_EQ(s.prefs().GetInt("DebugTime"), 0) << hours;
            EXPECT_EQ(DateTime::Parse(s.prefs().GetString("LastRewardTime")), s.c.rewards->now) << hours;
        }
        // A day later the next day is due, as after any claim.
        CalendarScene later(std::nullopt, false, false, keep.path());
        // Replaces the kNow set by the constructor, before the start reads it. No claim is passed
        // in, so the stored one from the folder counts: 25 hours after day 4, day 5 is due.
        later.world.Service<Clock>().SetFixed(kNow + TimeSpan::FromHours(25));
        later.Start();
        EXPECT_EQ(later.c.rewards->availableReward, 5) << hours;
    }
}

TEST(DailyRewards, WithoutAWalletTheClaimIsRefusedAndStaysDue) {
    CalendarScene s;
    s.Start();
    s.wallet->gameObject().Destroy();
    s.world.Step();
    s.c.claim->Press();
    // Nothing may be stored for a claim that paid nothing, or the day would be lost to the player.
    EXPECT_EQ(s.prefs().GetInt("LastReward"), 0);
    EXPECT_EQ(s.c.rewards->availableReward, 1);
    EXPECT_TRUE(s.c.claim->gameObject().activeSelf());
}

TEST(DailyRewards, TheFirstCalendarSurvivesSceneLoadsAndLaterCopiesRemoveThemselves) {
    EconomyScene s;
    s.world.Service<Clock>().SetFixed(kNow);
    s.world.AddScene("A", [](World& w) { MakeCalendar(w); });
    s.world.AddScene("B", [](World& w) { MakeCalendar(w); });
    s.world.LoadSceneNow("A");
    s.world.Step();
    DailyRewards* first = DailyRewards::_instance.get();
    ASSERT_NE(first, nullptr);
    LogCapture log;
    s.world.LoadScene("B");
    // The load and the copy's removal happen in these steps; LoadScene, unlike LoadSceneNow, does
    // not act at once.
    s.world.Step(2);
    EXPECT_EQ(DailyRewards::_instance.get(), first);
    EXPECT_EQ(s.world.FindObjectsOfType<DailyRewards>(true).size(), 1u);
    EXPECT_EQ(s.world.FindObjectsOfType<DailyRewardsInterface>(true).size(), 1u);
    EXPECT_FALSE(log.Contains(LogLevel::Info, " Prize reset "));
}

TEST(DailyRewards, TheTestPanelMovesTheClockAndForgetsTheClaims) {
    CalendarScene s({{2, 1}}, /*keepOpen=*/true);  // the panel lies in the window
    s.Load();
    // Set before the first frame, where the window decides whether to show the panel.
    s.c.window->isDebug = true;
    s.world.Step();
    EXPECT_TRUE(s.c.window->panelDebug->activeSelf());
    EXPECT_EQ(s.c.rewards->availableReward, 0);
    s.c.advanceDay->Press();  // 25 hours after the claim
    EXPECT_EQ(s.c.rewards->availableReward, 3);
    EXPECT_TRUE(s.c.claim->gameObject().activeSelf());
    s.c.claim->Press();
    // The claim is stored on the moved clock, with the offset.
    EXPECT_EQ(s.prefs().GetInt("DebugTime"), 24);
    // now leaves the test offset out, so the 24 hours are added to compare.
    EXPECT_EQ(DateTime::Parse(s.prefs().GetString("LastRewardTime")), s.c.rewards->now + TimeSpan::FromHours(24));
    // The offset goes from 24 to 48 hours, a full day after the claim just stored, so day 4 falls
    // due.
    for (int hour = 0; hour < 24; ++hour) s.c.advanceHour->Press();
    EXPECT_EQ(s.c.rewards->availableReward, 4);

    s.c.reset->Press();
    for (const char* key : {"LastReward", "LastRewardTime", "DebugTime"}) EXPECT_FALSE(s.prefs().HasKey(key)) << key;
    // The offset in memory has to go with the stored one, or the clock would stay moved.
    EXPECT_EQ(s.c.rewards->debugTime, TimeSpan::Zero());
    s.world.Step();  // the window looks again: day 1, as on a first start
    EXPECT_EQ(s.c.rewards->availableReward, 1);
}
