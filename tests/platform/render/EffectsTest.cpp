#include <gtest/gtest.h>

#include "platform/render/LineRenderer.h"
#include "platform/render/ShineEffect.h"
#include "tests/platform/render/RenderFixture.h"

namespace engine::test {
namespace {

TEST_F(RenderTest, LineRunsFromStartColourToEndColourAtItsWidth) {
    auto& o = world.Create("Line");
    o.Add<LineRenderer>({.positions = {{-4, 0, 0}, {4, 0, 0}},
                         .startColor = {1, 0, 0, 1},
                         .endColor = {0, 0, 1, 1},
                         .startWidth = 1,
                         .endWidth = 1});
    Frame();
    Color32 left = At({-3.5f, 0}), right = At({3.5f, 0});
    EXPECT_GT(left.r, 200);
    EXPECT_LT(left.b, 50);
    EXPECT_GT(right.b, 200);
    EXPECT_EQ(At({0, 1}), (Color32{0, 0, 0, 255}));  // beyond half the width

    auto& line = *o.GetComponent<LineRenderer>();
    line.SetPosition(1, {-4, 6, 0});  // now up the left side
    Frame();
    EXPECT_EQ(At({3.5f, 0}), (Color32{0, 0, 0, 255}));
    EXPECT_GT(At({-4, 5.5f}).b, 200);
}

TEST_F(RenderTest, ShineSweepsOverTheSpriteShapeOnlyWhileEnabled) {
    // A grey sprite, 4 x 2 units, whose top half is transparent.
    auto tex = Texture::Create(32, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) tex->SetPixel(x, y, {100, 100, 100, uint8_t(y < 8 ? 255 : 0)});
    tex->Apply();
    auto& c = SpriteObject("simpleCase", PixelSprite(tex), 0);
    auto& shine = c.Add<ShineEffect>({.color = {1, 1, 1, 1}, .width = 0.3f, .angle = 0, .duration = 1, .delay = 0});

    world.StepSeconds(0.5);  // half a sweep: the band crosses the middle
    EXPECT_NEAR(shine.bandPosition(), 0.5f, 0.05f);
    Frame();
    EXPECT_GT(At({0, -0.5f}).r, 200);                              // under the band
    EXPECT_EQ(At({-1.8f, -0.5f}), (Color32{100, 100, 100, 255}));  // away from it
    EXPECT_EQ(At({0, 0.5f}), (Color32{0, 0, 0, 255}));             // transparent part of the sprite

    shine.enabled = false;
    Frame();
    EXPECT_EQ(At({0, -0.5f}), (Color32{100, 100, 100, 255}));
}

}  // namespace
}  // namespace engine::test
