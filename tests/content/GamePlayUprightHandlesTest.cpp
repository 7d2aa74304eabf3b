// A sticker's handles keep their size and stay upright while the sticker is
// sized (its z scale 0, as the slider leaves it) and turned; its frame follows.
#include <gtest/gtest.h>

#include "content/scenes/gameplay/GamePlayUprightHandles.h"
#include "platform/core/World.h"

using namespace engine;

TEST(GamePlayUprightHandles, UndoTheStickersSizeAndTurnButNotTheFrames) {
    World world;
    GameObject& sticker = world.Create("Sticker");
    GameObject& group = world.Create("Handles", &sticker.transform());
    GameObject& frame = world.Create("Frame", &group.transform());
    GameObject& tick = world.Create("Tick", &group.transform());
    tick.transform().SetLocalPosition({1.2f, 1.2f, 0});
    group.AddComponent<content::GamePlayUprightHandles>().frame = frame;

    sticker.transform().SetLocalScale({1.6f, 1.6f, 0});
    sticker.transform().SetLocalRotation(55);
    world.Step();
    EXPECT_NEAR(tick.transform().lossyScale().x, 1, 1e-5f);
    EXPECT_NEAR(tick.transform().lossyScale().y, 1, 1e-5f);
    EXPECT_NEAR(tick.transform().rotation(), 0, 1e-4f);
    EXPECT_EQ(tick.transform().localScale().z, 1);
    EXPECT_NEAR(frame.transform().lossyScale().x, 1.6f, 1e-5f);
    EXPECT_NEAR(frame.transform().rotation(), 55, 1e-4f);
    // It still rides at the sticker's corner.
    EXPECT_NEAR(tick.transform().position().x, sticker.transform().TransformPoint({1.2f, 1.2f, 0}).x, 1e-4f);

    sticker.transform().SetLocalScale({0, 0, 0});  // nothing to undo; nothing divided by it
    world.Step();
    EXPECT_TRUE(std::isfinite(tick.transform().localScale().x));
}
