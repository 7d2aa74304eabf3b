/*
 * Checks overlay drawing directly on a small framebuffer, without a world or a camera. Each test
 * fills in an ImageDraw or calls a fill, and then reads pixels inside and outside the area that
 * should be painted. Coordinates are frame pixels with y going up. The ways to limit a draw are
 * tried one by one: clip rectangle, clip polygon, mask texture and coverage mask.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/DrawContext.h"
#include "platform/render/Framebuffer.h"
#include "tests/platform/render/RenderFixture.h"

namespace engine::test {
namespace {

constexpr Color32 kBlack{0, 0, 0, 255};

// Overlay drawing on a 40 x 40 frame, cleared black.
class DrawTest : public ::testing::Test {
protected:
    // The members are already built when this body runs. Clearing to opaque black makes every
    // untouched pixel equal to kBlack, alpha included.
    DrawTest() { frame.Clear(Color::black()); }
    Framebuffer frame{40, 40};
    // Built from the frame, so it must be declared after it: members are initialised in the order
    // of declaration.
    DrawContext ctx{frame};
    AssetRef<Texture> white = SolidTexture(10, 10, {255, 255, 255, 255});
};

TEST_F(DrawTest, FillRectHonoursItsClipAndOpacity) {
    // Only the part shared by the rectangle and the clip is painted, from 10 to 20 on both axes.
    ctx.FillRect({0, 0, 20, 20}, {1, 0, 0, 1}, Rect{10, 10, 30, 30});
    EXPECT_EQ(frame.ReadPixel(15, 15), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(frame.ReadPixel(5, 5), kBlack);  // clipped away

    ImageDraw d;
    d.texture = white.get();
    d.transform = RectTransformToScreen({20, 20, 10, 10});
    // White at half opacity over black gives 127.5, so 128 with one step of slack.
    d.opacity = 0.5f;
    ctx.DrawImage(d);
    EXPECT_NEAR(frame.ReadPixel(25, 25).r, 128, 1);
}

TEST_F(DrawTest, ClipPolygonGivesHorizontalAndRadialFills) {
    // A horizontal fill of 0.25: the left quarter of a 40-pixel-wide image.
    ImageDraw d;
    d.texture = white.get();
    d.transform = RectTransformToScreen({0, 0, 40, 20});
    // The polygon is given in frame pixels, not in texels: 10 of the 40 pixels the image is
    // stretched over.
    d.clipPolygon = {{0, 0}, {10, 0}, {10, 20}, {0, 20}};
    ctx.DrawImage(d);
    EXPECT_EQ(frame.ReadPixel(5, 10).r, 255);
    EXPECT_EQ(frame.ReadPixel(15, 10), kBlack);

    // A radial 360 fill of 0.75 from the top, clockwise: a pie without its
    // top-left quarter.
    std::vector<Vector2> pie{{20, 30}};
    for (int i = 0; i <= 48; ++i) {
        // The angle starts at 90 degrees and falls by 270 in 48 steps, ending at -180, which
        // points left. The radius of 30 is well past the image's corners, about 14 pixels from its
        // centre, so the curve never cuts into the picture.
        float a = kPi / 2 - i / 48.0f * 1.5f * kPi;
        pie.push_back({20 + 30 * std::cos(a), 30 + 30 * std::sin(a)});
    }
    ImageDraw r;
    r.texture = white.get();
    r.color = {0, 1, 0, 1};
    r.transform = RectTransformToScreen({10, 20, 20, 20});
    r.clipPolygon = pie;
    ctx.DrawImage(r);
    EXPECT_EQ(frame.ReadPixel(25, 35).g, 255);   // top-right
    EXPECT_EQ(frame.ReadPixel(25, 25).g, 255);   // bottom-right
    EXPECT_EQ(frame.ReadPixel(15, 25).g, 255);   // bottom-left
    EXPECT_EQ(frame.ReadPixel(15, 35), kBlack);  // top-left not yet filled
}

TEST_F(DrawTest, MaskTextureLimitsTheImageToItsAlpha) {
    auto mask = Texture::Create(2, 1);
    // Both texels are black, so only their alpha can make the difference. Point filtering keeps
    // the step between them sharp at x 20.
    mask->SetPixel(0, 0, {0, 0, 0, 255});
    mask->SetPixel(1, 0, {0, 0, 0, 0});
    mask->filterMode = FilterMode::Point;
    mask->Apply();
    ImageDraw d;
    d.texture = white.get();
    d.transform = RectTransformToScreen({0, 0, 40, 40});
    d.maskTexture = mask.get();
    // The mask is placed by its own transform. Giving it the image's lays it exactly over the
    // image.
    d.maskTransform = d.transform;
    ctx.DrawImage(d);
    EXPECT_EQ(frame.ReadPixel(5, 20).r, 255);
    EXPECT_EQ(frame.ReadPixel(35, 20), kBlack);
}

TEST_F(DrawTest, CopyReplacesPixelsAlphaIncludedWhereOverBlends) {
    // Fully transparent blue: blending it over the frame changes nothing, while copying writes its
    // zero alpha into the frame.
    auto glass = SolidTexture(4, 4, {0, 0, 255, 0});
    ImageDraw d;
    d.texture = glass.get();
    d.transform = RectTransformToScreen({0, 0, 10, 10});
    ctx.DrawImage(d);
    EXPECT_EQ(frame.ReadPixel(5, 5), kBlack);
    d.blend = BlendMode::Copy;
    ctx.DrawImage(d);
    EXPECT_EQ(frame.ReadPixel(5, 5).a, 0);
    EXPECT_EQ(frame.ReadPixel(15, 5), kBlack);  // outside the image
}

TEST_F(DrawTest, GradientFillRunsBetweenItsStops) {
    LinearGradient g{{0, 0}, {40, 0}, {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}}};
    ctx.FillPolygon({{0, 0}, {40, 0}, {40, 40}, {0, 40}}, g);
    EXPECT_GT(frame.ReadPixel(1, 20).r, 240);
    EXPECT_GT(frame.ReadPixel(38, 20).b, 240);
    Color32 mid = frame.ReadPixel(20, 20);
    // The pixel's centre is at 20.5 of 40, so red is about 124, and the slack of 8 takes that in.
    EXPECT_NEAR(mid.r, 128, 8);
    EXPECT_NEAR(mid.b, 128, 8);
}

TEST_F(DrawTest, CoverageMasksAddUpAndLimitDraws) {
    auto mask = ctx.MakeMask();
    ctx.AddRectToMask(*mask, {0, 0, 10, 40});
    // The second area is added to the first and leaves x 10 to 30 uncovered. The temporary texture
    // lives until the end of this statement, long enough for the call.
    ctx.AddToMask(*mask, *SolidTexture(2, 2, {0, 0, 0, 255}), {}, RectTransformToScreen({30, 0, 10, 40}), 0.5f);
    EXPECT_EQ(mask->At(5, 5), 255);
    EXPECT_EQ(mask->At(20, 5), 0);
    // Full coverage and not 128: the 0.5 passed above does not scale what is added.
    EXPECT_EQ(mask->At(35, 5), 255);
    ImageDraw d;
    d.texture = white.get();
    d.transform = RectTransformToScreen({0, 0, 40, 40});
    d.coverage = mask.get();
    ctx.DrawImage(d);
    EXPECT_EQ(frame.ReadPixel(5, 5).r, 255);
    EXPECT_EQ(frame.ReadPixel(20, 5), kBlack);
    EXPECT_EQ(frame.ReadPixel(35, 5).r, 255);
}

}  // namespace
}  // namespace engine::test
