#include "canvas/BrushImageStamp.h"

#include <gtest/gtest.h>

#include "tests/canvas/StampTestSupport.h"

namespace {

BrushImage SolidBrush(int w, int h, uint8_t alpha, int texW, int texH) {
    std::vector<uint8_t> rgba(size_t(w) * h * 4, 0);
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = alpha;
    BrushImage b;
    b.Load(std::move(rgba), w, h, texW, texH);
    return b;
}

TEST(BrushImageStamp, PlacementOriginTable) {
    struct Case {
        int bw, bh, px, py, startX, startY;
    };
    // 100 x 80 canvas. The vertical offset uses half the width; the top clamp
    // is row 1; "reaches the far edge" already counts at equality.
    const Case cases[] = {
        {64, 32, 10, 10, 0, 1},    // the example: origin (0, 1)
        {10, 10, 50, 40, 45, 35},  // centred
        {10, 20, 50, 40, 45, 35},  // height does not centre
        {10, 10, 5, 6, 0, 1},      // startY 1 clamps to 1
        {10, 10, 5, 5, 0, 1},      // startY 0 becomes 1
        {10, 10, 95, 75, 90, 70},  // far edges: 90 + 10 >= 100, 70 + 10 >= 80
        {10, 10, 94, 74, 89, 69},  // just inside
        {11, 11, 50, 40, 45, 35},  // half of 11 truncates to 5
    };
    for (const Case& c : cases) {
        BrushImage b = SolidBrush(c.bw, c.bh, 255, 100, 80);
        BrushOrigin o = PlaceBrushImage(b, c.px, c.py, 100, 80);
        EXPECT_EQ(o.startX, c.startX) << c.bw << "x" << c.bh << " at " << c.px << "," << c.py;
        EXPECT_EQ(o.startY, c.startY) << c.bw << "x" << c.bh << " at " << c.px << "," << c.py;
    }
}

TEST(BrushImageStamp, BlendStepTable) {
    struct Case {
        uint8_t current, target, brushAlpha;
        float strength;
        uint8_t expected;
    };
    const Case cases[] = {
        {0, 255, 255, 0.01f, 6},                                   // 0.0255 * 255 = 6.5 -> 6
        {216, 255, 255, 0.01f, 216},                               // settles: 39 * 0.0255 < 1
        {215, 255, 255, 0.01f, 216},   {255, 0, 255, 0.01f, 248},  // downwards: 255 - 6.5 = 248.5 -> 248
        {100, 100, 255, 0.01f, 100},   {0, 200, 128, 0.01f, 2},    // f = 0.0128, 2.56 -> 2
        {0, 255, 255, 0.392157f, 255},                             // f = 1: straight to the target
        {0, 255, 255, 1.0f, 255},                                  // f = 2.55 overshoots and is held at 255
        {200, 0, 255, 1.0f, 0},                                    // and undershoots to 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(BlendBrushAlpha(c.current, c.target, c.brushAlpha, c.strength), c.expected)
            << int(c.current) << " -> " << int(c.target) << " brush " << int(c.brushAlpha) << " strength "
            << c.strength;
}

TEST(BrushImageStamp, RepeatedStampsFromZeroSettleAt216) {
    TestPicture pic(20, 20);
    for (size_t i = 3; i < pic.pixels.size(); i += 4) pic.pixels[i] = 0;
    PaintSurface s = pic.Surface();
    BrushImage b = SolidBrush(4, 4, 255, 20, 20);
    for (int n = 0; n < 400; ++n) StampBrushImage(s, b, 10, 10, 255, 0.01f, false, nullptr);
    // Target is the clearing image's alpha at each pixel (paint alpha 255).
    for (int y = 8; y < 12; ++y)
        for (int x = 8; x < 12; ++x) {
            int t = pic.ClearAlpha(x, y);
            int settled = pic.Alpha(x, y);
            EXPECT_LE(settled, t);
            EXPECT_LT((t - settled) * 0.0255f, 1.0f) << x << "," << y;
        }
}

TEST(BrushImageStamp, WritesOnlyAlphaUnderTheBrushAndRespectsItsAlpha) {
    TestPicture pic(30, 30);
    const auto before = pic.pixels;
    std::vector<uint8_t> rgba(6 * 6 * 4, 0);
    rgba[(2 * 6 + 3) * 4 + 3] = 255;  // one opaque brush pixel at (3, 2)
    BrushImage b;
    b.Load(rgba, 6, 6, 30, 30);
    PaintSurface s = pic.Surface();
    StampBrushImage(s, b, 15, 15, 100, 0.5f, false, nullptr);
    // Origin (12, 12): only canvas pixel (15, 14) changes, and only its alpha.
    for (size_t i = 0; i < pic.pixels.size(); ++i) {
        if (i == (14 * 30 + 15) * 4 + 3) continue;
        ASSERT_EQ(pic.pixels[i], before[i]) << "byte " << i;
    }
    EXPECT_EQ(pic.Alpha(15, 14), BlendBrushAlpha(before[(14 * 30 + 15) * 4 + 3], 100, 255, 0.5f));
}

TEST(BrushImageStamp, TransparentBrushOrLockedAreaChangesNothing) {
    struct Case {
        uint8_t brushAlpha;
        bool useLockArea;
        bool withMask;
    };
    for (Case c : {Case{0, false, false}, Case{255, true, true}, Case{255, true, false}}) {
        TestPicture pic(30, 30);
        const auto before = pic.pixels;
        std::vector<uint8_t> lock(pic.pixels.size(), 0);  // never filled: nothing is unlocked
        BrushImage b = SolidBrush(8, 8, c.brushAlpha, 30, 30);
        PaintSurface s = pic.Surface();
        StampBrushImage(s, b, 15, 15, 100, 1.0f, c.useLockArea, c.withMask ? lock.data() : nullptr);
        EXPECT_EQ(pic.pixels, before);
    }
}

TEST(BrushImageStamp, LockMaskOfOnePassesOnlyThere) {
    TestPicture pic(30, 30);
    std::vector<uint8_t> lock(pic.pixels.size(), 0);
    lock[(15 * 30 + 15) * 4] = 1;
    lock[(15 * 30 + 16) * 4] = 2;  // only exactly 1 unlocks
    BrushImage b = SolidBrush(8, 8, 255, 30, 30);
    PaintSurface s = pic.Surface();
    const auto before = pic.pixels;
    StampBrushImage(s, b, 15, 15, 0, 0.392157f, true, lock.data());
    EXPECT_EQ(pic.Alpha(15, 15), 0);
    EXPECT_EQ(pic.Alpha(16, 15), before[(15 * 30 + 16) * 4 + 3]);
}

TEST(BrushImageStamp, BrushLargerThanTheCanvasStaysInside) {
    // Placement alone would start at a negative origin; the stamp clips.
    TestPicture pic(16, 12);
    std::vector<uint8_t> guarded = pic.pixels;
    BrushImage b = SolidBrush(40, 30, 255, 16, 12);
    PaintSurface s = pic.Surface();
    StampBrushImage(s, b, 8, 6, 0, 0.392157f, false, nullptr);
    // startX = 0 (left clamp), startY = 1: rows 1.. of the canvas are set.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(pic.Alpha(x, y) == 0, y >= 1 || guarded[(size_t(y) * 16 + x) * 4 + 3] == 0) << x << "," << y;
}

}  // namespace
