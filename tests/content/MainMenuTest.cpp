// The main menu as installed: the review is asked for only once a case has
// been finished, the coin plus opens the calendar, and the settings' privacy
// options bring the consent form back with a changed answer kept.
#include <gtest/gtest.h>

#include "content/autoplay/AutoplayHand.h"
#include "flow/RateUsManager.h"
#include "flow/keys/PrefKeys.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/sdk/consent/ConsentFormOverlay.h"
#include "platform/sdk/consent/ConsentSimulator.h"
#include "platform/sdk/overlay/SdkOverlays.h"
#include "platform/sdk/review/ReviewSimulator.h"
#include "tests/support/TempDir.h"
#include "tests/support/gameplay/ScreenFixture.h"

using namespace engine;

namespace {

// Each Menu is one launch of the game on the directory it is given. Two built one after the other
// on the same path share what was stored there, while a new TempDir gives a first launch.
struct Menu : ScreenFixture {
    // `finished`: the cases finished before this launch.
    Menu(const std::filesystem::path& shared, int finished) : ScreenFixture(shared) {
        Install("MainMenu", [&](World& w) {
            // Zero writes nothing, so the key stays absent as on a first launch instead of being
            // stored as 0.
            if (finished) w.Service<Prefs>().SetInt(keys::kCasesFinished, finished);
            w.Service<ConsentSimulator>().SetStorePath(data / "consent");
            w.Service<ReviewSimulator>().SetStorePath(data / "review");
        });
        // The menu runs here, so tests can check the review and the calendar straight after
        // construction without stepping frames themselves.
        hand.Seconds(1.5);
    }
    ReviewSimulator& review() { return world.Service<ReviewSimulator>(); }
    ConsentSimulator& consent() { return world.Service<ConsentSimulator>(); }
    // Looks the button up on the page showing now. If that page lacks it, nothing is tapped and no
    // failure is raised, so callers check the page or the answer afterwards.
    void PressOnForm(ConsentButton wanted) {
        // Boxes measure y from the top and taps from the bottom, hence the flip: a box at y 1600
        // with height 100 is tapped at 1920 - 1650 = 270.
        for (auto& [button, box] : ConsentFormOverlay::Buttons(consent().page(), 1080, 1920))
            if (button == wanted) hand.Tap(Vector2{box.x + box.width / 2, 1920 - (box.y + box.height / 2)});
        hand.Frames(2);
    }
};

}  // namespace

TEST(MainMenu, TheReviewIsAskedForOnlyOnceACaseHasBeenFinished) {
    for (int finished : {0, 1, 3}) {
        SCOPED_TRACE(finished);
        // A new directory for each count keeps one pass's review request from affecting the next.
        testing_support::TempDir dir;
        Menu m(dir.path(), finished);
        // One request per launch, not one per case: 0, 1 and 3 finished cases give 0, 1 and 1.
        EXPECT_EQ(m.review().requests(), finished ? 1 : 0);
        EXPECT_EQ(m.review().cardShown(), finished > 0);
        EXPECT_EQ(RateUsManager::instance.get() != nullptr, finished > 0);
    }
}

TEST(MainMenu, ASecondLaunchWithinThirtyDaysIsNotAskedAgain) {
    testing_support::TempDir dir;
    {
        // The inner scope ends the first launch before the second opens the same directory.
        Menu first(dir.path(), 1);
        ASSERT_TRUE(first.review().cardShown());
        first.review().Press(ReviewButton::NotNow);
    }
    Menu second(dir.path(), 2);
    // Shows that the request was made, so the missing card below comes from the store's limit and
    // not from the menu staying silent.
    EXPECT_EQ(second.review().launches(), 1) << "the game asks";
    EXPECT_FALSE(second.review().cardShown()) << "the store says no";
}

TEST(MainMenu, TheCoinPlusOpensTheCalendar) {
    testing_support::TempDir dir;
    Menu m(dir.path(), 0);
    ASSERT_TRUE(m.CalendarOpen()) << "a first launch has a reward due";
    // The calendar opened by itself, so it is closed first; otherwise the last check would pass
    // without the coin plus.
    m.hand.Tap(m.At("DailyRewards/DailyRewardsCanvas/Box/CloseWindowBtn"), "close");
    m.hand.Frames(2);
    ASSERT_FALSE(m.CalendarOpen());
    m.hand.Tap(m.At("Canvas/CoinsPlusBtn"), "the coin plus");
    m.hand.Frames(2);
    EXPECT_TRUE(m.CalendarOpen());
}

TEST(MainMenu, PrivacyOptionsShowTheConsentFormAgainAndKeepAChangedAnswer) {
    testing_support::TempDir dir;
    {
        Menu m(dir.path(), 0);
        m.hand.Tap(m.At("DailyRewards/DailyRewardsCanvas/Box/CloseWindowBtn"), "close");
        m.hand.Tap(m.At("Canvas/SettingBtn"), "settings");
        m.hand.Frames(30);
        m.hand.Tap(m.At("Canvas/SettingPop/Box/PrivacyOptionsBtn"), "privacy options");
        m.hand.Frames(2);
        ASSERT_EQ(m.consent().page(), ConsentPage::Main);
        m.PressOnForm(ConsentButton::DoNotConsent);
        EXPECT_EQ(m.consent().page(), ConsentPage::Hidden);
        EXPECT_FALSE(m.consent().stored().personalisedAds);

        // Again, from the answer now kept: allow measurement only.
        m.hand.Tap(m.At("Canvas/SettingPop/Box/PrivacyOptionsBtn"), "privacy options");
        m.hand.Frames(2);
        m.PressOnForm(ConsentButton::ManageOptions);
        EXPECT_FALSE(m.consent().draft().personalisedAds) << "the form starts from the kept answer";
        // A toggle flips the draft, and measurement was off in the kept answer, so one press turns
        // it on. Personalised ads are left alone and stay off.
        m.PressOnForm(ConsentButton::ToggleMeasurement);
        m.PressOnForm(ConsentButton::Confirm);
        EXPECT_EQ(m.consent().formsShown(), 2);
    }
    // The next launch reads the answer from the consent store.
    World later;
    auto& consent = later.Service<ConsentSimulator>();
    consent.SetStorePath(dir.path() / "consent");
    // Without latency the update is done within the two steps below. The store path has to be set
    // before Update, or the kept answer would not be found.
    consent.settings.latency = 0;
    consent.Update({}, [](std::optional<FormError>) {});
    later.Step(2);
    EXPECT_EQ(consent.GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_FALSE(consent.stored().personalisedAds);
    EXPECT_TRUE(consent.stored().measurement);
}
