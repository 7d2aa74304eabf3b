// The review simulator: a ticket serves one launch, the card needs a star to
// submit, and "not now" ends the launch without an error too.
#include <gtest/gtest.h>

#include "platform/core/AtomicFile.h"
#include "platform/core/World.h"
#include "platform/device/Clock.h"
#include "platform/sdk/review/ReviewSimulator.h"
#include "tests/support/TempDir.h"

using namespace engine;

TEST(ReviewSimulatorTest, ATicketServesOneLaunchAndTheCardNeedsAStarToSubmit) {
    World world;
    auto& sim = world.Service<ReviewSimulator>();
    sim.settings.latency = 0;
    auto manager = ReviewManager::Create(world);
    auto request = manager->RequestReviewFlow();
    world.Step(2);
    ASSERT_TRUE(request->isDone);
    ASSERT_TRUE(request->GetResult());

    auto launch = manager->LaunchReviewFlow(request->GetResult());
    // The card is up as soon as the launch call returns; no step is needed.
    ASSERT_TRUE(sim.cardShown());
    sim.Press(ReviewButton::Submit);  // no star yet
    world.Step(2);
    // Submit without a star is ignored rather than treated as a dismissal, so the operation stays
    // open and the card can still be answered.
    EXPECT_FALSE(launch->isDone);
    sim.Press(ReviewButton::Star5);
    sim.Press(ReviewButton::Submit);
    world.Step(2);
    EXPECT_TRUE(launch->isDone);
    EXPECT_EQ(launch->error, ReviewErrorCode::NoError);
    EXPECT_EQ(sim.submitted(), 1);

    // The ticket was spent by the first launch. Using it again still returns an operation, which
    // ends with an error and shows no card.
    auto reused = manager->LaunchReviewFlow(request->GetResult());
    world.Step(2);
    EXPECT_EQ(reused->error, ReviewErrorCode::ErrorLaunchingFlow);
    EXPECT_FALSE(sim.cardShown());
}

TEST(ReviewSimulatorTest, NotNowEndsTheLaunchWithoutAnError) {
    World world;
    auto& sim = world.Service<ReviewSimulator>();
    sim.settings.latency = 0;
    auto request = sim.Request();
    world.Step(2);
    auto launch = sim.Launch(request->GetResult());
    sim.Press(ReviewButton::NotNow);
    world.Step(2);
    EXPECT_TRUE(launch->isDone);
    EXPECT_EQ(launch->error, ReviewErrorCode::NoError);
    // Only the simulator's own count tells a dismissal from a review; the caller gets the same
    // NoError for both.
    EXPECT_EQ(sim.submitted(), 0);
}

namespace {
// One launch of the game with the store's memory in `store`: a ticket is
// requested and the flow launched.
struct Launch {
    // The clock and store path are set before the request, so that the launch is judged by them.
    // The constructor stops right after launching, leaving the card open for the test to inspect
    // or press.
    explicit Launch(const std::filesystem::path& store, std::optional<DateTime> at = std::nullopt) {
        if (at) world.Service<Clock>().SetFixed(*at);
        sim.settings.latency = 0;
        sim.SetStorePath(store);
        auto request = sim.Request();
        world.Step(2);
        launch = sim.Launch(request->GetResult());
    }
    // Must stay declared before sim, whose initialiser takes a reference out of this world.
    World world;
    ReviewSimulator& sim = world.Service<ReviewSimulator>();
    std::shared_ptr<ReviewOperation> launch;
};
}  // namespace

TEST(ReviewSimulatorTest, APlayerWhoReviewedIsNotAskedAgainOnALaterLaunch) {
    testing_support::TempDir dir;
    {
        Launch first(dir.path() / "review");
        ASSERT_TRUE(first.sim.cardShown());
        first.sim.Press(ReviewButton::Star3);
        // No frame follows the press, so the review has to reach the store by the time this scope
        // destroys the first world.
        first.sim.Press(ReviewButton::Submit);
    }
    Launch second(dir.path() / "review");
    EXPECT_FALSE(second.sim.cardShown());
    second.world.Step(2);
    EXPECT_TRUE(second.launch->isDone);
    EXPECT_EQ(second.launch->error, ReviewErrorCode::NoError);
}

TEST(ReviewSimulatorTest, TheStoreShowsItsCardAtMostOnceInThirtyDaysOfTheClock) {
    testing_support::TempDir dir;
    const DateTime first(2026, 12, 1, 10, 0, 0, DateTimeKind::Utc);
    struct Case {
        double daysLater;
        bool card;
    };
    // Each launch after the first, with the store's memory carried over.
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{29.9, false}, Case{-3, false}, Case{30, true}}) {
        SCOPED_TRACE(c.daysLater);
        // Each case gets its own file, for example review-300 for 30 days, so a card shown in one
        // case cannot count against the next.
        const auto store = dir.path() / ("review-" + std::to_string(int(c.daysLater * 10)));
        {
            Launch shown(store, first);
            ASSERT_TRUE(shown.sim.cardShown());
            // The card is dismissed, not answered, so it is the showing itself that starts the 30
            // days. A clock set back 3 days still counts as inside them, and exactly 30 days is
            // enough for a new card.
            shown.sim.Press(ReviewButton::NotNow);
        }
        Launch later(store, first + TimeSpan::FromDays(c.daysLater));
        EXPECT_EQ(later.sim.cardShown(), c.card);
        // When the card is shown nobody presses it, so that launch stays open and the checks below
        // do not apply.
        if (c.card) continue;
        later.world.Step(2);
        EXPECT_TRUE(later.launch->isDone) << "a declined launch ends at once";
        EXPECT_EQ(later.launch->error, ReviewErrorCode::NoError) << "the game cannot tell";
    }
}

TEST(ReviewSimulatorTest, AReviewKeptByAnEarlierVersionStillEndsTheAsking) {
    testing_support::TempDir dir;
    std::string error;
    // The stored text holds a review but no date, so the refusal years later rests on the review
    // alone and not on the 30 day limit.
    ASSERT_TRUE(AtomicFile::Write(dir.path() / "review", "reviewed=1\n", error)) << error;
    Launch years(dir.path() / "review", DateTime(2030, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_FALSE(years.sim.cardShown());
    EXPECT_TRUE(years.sim.reviewed());
}
