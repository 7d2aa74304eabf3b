/*
 * Checks drawing into a Painter and turning the result into a texture, and then saving and reading
 * back a Framebuffer. Pixels are compared by value, with some slack where blending or rounding
 * comes in. The failing cases capture the log and expect a false result together with exactly one
 * logged line.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include "platform/core/Log.h"
#include "platform/render/Painter.h"
#include "tests/platform/render/RenderFixture.h"
#include "tests/support/TempDir.h"

namespace engine::test {
namespace {

TEST(Painter, DrawsTopDownAndStoresStraightColoursBottomRowFirst) {
    Painter p(4, 4);
    // The painter counts y downward, while texture rows count upward, so this lands in row 3. With
    // premultiplied colours red would read about 128 instead of 255.
    p.Rectangle({0, 0, 2, 1}).Fill(Paint::Solid({1, 0, 0, 0.5f}));  // top-left, half transparent
    auto t = p.ToTexture("swatch", FilterMode::Point);
    EXPECT_EQ(t->filterMode, FilterMode::Point);
    Color32 c = t->GetPixel(0, 3);  // the top row is row 3
    EXPECT_EQ(c.r, 255);            // straight, not premultiplied
    EXPECT_NEAR(c.a, 128, 1);
    EXPECT_EQ(t->GetPixel(0, 0).a, 0);
    EXPECT_EQ(t->GetPixel(3, 3).a, 0);
}

TEST(Painter, TextLeavesInkAndMeasuresWiderForLongerText) {
    Painter p(64, 32);
    TextStyle style{.size = 20, .bold = true};
    float ad = p.MeasureText("AD", style).x;
    EXPECT_GT(ad, 10);
    // 13 letters against 2. A factor of 4 leaves room for letters of different widths.
    EXPECT_GT(p.MeasureText("ADVERTISEMENT", style).x, 4 * ad);
    p.Text("AD", {4, 24}, style, Paint::Solid(Color::white()));
    auto t = p.ToTexture();
    int inked = 0;
    // Counts only pixels more than half opaque, so faint smoothed edges do not pass for ink.
    for (Color32 c : t->GetPixels32()) inked += c.a > 128;
    EXPECT_GT(inked, 30);
}

TEST(Painter, GradientsBlendFromStopToStop) {
    Painter p(100, 1);
    p.Rectangle({0, 0, 100, 1}).Fill(Paint::Linear({0, 0}, {100, 0}, {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}}));
    auto t = p.ToTexture();
    EXPECT_GT(t->GetPixel(0, 0).r, 240);
    EXPECT_GT(t->GetPixel(99, 0).b, 240);
    EXPECT_NEAR(t->GetPixel(50, 0).r, 128, 6);
}

TEST(Painter, CopyToRefusesATextureOfAnotherSize) {
    Painter p(4, 4);
    // Only the width differs, so matching heights must not be enough.
    Texture wrong(5, 4);
    LogCapture log;
    EXPECT_FALSE(p.CopyTo(wrong));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(FramebufferPng, SavesWhatWasDrawnAndReportsAFileItCannotWrite) {
    Framebuffer frame(8, 4);
    frame.Clear({0, 0, 1, 1});
    testing_support::TempDir dir;
    std::string path = (dir.path() / "shot.png").string();
    ASSERT_TRUE(frame.SavePng(path));
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    // On failure cairo returns a surface in an error state and not null, so the status is checked
    // before the pixels are read.
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 8);
    auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(png));
    // Cairo keeps a pixel as one 32-bit number with alpha in the top byte and blue in the lowest.
    EXPECT_EQ(px[0], 0xFF0000FFu);
    // The pixels belong to the surface, so it is released only after they were read.
    cairo_surface_destroy(png);

    // Starts after the successful save, so only the failing one is counted. The folder "missing"
    // was never made.
    LogCapture log;
    EXPECT_FALSE(frame.SavePng((dir.path() / "missing" / "shot.png").string()));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(FramebufferReadback, ReadPixelsCopiesAScreenRectIntoATexture) {
    Framebuffer frame(10, 10);
    frame.Clear({1, 0, 0, 1});
    Texture t(4, 4);
    // The rectangle runs from 8 to 12 on a frame of 10, so just 2 x 2 pixels exist. They go to the
    // texture's corner at (0, 0), and the other texels stay clear.
    frame.ReadPixels({8, 8, 4, 4}, t, 0, 0);  // partly off the frame
    EXPECT_EQ(t.GetPixel(0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(t.GetPixel(1, 1), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(t.GetPixel(3, 3).a, 0);  // nothing there to copy
}

}  // namespace
}  // namespace engine::test
