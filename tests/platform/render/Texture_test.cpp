/*
 * Checks texture reads and writes, sprite rectangles and quad coordinates through direct calls,
 * without stepping a world or drawing. Reads outside a texture are clamped, while writes that do
 * not fit are refused and logged, so the tests compare both the contents and the number of log
 * lines.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"
#include "tests/platform/render/RenderFixture.h"

namespace engine::test {
namespace {

TEST(Texture, ReadsClampToTheEdgeAndBadWritesChangeNothing) {
    Texture t(2, 2);
    t.SetPixel(1, 1, {9, 8, 7, 6});
    EXPECT_EQ(t.GetPixel(5, 9), (Color32{9, 8, 7, 6}));   // clamped to (1, 1)
    // Texel (1, 1) in a texture two wide starts at byte (1 + 1 * 2) * 4 = 12.
    EXPECT_EQ(t.pixels()[(1 + 1 * 2) * 4], 9);            // row 1 is the upper row, bytes in r, g, b, a order

    LogCapture log;
    t.SetPixel(2, 0, {1, 1, 1, 1});
    // A 2 x 2 texture needs 16 bytes, so this is one short; the three colours below are likewise
    // one short of four. Each refused write logs one line.
    std::vector<uint8_t> shortData(15, 255);
    EXPECT_FALSE(t.LoadRawTextureData(shortData));
    t.SetPixels32(std::vector<Color32>(3));
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(t.GetPixels32(), (std::vector<Color32>{{}, {}, {}, {9, 8, 7, 6}}));
}

TEST(Texture, BilinearReadsBlendNeighbouringTexels) {
    Texture t(2, 1);
    t.SetPixel(0, 0, {0, 0, 0, 255});
    t.SetPixel(1, 0, {255, 255, 255, 255});
    // The texel centres lie at u = 0.25 and 0.75, so 0.5 is halfway between black and white.
    EXPECT_NEAR(t.GetPixelBilinear(0.5f, 0.5f).r, 0.5f, 1e-3f);
    EXPECT_NEAR(t.GetPixelBilinear(0.0f, 0.5f).r, 0.0f, 1e-3f);  // clamped at the edge
}

TEST(Sprite, ARectOutsideItsTextureIsClampedWithAWarning) {
    LogCapture log;
    auto s = Sprite::Create(Texture::Create(10, 10), {5, 5, 10, 10});
    EXPECT_EQ(s->rect, (Rect{5, 5, 5, 5}));
    EXPECT_EQ(log.lines().size(), 1u);
    // Without a given rectangle the sprite covers the whole texture, and 64 pixels giving 0.64
    // units means 100 pixels per unit by default.
    EXPECT_EQ(Sprite::Create(Texture::Create(64, 32))->size(), (Vector2{0.64f, 0.32f}));
}

TEST(Mesh, QuadReportsTextureCoordinatesInsideAndNothingOutside) {
    auto quad = Mesh::Quad();
    struct Case { Vector2 local; std::optional<Vector2> uv; };
    // The quad spans -0.5 to 0.5 on both axes and its coordinates are the local point plus 0.5, so
    // (0.25, 0.4) gives (0.75, 0.9).
    const Case cases[] = {
        {{0, 0}, Vector2{0.5f, 0.5f}},
        {{-0.5f, -0.5f}, Vector2{0, 0}},
        {{0.25f, 0.4f}, Vector2{0.75f, 0.9f}},
        {{0.6f, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        auto uv = quad->UVAt(c.local);
        ASSERT_EQ(uv.has_value(), c.uv.has_value());
        if (uv) {
            EXPECT_NEAR(uv->x, c.uv->x, 1e-5f);
            EXPECT_NEAR(uv->y, c.uv->y, 1e-5f);
        }
    }
}

}  // namespace
}  // namespace engine::test
