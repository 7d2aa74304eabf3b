/*
 * Checks that pictures drawn turned, scaled, mirrored or sheared over a frame come out bit for bit
 * as pixman's bilinear OVER draws them, with no tolerance. The first test builds a seeded random
 * picture and frame for each placement, turns one affine map into the inputs of both renderers,
 * and compares their buffers on each code path the machine offers. The second goes through the
 * whole compositor, rendering one scene twice with a flag switched between the renders.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/render/DrawContext.h"
#include "platform/render/Framebuffer.h"
#include "platform/render/TurnedDraw.h"
#include "tests/platform/render/RenderFixture.h"

namespace engine::test {
namespace {

using pix::TurnedPath;

// Premultiplied pixels with a clear outer ring; some clear patches inside,
// so the skipping of clear neighbours is crossed in and out of.
std::vector<uint32_t> RingedPicture(int w, int h, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<uint32_t> px(size_t(w) * h, 0);
    // Starting at 1 and stopping one short leaves the border words at zero, which is the clear
    // ring. A picture needs at least 3 by 3 pixels to have an inside at all.
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) {
            // Clear patches are up to 5 wide and 3 high: x = 15 to 19 with y = 1 gives 3 + 0, so
            // those pixels stay zero.
            if ((x / 5 + y / 3) % 4 == 3) continue;
            const uint32_t a = rng() % 3 == 0 ? 255 : rng() % 256;
            // No channel may exceed its alpha, or the word would not be a valid premultiplied
            // colour; with a = 128 the remainder lies in 0 to 128.
            auto ch = [&] { return a ? rng() % (a + 1) : 0; };
            px[size_t(y) * w + x] = (a << 24) | (ch() << 16) | (ch() << 8) | ch();
        }
    return px;
}

// Unlike the picture, the frame has no ring or patches. About half its pixels are opaque and the
// rest have random alpha, so OVER is tried on translucent destinations too.
std::vector<uint32_t> RandomFrame(int w, int h, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<uint32_t> px(size_t(w) * h);
    for (uint32_t& p : px) {
        const uint32_t a = rng() % 2 ? 255 : rng() % 256;
        auto ch = [&] { return a ? rng() % (a + 1) : 0; };
        p = (a << 24) | (ch() << 16) | (ch() << 8) | ch();
    }
    return px;
}

// One case of the table: the fields feed SourceToFrame, except that alpha fades the whole picture
// and name labels failures.
struct Placement {
    const char* name;
    int width, height;     // the picture
    float degrees;         // turn
    float scaleX, scaleY;  // negative: mirrored
    float shear;           // x += shear * y before the turn
    Vector2 centre;        // in the frame, between pixels
    uint8_t alpha;
};

// Picture pixels (top row first) to frame pixels: about the picture's
// centre, sheared, scaled, turned, then put at `centre`.
Affine2 SourceToFrame(const Placement& p) {
    // The matrices list the x column, the y column, then the offset, and the rightmost factor acts
    // first. For a 30 by 30 picture turned 90 degrees about (40, 40), corner (0, 0) goes to (-15,
    // -15), then to (15, -15) by the turn, and lands at (55, 25).
    const float r = p.degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    const Affine2 toCentre{1, 0, 0, 1, -p.width / 2.0f, -p.height / 2.0f};
    const Affine2 shape{p.scaleX, 0, p.shear * p.scaleX, p.scaleY, 0, 0};
    const Affine2 turn{c, s, -s, c, p.centre.x, p.centre.y};
    return turn * shape * toCentre;
}

const Placement kPlacements[] = {
    {"a small turn", 30, 30, 7, 1.3f, 1.3f, 0, {40.3f, 41.7f}, 255},
    {"a quarter turn, whole pixels", 30, 30, 90, 1, 1, 0, {40, 40}, 255},
    {"a quarter turn, between pixels", 31, 29, 90, 2, 2, 0, {40.5f, 39.25f}, 255},
    {"half a turn and a little", 30, 30, 181, 1, 1, 0, {40.1f, 40.9f}, 128},
    {"shrunk well down", 64, 64, 33, 0.21f, 0.21f, 0, {40.77f, 40.12f}, 255},
    {"grown large", 12, 9, 211, 5.7f, 5.7f, 0, {39.9f, 40.4f}, 200},
    {"stretched", 20, 40, 300, 2.5f, 0.8f, 0, {41.2f, 38.6f}, 255},
    {"mirrored", 30, 30, 45, -1.6f, 1.6f, 0, {40.5f, 40.5f}, 77},
    {"sheared", 25, 25, 20, 1.4f, 1.1f, 0.4f, {40.05f, 40.95f}, 255},
    {"the smallest with a clear ring", 3, 3, 10, 6, 6, 0, {40.3f, 40.6f}, 255},
    {"hanging off the frame's corner", 30, 30, 120, 2.2f, 2.2f, 0, {3.3f, 2.8f}, 255},
    {"hanging off the far corner", 30, 30, 300, 2.2f, 2.2f, 0, {78.6f, 77.4f}, 1},
    {"nearly unturned", 40, 40, 0.3f, 1, 1, 0, {40.5f, 40.5f}, 255},
};

TEST(TurnedDraw, GivesPixmansBilinearPixelsOnEveryPath) {
    constexpr int kSize = 80;
    for (TurnedPath path : {TurnedPath::Scalar, TurnedPath::Avx2}) {
        if (!pix::TurnedPathAvailable(path)) continue;
        const std::string pathName = path == TurnedPath::Scalar ? "scalar" : "avx2";
        // The seed restarts for each path, so scalar and AVX2 draw identical pictures and frames;
        // the first placement takes seeds 1 and 2, the next 3 and 4.
        uint32_t seed = 1;
        for (const Placement& p : kPlacements) {
            std::vector<uint32_t> picture = RingedPicture(p.width, p.height, seed++);
            const std::vector<uint32_t> frame = RandomFrame(kSize, kSize, seed++);
            const Affine2 toFrame = SourceToFrame(p);

            // pixman: the picture placed by the same map, clamped, bilinear,
            // OVER through a solid mask of the alpha.
            std::vector<uint32_t> expected = frame;
            // Both images work directly on the vectors' memory, so compositing writes into
            // `expected`, and neither vector may be resized while they live. The stride is in
            // bytes here, but DrawTurnedOver below is given its row length in pixels.
            pix::Image src(pixman_image_create_bits(PIXMAN_a8r8g8b8, p.width, p.height, picture.data(), p.width * 4));
            pix::Image dst(pixman_image_create_bits(PIXMAN_a8r8g8b8, kSize, kSize, expected.data(), kSize * 4));
            ASSERT_TRUE(pix::SetSourceToDest(src.get(), toFrame));
            pix::SetSampling(src.get(), FilterMode::Bilinear, PIXMAN_REPEAT_PAD);
            // Multiplying by 257 spreads 8 bits exactly over pixman's 16: 255 becomes 65535 and
            // 128 becomes 0x8080. At full alpha no mask is made.
            pixman_color_t maskColour{0, 0, 0, uint16_t(p.alpha * 257)};
            pix::Image mask(p.alpha == 255 ? nullptr : pixman_image_create_solid_fill(&maskColour));
            // The whole picture's box, cut to the frame.
            const pix::Box box = pix::UnitSquareBounds(toFrame * Affine2{float(p.width), 0, 0, float(p.height), 0, 0});
            // The source offset passed to pixman equals the destination offset because the source
            // carries a transform: its coordinates are frame positions, which pixman maps back
            // into the picture.
            const pix::Box in = box.Intersect({0, 0, kSize, kSize});
            pixman_image_composite32(PIXMAN_OP_OVER, src.get(), mask.get(), dst.get(), in.x0, in.y0, 0, 0, in.x0, in.y0,
                                     in.width(), in.height());

            std::vector<uint32_t> drawn = frame;
            pixman_transform_t frameToSource;
            ASSERT_TRUE(pix::DestToSource(toFrame, frameToSource));
            // The box goes in uncut, unlike pixman's, so the placements hanging off a corner also
            // test that the draw keeps within the frame.
            pix::DrawTurnedOver(path, {picture.data(), p.width, p.width, p.height}, frameToSource, p.alpha,
                                {drawn.data(), kSize, kSize, kSize}, box);

            int differing = 0;
            std::string first;
            // The count goes up for every differing pixel, but only the first is formatted, as
            // column, row and both words.
            for (size_t i = 0; i < drawn.size(); ++i)
                if (drawn[i] != expected[i] && differing++ == 0) {
                    char text[96];
                    std::snprintf(text, sizeof text, "first at %zu,%zu: %08x against pixman's %08x", i % kSize,
                                  i / kSize, drawn[i], expected[i]);
                    first = text;
                }
            EXPECT_EQ(differing, 0) << pathName << ", " << p.name << ": " << first;
            // Guards against an empty pass: if a placement missed the frame, both buffers would
            // equal the untouched frame and agree without testing anything.
            EXPECT_TRUE(expected != frame) << p.name << ": the placement shows nothing";
        }
    }
}

// The compositor with its own turned draws and with pixman's: a tinted,
// translucent picture with a clear ring, turned, in several places and
// sizes, over a detailed back.
TEST_F(RenderTest, TurnedPicturesDrawnByTheCompositorsOwnWalkMatchPixman) {
    auto t = Texture::Create(24, 20);
    std::vector<Color32> px(24 * 20, Color32{0, 0, 0, 0});
    for (int y = 1; y < 19; ++y)
        for (int x = 1; x < 23; ++x)
            px[size_t(y) * 24 + x] = {uint8_t(x * 11), uint8_t(200 - y * 7), uint8_t((x * y) % 256),
                                      uint8_t(60 + (x + y) * 5)};
    // These colours are straight, not premultiplied; Apply premultiplies them for the drawn image.
    t->SetPixels32(px);
    t->Apply();
    SpriteObject("Back", PixelSprite(SolidTexture(90, 160, {30, 90, 160, 255})), 0);
    auto& turned = SpriteObject("Turned", PixelSprite(t), 1, {0.3f, 0.7f, 0});
    auto* look = turned.GetComponent<SpriteRenderer>();
    for (auto [degrees, scale, colour] :
         {std::tuple{35.0f, 2.2f, Color{1, 1, 1, 1}}, std::tuple{127.5f, 0.6f, Color{1, 0.5f, 0.8f, 0.7f}},
          std::tuple{-71.0f, 3.9f, Color{1, 1, 1, 0.33f}}}) {
        turned.transform().SetLocalRotation(degrees);
        turned.transform().SetLocalScale({scale, scale, 1});
        look->color = colour;
        // Only this flag differs between the two renders, so any difference in the pixels comes
        // from the turned draw. The first result is read out before the second render draws to the
        // same framebuffer.
        render.ownTurnedDraws = true;
        render.Invalidate();
        render.Render();
        const auto own = render.framebuffer().ReadRGBA();
        render.ownTurnedDraws = false;
        render.Invalidate();
        render.Render();
        // Comparing inside EXPECT_TRUE keeps a failure from printing both frames' contents; the
        // angle identifies the case.
        EXPECT_TRUE(own == render.framebuffer().ReadRGBA()) << degrees << " degrees";
    }
}

}  // namespace
}  // namespace engine::test
