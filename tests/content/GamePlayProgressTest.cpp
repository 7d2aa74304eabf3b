// The progress row and meter: the first step with a share is at hand, its
// meter follows the share, and a step is marked done once, when its share
// reaches the end or when the game moves on from it.
#include <gtest/gtest.h>

#include <optional>

#include "content/scenes/gameplay/GamePlayProgress.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"

using namespace engine;
using content::GamePlayProgress;

TEST(GamePlayProgress, FollowsTheStepAtHandAndMarksEachStepDoneOnce) {
    Log::SetStderr(false);
    World world;
    InstallUI(world);
    std::optional<float> wash = 0.0f, glue, burn;
    auto& progress = world.Create("Progress").AddComponent<GamePlayProgress>();
    GameObject& meter = world.Create("Meter");
    progress.meter = meter;
    progress.fill = world.Create("Fill").AddComponent<Image>();
    progress.label = world.Create("Label").AddComponent<Text>();
    GameObject& washTick = world.Create("WashTick");
    GameObject& glueTick = world.Create("GlueTick");
    progress.steps = {
        {.name = "Wash", .share = [&] { return wash; }, .mark = world.Create("WashMark"), .tick = washTick},
        {.name = "Glue", .share = [&] { return glue; }, .mark = world.Create("GlueMark"), .tick = glueTick},
        {.name = "Burn", .share = [&] { return burn; }}};
    world.Step();
    EXPECT_TRUE(meter.activeSelf());
    EXPECT_EQ(progress.label->text, "Wash");

    wash = 0.5f;
    world.Step();
    EXPECT_FLOAT_EQ(progress.fill->fillAmount, 0.5f);
    EXPECT_FALSE(progress.steps[0].done);
    wash = 1.0f;
    world.Step();
    EXPECT_TRUE(progress.steps[0].done);
    EXPECT_TRUE(washTick.activeSelf());

    // The glue's step ends in the frame its tool goes: leaving it marks it done.
    wash.reset();
    glue = 0.3f;
    world.Step();
    EXPECT_EQ(progress.label->text, "Glue");
    EXPECT_FALSE(glueTick.activeSelf());
    glue.reset();
    world.Step();
    EXPECT_TRUE(progress.steps[1].done);
    EXPECT_FALSE(meter.activeSelf());

    // A step without a mark starts again when it comes back.
    burn = 1.0f;
    world.Step();
    EXPECT_TRUE(progress.steps[2].done);
    burn.reset();
    world.Step();
    burn = 0.0f;
    world.Step();
    EXPECT_FALSE(progress.steps[2].done);
    EXPECT_FLOAT_EQ(progress.fill->fillAmount, 0);
}
