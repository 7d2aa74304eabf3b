#include <gtest/gtest.h>

#include <pixman.h>

#include "platform/render/PictureSplit.h"

namespace engine::test {
namespace {

bool In(const std::vector<pix::Box>& boxes, int x, int y) {
    for (const pix::Box& b : boxes)
        if (x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1) return true;
    return false;
}

TEST(PictureSplit, TranslucentPixelsUnderTwoDrawsAreReplayedAndTheRestPictured) {
    // 120 x 70 at frame (30, 20): clear all round, an opaque middle, a
    // translucent rim, and a translucent shadow off to the right that only
    // one draw reaches.
    constexpr int w = 120, h = 70, atX = 30, atY = 20;
    pix::Image picture(pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, nullptr, 0));
    auto* bits = pixman_image_get_data(picture.get());
    const int words = pixman_image_get_stride(picture.get()) / 4;
    auto alphaAt = [](int x, int y) -> uint32_t {
        if (x >= 10 && x < 70 && y >= 5 && y < 65) {
            const bool rim = x < 13 || x >= 67 || y < 8 || y >= 62;
            return rim ? 128 : 255;
        }
        if (x >= 90 && x < 110 && y >= 20 && y < 50) return 60;  // the shadow alone
        return 0;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t a = alphaAt(x, y);
            bits[y * words + x] = a << 24 | (a / 2) << 16 | (a / 3) << 8 | a / 4;
        }
    // The body and a layer on it; the shadow's own draw further right.
    const std::vector<pix::Box> drawn = {
        {atX + 10, atY + 5, atX + 70, atY + 65}, {atX + 10, atY + 5, atX + 70, atY + 65}, {atX + 85, atY + 15, atX + 115, atY + 55}};
    std::vector<pix::Box> replayed, pictured;
    SplitPicture(picture.get(), atX, atY, drawn, replayed, pictured);

    int replayedPixels = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t a = alphaAt(x, y);
            const bool r = In(replayed, atX + x, atY + y), p = In(pictured, atX + x, atY + y);
            replayedPixels += r;
            EXPECT_FALSE(r && p) << x << "," << y << " both";
            if (a > 0 && a < 255 && x < 80) {
                EXPECT_TRUE(r) << x << "," << y << " rim not replayed";
            }
            if (a > 0 && !r) {
                EXPECT_TRUE(p) << x << "," << y << " lost";
            }
            if (x >= 85) {
                EXPECT_FALSE(r) << x << "," << y << " a single draw is exact";
            }
        }
    // The rim and what joins its runs, not the whole body.
    EXPECT_LT(replayedPixels, 60 * 60);
    // No box spends time on the clear columns around the picture.
    for (const pix::Box& b : pictured) EXPECT_TRUE(b.x0 >= atX + 10 && b.x1 <= atX + 110) << b.x0 << ".." << b.x1;
}

}  // namespace
}  // namespace engine::test
