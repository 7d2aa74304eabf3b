// The review prompt: one living instance across loads, the two steps and
// their log lines, and silence on either failure.
#include <gtest/gtest.h>

#include "flow/RateUsManager.h"
#include "platform/device/Application.h"
#include "platform/sdk/review/ReviewSimulator.h"
#include "tests/flow/FlowWorld.h"

using namespace engine;

namespace {

struct Prompt {
    explicit Prompt(ReviewFailure failure = ReviewFailure::None) {
        // Set before the scene loads, because the manager makes its request by itself once it is
        // there; no test asks for one.
        review().settings = {.failure = failure, .latency = 0.1};
        game.world.AddScene("MainMenu", [](World& w) { w.Create("RateUs").AddComponent<RateUsManager>(); });
        game.world.LoadSceneNow("MainMenu");
    }
    ReviewSimulator& review() { return game.world.Service<ReviewSimulator>(); }
    // Matches only the beginning shared by the request and launch lines, so it counts every step
    // that was logged.
    int RateUsLines() { return game.Logged("Rate Us Request"); }

    FlowWorld game;
};

TEST(RateUsManagerTest, RequestsThenLaunchesAndLogsBothSteps) {
    Prompt p;
    // Leaves ample room for the simulator's 0.1 s latency, so the card is already up.
    p.game.world.StepSeconds(0.5);
    ASSERT_TRUE(p.review().cardShown());
    EXPECT_TRUE(RateUsManager::instance->holdsTicket());
    EXPECT_EQ(p.game.Logged("Rate Us Request play : ReviewInfo("), 1);
    EXPECT_EQ(p.game.Logged("Rate Us Request : ReviewOperation(request, done, NoError)"), 1);

    p.review().Press(ReviewButton::Star4);
    p.review().Press(ReviewButton::Submit);
    p.game.world.StepSeconds(0.5);
    // The ticket is held while the card is open and let go once the launch has ended.
    EXPECT_FALSE(RateUsManager::instance->holdsTicket());
    EXPECT_EQ(p.game.Logged("Rate Us Request : ReviewOperation(launch, done, NoError)"), 1);
    // Two lines from the request and one from the launch, with no others in between.
    EXPECT_EQ(p.RateUsLines(), 3);
}

TEST(RateUsManagerTest, AReloadedCopyGivesWayAndNoSecondRequestIsMade) {
    Prompt p;
    p.game.world.Step();
    // Kept as a plain pointer to check after the reload that the very same object is still the
    // instance.
    RateUsManager* first = RateUsManager::instance.get();
    p.game.world.LoadSceneNow("MainMenu");
    p.game.world.StepSeconds(0.5);
    EXPECT_EQ(RateUsManager::instance.get(), first);
    EXPECT_EQ(p.game.world.FindObjectsOfType<RateUsManager>().size(), 1u);
    EXPECT_EQ(p.review().requests(), 1);
}

TEST(RateUsManagerTest, FailuresEndSilently) {
    struct Case {
        ReviewFailure failure;
        bool offline;
        int launches;
    };
    // The first three cases end before a launch and log nothing. The last one passes the request,
    // so it counts one launch although that launch fails.
    for (const Case& c : {Case{ReviewFailure::Request, false, 0}, Case{ReviewFailure::StoreNotFound, false, 0},
                          Case{ReviewFailure::None, true, 0}, Case{ReviewFailure::Launch, false, 1}}) {
        SCOPED_TRACE(ToString(c.failure));
        Prompt p(c.failure);
        // Prompt has loaded the scene but stepped no frame yet, so the connection is gone before
        // the first one runs.
        if (c.offline) p.game.world.Service<Application>().SetInternetReachability(NetworkReachability::NotReachable);
        p.game.world.StepSeconds(1);
        EXPECT_EQ(p.review().launches(), c.launches);
        EXPECT_FALSE(p.review().cardShown());
        EXPECT_FALSE(RateUsManager::instance->holdsTicket());
        // A failed launch still logged the request's two lines, and nothing after.
        EXPECT_EQ(p.RateUsLines(), c.launches ? 2 : 0);
    }
}

}  // namespace
