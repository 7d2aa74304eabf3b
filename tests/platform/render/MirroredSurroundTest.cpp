// A backdrop on screens of other shapes: mirrored copies fill what the
// picture leaves, flipped across the edge they meet, and only the copies the
// camera sees are shown.
#include <gtest/gtest.h>

#include "platform/render/MirroredSurround.h"
#include "tests/platform/render/RenderFixture.h"

namespace engine::test {
namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

// 90 x 160 texels in quarters: red and green on top, blue and white below;
// at 8 texels a unit it is the 11.25 x 20 unit reference view.
AssetRef<Sprite> Quarters() {
    auto t = Texture::Create(90, 160);
    t->filterMode = FilterMode::Point;
    std::vector<Color32> px(90 * 160);
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 90; ++x)
            px[size_t(y) * 90 + x] = y >= 80 ? (x < 45 ? kRed : kGreen) : (x < 45 ? kBlue : kWhite);
    t->SetPixels32(px);
    t->Apply();
    return PixelSprite(t);
}

class MirroredSurroundTest : public RenderTest {
protected:
    void Shape(int w, int h, Rect safe = {}) {
        world.screen().width = w;
        world.screen().height = h;
        world.screen().safeArea = safe.width > 0 ? safe : Rect{0, 0, float(w), float(h)};
    }
};

TEST_F(MirroredSurroundTest, CopiesFlippedAcrossEachEdgeFillLongerAndWiderScreens) {
    camera->fitArea = {11.25f, 20};
    GameObject& backdrop = SpriteObject("Backdrop", Quarters(), 0);
    auto& surround = backdrop.AddComponent<MirroredSurround>();

    Frame();
    EXPECT_EQ(surround.shownCopies(), 0);  // the picture fills the reference shape alone

    // Just past an edge the picture's edge runs on: past the top the top row
    // (a plain repeat would bring the bottom row's colours there), past the
    // sides the side columns. Points: red, green, blue and white quarters.
    struct Case {
        int w, h;
        const char* what;
        Vector2 red, green, blue, white;
    };
    const Case cases[] = {
        {90, 200, "taller: bands above and below", {-3, 10.5f}, {3, 10.5f}, {-3, -10.5f}, {3, -10.5f}},
        {150, 160, "wider: bands at the sides", {-6, 5}, {6, 5}, {-6, -5}, {6, -5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Shape(c.w, c.h);
        Frame();
        EXPECT_EQ(surround.shownCopies(), 2);
        EXPECT_EQ(At(c.red), kRed);
        EXPECT_EQ(At(c.green), kGreen);
        EXPECT_EQ(At(c.blue), kBlue);
        EXPECT_EQ(At(c.white), kWhite);
    }

    // Both, around a small safe area: the corners too, no pixel left unpainted.
    Shape(150, 300, {30, 50, 90, 160});
    const Framebuffer& f = Frame();
    EXPECT_EQ(surround.shownCopies(), 8);
    for (int y = 0; y < f.height(); y += 7)
        for (int x = 0; x < f.width(); x += 7) ASSERT_NE(f.ReadPixel(x, y), (Color32{0, 0, 0, 255})) << x << "," << y;
    EXPECT_EQ(At({-6, 10.5f}), kRed);  // top-left corner: flipped both ways
}

}  // namespace
}  // namespace engine::test
