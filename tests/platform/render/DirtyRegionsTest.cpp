#include <gtest/gtest.h>

#include "platform/render/SpriteMask.h"
#include "tests/platform/render/RenderFixture.h"

namespace engine::test {
namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

class DirtyTest : public RenderTest {
protected:
    // The frame as drawn, against the same frame drawn whole.
    void ExpectSameAsFullRedraw(const char* step) {
        world.Step();
        auto partial = render.framebuffer().ReadRGBA();
        render.Invalidate();
        render.Render();
        EXPECT_EQ(render.lastPixelsRedrawn(), int64_t(kW) * kH);
        EXPECT_TRUE(partial == render.framebuffer().ReadRGBA()) << step;
    }
};

TEST_F(DirtyTest, AnUnchangedFrameDrawsNothingAndAMovedSpriteOnlyItsOldAndNewPlace) {
    SpriteObject("Back", PixelSprite(SolidTexture(40, 40, kBlue)), 0);
    auto& tool = SpriteObject("Tool", PixelSprite(SolidTexture(4, 4, kRed)), 5, {-3, -6, 0});
    world.Step();
    world.Step();
    EXPECT_EQ(render.lastPixelsRedrawn(), 0);

    tool.transform().SetPosition({-2, -6, 0});  // 8 pixels to the right
    world.Step();
    EXPECT_GT(render.lastPixelsRedrawn(), 0);
    EXPECT_LE(render.lastPixelsRedrawn(), 12 * 4 + 8);  // the union of both places, about 12 x 4
    EXPECT_EQ(At({-2, -6}), kRed);
    EXPECT_EQ(At({-3.4f, -6}), (Color32{0, 0, 0, 255}));
}

TEST_F(DirtyTest, PartialRedrawsMatchAFullRedrawThroughEveryKindOfChange) {
    auto backTex = SolidTexture(40, 40, {0, 128, 0, 255});
    auto& back = SpriteObject("Back", PixelSprite(backTex), 0);
    auto& mask = world.Create("Case", Vector3{1, 0, 0});
    mask.Add<SpriteMask>({.sprite = PixelSprite(SolidTexture(24, 24, {255, 255, 255, 255}))});
    auto& sticker = SpriteObject("Sticker", PixelSprite(SolidTexture(16, 16, kRed)), 4, {2, 1, 0});
    sticker.GetComponent<SpriteRenderer>()->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    auto& turned = SpriteObject("Turned", PixelSprite(SolidTexture(10, 6, kBlue)), 2, {-2, 3, 0});
    float barWidth = 30;
    render.AddOverlayPass(10, [&](DrawContext& ctx) { ctx.FillRect({0, 0, barWidth, 12}, {1, 1, 0, 0.5f}); });

    ExpectSameAsFullRedraw("first frame");
    turned.transform().SetLocalRotation(33);
    ExpectSameAsFullRedraw("rotation");
    sticker.GetComponent<SpriteRenderer>()->color = {1, 1, 1, 0.4f};
    ExpectSameAsFullRedraw("tint");
    mask.transform().SetPosition({-1, 0, 0});  // the mask moves: the sticker shows elsewhere
    ExpectSameAsFullRedraw("mask moved");
    std::fill(backTex->pixels().begin(), backTex->pixels().begin() + 400, uint8_t(255));
    backTex->Apply();
    ExpectSameAsFullRedraw("texture applied");
    barWidth = 70;
    ExpectSameAsFullRedraw("overlay changed");
    turned.SetActive(false);
    ExpectSameAsFullRedraw("object hidden");
    camera->backgroundColor = {0.2f, 0.2f, 0.2f, 1};
    ExpectSameAsFullRedraw("background");
    back.GetComponent<SpriteRenderer>()->sortingOrder = 9;
    ExpectSameAsFullRedraw("sorting order");
}

TEST_F(DirtyTest, ATextureAppliedAgainWithinAFrameShowsEachPictureWhereItWasDrawn) {
    render.AddOverlayPass(0, [&](DrawContext& ctx) {
        auto scratch = Texture::Create(2, 2);  // dropped before the frame is drawn
        auto paint = [&](Color32 c, float x) {
            scratch->SetPixels32(std::vector<Color32>(4, c));
            scratch->Apply();
            ImageDraw d;
            d.texture = scratch.get();
            d.transform = RectTransformToScreen({x, 0, 10, 10});
            ctx.DrawImage(d);
        };
        paint(kRed, 0);
        paint(kBlue, 20);
    });
    world.Step();
    EXPECT_EQ(render.framebuffer().ReadPixel(5, 5), kRed);
    EXPECT_EQ(render.framebuffer().ReadPixel(25, 5), kBlue);
}

}  // namespace
}  // namespace engine::test
