// The review simulator: a ticket serves one launch, the card needs a star to
// submit, and "not now" ends the launch without an error too.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/sdk/review/ReviewSimulator.h"
#include "tests/support/TempDir.h"

using namespace engine;

// Follows one ticket through a whole launch and then tries it again. The second try must fail with
// an error and without showing a card.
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
    // The card is up as soon as the launch call returns, with no frame in between, so the button
    // presses can follow directly.
    ASSERT_TRUE(sim.cardShown());
    // A press without a star is ignored: the launch stays open and the card still takes the star
    // and the second submit.
    sim.Press(ReviewButton::Submit);  // no star yet
    world.Step(2);
    EXPECT_FALSE(launch->isDone);
    sim.Press(ReviewButton::Star5);
    sim.Press(ReviewButton::Submit);
    world.Step(2);
    EXPECT_TRUE(launch->isDone);
    EXPECT_EQ(launch->error, ReviewErrorCode::NoError);
    EXPECT_EQ(sim.submitted(), 1);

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
    // The launch result is the same as after a submitted review, so only this count tells the two
    // apart.
    EXPECT_EQ(sim.submitted(), 0);
}

namespace {
// One launch of the game with the store's memory in `store`: a ticket is
// requested and the flow launched.
struct Launch {
    explicit Launch(const std::filesystem::path& store) {
        sim.settings.latency = 0;
        // The path has to be set before the launch below, which decides from the store whether to
        // show the card.
        sim.SetStorePath(store);
        auto request = sim.Request();
        world.Step(2);
        // The ticket is read only after the two frames above, when the request has been answered.
        launch = sim.Launch(request->GetResult());
    }
    World world;
    // Initialised from `world`, so it must be declared after it.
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
        // No frame runs between this press and the end of the scope, so the review must be
        // remembered without waiting for a later step.
        first.sim.Press(ReviewButton::Submit);
    }
    Launch second(dir.path() / "review");
    // The launch still ends normally below although no card appears, so a game that waits for the
    // operation does not hang.
    EXPECT_FALSE(second.sim.cardShown());
    second.world.Step(2);
    EXPECT_TRUE(second.launch->isDone);
    EXPECT_EQ(second.launch->error, ReviewErrorCode::NoError);
}
