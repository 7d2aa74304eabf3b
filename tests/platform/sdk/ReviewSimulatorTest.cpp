// The review simulator: a ticket serves one launch, the card needs a star to
// submit, and "not now" ends the launch without an error too.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/sdk/review/ReviewSimulator.h"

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
    ASSERT_TRUE(sim.cardShown());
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
    EXPECT_EQ(sim.submitted(), 0);
}
