/*
 * Checks that redrawing only what changed gives the same picture as drawing everything, and that
 * it really draws less. A world step draws the partial frame, and the renderer's counters then
 * tell how many pixels or draws it took. ExpectSameAsFullRedraw() compares such a frame byte for
 * byte with a forced whole one. Other tests cover the list of changed areas, which gathers up
 * until it is taken, and the copies of pictures kept at screen scale.
 */
#include <gtest/gtest.h>

#include "platform/render/SpriteMask.h"
#include "tests/platform/render/RenderFixture.h"

namespace engine::test {
namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

// Defined in the last part of the file. Unnamed namespaces within one source file are the same
// namespace, so this declares that very function.
AssetRef<Texture> Detailed(int w, int h, FilterMode filter);

class DirtyTest : public RenderTest {
protected:
    // The frame as drawn, against the same frame drawn whole.
    void ExpectSameAsFullRedraw(const char* step) {
        // The step draws the partial frame, which must be read before Invalidate() and Render()
        // replace it. The pixel count proves that the second picture was really drawn whole. The
        // frame is left complete, so several changes can be checked in a row.
        world.Step();
        auto partial = render.framebuffer().ReadRGBA();
        render.Invalidate();
        render.Render();
        EXPECT_EQ(render.lastPixelsRedrawn(), int64_t(kW) * kH);
        EXPECT_TRUE(partial == render.framebuffer().ReadRGBA()) << step;
    }
};

TEST_F(DirtyTest, AnUnchangedFrameDrawsNothingAndAMovedSpriteOnlyItsOldAndNewPlace) {
    // The back sprite ends 2.5 units from the centre, so the tool at y -6 moves over bare
    // background.
    SpriteObject("Back", PixelSprite(SolidTexture(40, 40, kBlue)), 0);
    auto& tool = SpriteObject("Tool", PixelSprite(SolidTexture(4, 4, kRed)), 5, {-3, -6, 0});
    // The first step draws the opening frame, and only the second one can find nothing changed.
    world.Step();
    world.Step();
    EXPECT_EQ(render.lastPixelsRedrawn(), 0);

    // The tool is 4 pixels wide. Its old place spans x 19 to 23 and its new one 27 to 31, so one
    // box around both is 12 wide. The limit below adds 8 pixels of slack.
    tool.transform().SetPosition({-2, -6, 0});  // 8 pixels to the right
    world.Step();
    EXPECT_GT(render.lastPixelsRedrawn(), 0);
    EXPECT_LE(render.lastPixelsRedrawn(), 12 * 4 + 8);  // the union of both places, about 12 x 4
    EXPECT_EQ(At({-2, -6}), kRed);
    EXPECT_EQ(At({-3.4f, -6}), (Color32{0, 0, 0, 255}));
}

TEST_F(DirtyTest, UnchangedLowerDrawsComeFromTheKeptBaseAndMatchAFullRedraw) {
    SpriteObject("Back", PixelSprite(Detailed(40, 40, FilterMode::Bilinear)), 0)
        .transform()
        .SetLocalScale({1.7f, 1.7f, 1});
    // Half transparent on purpose: drawing it a second time over itself would change the colour
    // and show up in the comparison.
    SpriteObject("Middle", PixelSprite(SolidTexture(10, 30, {0, 200, 0, 128})), 1, {1.5f, 0.5f, 0});
    auto& tool = SpriteObject("Tool", PixelSprite(SolidTexture(6, 6, kRed)), 5, {-3, -6, 0});
    world.Step();
    // Each move is 5.6 by 10.4 pixels, so the tool also lands between pixels. It starts on bare
    // background and ends over the other sprites.
    for (int k = 0; k < 6; ++k) {
        tool.transform().SetPosition({-3.0f + 0.7f * k, -6.0f + 1.3f * k, 0});
        ExpectSameAsFullRedraw("tool moved");
    }
    tool.transform().SetPosition({1, 1, 0});
    // A plain step, because the helper would finish with a whole redraw and the count is wanted
    // for the partial one.
    world.Step();
    EXPECT_EQ(render.lastBaseDraws(), 2u) << "the two still sprites";
    // A change under the tool rebuilds the base from what stays.
    world.Find("Middle")->transform().SetPosition({1.6f, 0.5f, 0});
    ExpectSameAsFullRedraw("lower sprite moved");
    // Draws on top of the rebuilt base. A base kept from before would bring back the middle sprite
    // at its old place.
    tool.transform().SetPosition({1.2f, 1, 0});
    ExpectSameAsFullRedraw("tool moved over the moved sprite");
}

TEST_F(DirtyTest, ChangedAreasTellThePresentWhatToUpload) {
    SpriteObject("Back", PixelSprite(SolidTexture(40, 40, kBlue)), 0);
    auto& tool = SpriteObject("Tool", PixelSprite(SolidTexture(4, 4, kRed)), 5, {-3, -6, 0});
    world.Step();
    // Taking the areas also empties the list, so the next call reports only what changed since.
    EXPECT_EQ(render.TakeChangedAreas(), (std::vector<FrameArea>{{0, 0, kW, kH}})) << "the first frame is whole";
    world.Step();
    EXPECT_TRUE(render.TakeChangedAreas().empty()) << "nothing changed, nothing to show";

    // Two frames between presents: both frames' changes are kept.
    tool.transform().SetPosition({-2, -6, 0});
    world.Step();
    tool.transform().SetPosition({3, 6, 0});
    world.Step();
    const std::vector<FrameArea> areas = render.TakeChangedAreas();
    int64_t pixels = 0;
    auto covers = [&](Vector2 p) {
        const Vector3 s = camera->WorldToScreenPoint(p);
        // Screen points count y from the bottom and areas count rows from the top. World y -6 is
        // screen y 32, which is row 160 - 1 - 32 = 127.
        const int x = int(s.x), yFromTop = kH - 1 - int(s.y);
        for (const FrameArea& a : areas)
            if (x >= a.x && x < a.x + a.width && yFromTop >= a.yFromTop && yFromTop < a.yFromTop + a.height)
                return true;
        return false;
    };
    for (const FrameArea& a : areas) pixels += int64_t(a.width) * a.height;
    EXPECT_TRUE(covers({-3, -6}) && covers({-2, -6}) && covers({3, 6})) << "every place the tool was or is";
    // A quarter of the frame is 3600 pixels. One box around all the tool's places would be 52 x
    // 100 = 5200, so separate places must stay separate areas.
    EXPECT_LT(pixels, int64_t(kW) * kH / 4);
    EXPECT_TRUE(render.TakeChangedAreas().empty());
}

TEST_F(DirtyTest, AnAreaMarkedFromOutsideIsShownAndDrawnAgain) {
    SpriteObject("Back", PixelSprite(SolidTexture(40, 40, kBlue)), 0);
    world.Step();
    // Drops the whole first frame from the list so that only the marked area is left to compare.
    render.TakeChangedAreas();
    // An overlay of the front end drew over 10 x 6 pixels after the frame.
    render.MarkChanged({20, 30, 10, 6});
    EXPECT_EQ(render.TakeChangedAreas(), (std::vector<FrameArea>{{20, 30, 10, 6}}));
    world.Step();
    // 10 x 6 pixels and no more. The repaint changes the picture again, so the same area is
    // reported a second time, and after that one frame the mark is used up.
    EXPECT_EQ(render.lastPixelsRedrawn(), 60) << "the next frame repaints what the overlay covered";
    EXPECT_EQ(render.TakeChangedAreas(), (std::vector<FrameArea>{{20, 30, 10, 6}}));
    world.Step();
    EXPECT_EQ(render.lastPixelsRedrawn(), 0);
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
    // The width is captured by reference, so assigning barWidth later changes what the pass draws
    // without touching any object in the world.
    render.AddOverlayPass(10, [&](DrawContext& ctx) { ctx.FillRect({0, 0, barWidth, 12}, {1, 1, 0, 0.5f}); });

    // The changes below add up: each step starts from the scene the earlier ones left.
    ExpectSameAsFullRedraw("first frame");
    turned.transform().SetLocalRotation(33);
    ExpectSameAsFullRedraw("rotation");
    sticker.GetComponent<SpriteRenderer>()->color = {1, 1, 1, 0.4f};
    ExpectSameAsFullRedraw("tint");
    // Nothing on the sticker itself changes, so its area has to be redrawn because of the mask.
    // The mask now ends at x 0.5, while the sticker begins at 1.
    mask.transform().SetPosition({-1, 0, 0});  // the mask moves: the sticker shows elsewhere
    ExpectSameAsFullRedraw("mask moved");
    // 400 bytes are 100 texels, two and a half rows of 40, so only part of the texture turns
    // white.
    std::fill(backTex->pixels().begin(), backTex->pixels().begin() + 400, uint8_t(255));
    backTex->Apply();
    ExpectSameAsFullRedraw("texture applied");
    barWidth = 70;
    ExpectSameAsFullRedraw("overlay changed");
    turned.SetActive(false);
    ExpectSameAsFullRedraw("object hidden");
    // The background shows wherever nothing opaque covers it, so this change reaches far beyond
    // the sprites.
    camera->backgroundColor = {0.2f, 0.2f, 0.2f, 1};
    ExpectSameAsFullRedraw("background");
    back.GetComponent<SpriteRenderer>()->sortingOrder = 9;
    ExpectSameAsFullRedraw("sorting order");
}

TEST_F(DirtyTest, ATextureAppliedAgainWithinAFrameShowsEachPictureWhereItWasDrawn) {
    render.AddOverlayPass(0, [&](DrawContext& ctx) {
        auto scratch = Texture::Create(2, 2);  // dropped before the frame is drawn
        auto paint = [&](Color32 c, float x) {
            // Both draws use the same texture object with new pixels in between. Each draw must
            // keep the picture as it was at its own call, even after the texture is gone.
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

namespace engine::test {
namespace {

// A picture with detail in every channel, so that resampling shows.
AssetRef<Texture> Detailed(int w, int h, FilterMode filter) {
    auto t = Texture::Create(w, h);
    t->filterMode = filter;
    std::vector<Color32> px(size_t(w) * h);
    // The products wrap at 256, for example x 7 gives 259, stored as 3, which makes sharp jumps
    // between neighbours. The first two columns are clear and the rest have alpha from 120 to 255.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[size_t(y) * w + x] = {uint8_t(x * 37), uint8_t(y * 23), uint8_t((x ^ y) * 11),
                                     uint8_t(x < 2 ? 0 : 120 + (x * y) % 136)};
    t->SetPixels32(px);
    t->Apply();
    return t;
}

TEST_F(RenderTest, PicturesDrawnFromScreenScaleCopiesMatchTheScaledDraw) {
    // Scaled up and down, bilinear and point-filtered, flipped, tinted,
    // translucent and between pixels: each is drawn scaled the first time and
    // from a copy at screen scale once it is seen again unchanged.
    auto big = Detailed(30, 20, FilterMode::Bilinear), point = Detailed(17, 13, FilterMode::Point);
    SpriteObject("Scaled up", PixelSprite(big), 0, {-1.3f, 2.1f, 0}).transform().SetLocalScale({1.8f, 1.8f, 1});
    SpriteObject("Point", PixelSprite(point), 1, {2.05f, -3, 0}).transform().SetLocalScale({1.28f, 1.28f, 1});
    auto& down = SpriteObject("Scaled down", PixelSprite(big), 2, {0.3f, -6.2f, 0});
    down.transform().SetLocalScale({0.6f, 0.7f, 1});
    down.GetComponent<SpriteRenderer>()->color = {1, 0.5f, 0.25f, 0.8f};
    auto& flipped = SpriteObject("Flipped", PixelSprite(point), 3, {-3.1f, -2.4f, 0});
    flipped.transform().SetLocalScale({-2.2f, 1.5f, 1});

    auto drawWhole = [&](bool copies) {
        render.screenScaleCopies = copies;
        // Without this an unchanged frame would draw nothing, and there would be no draws to count
        // or compare.
        render.Invalidate();
        render.Render();
        return render.framebuffer().ReadRGBA();
    };
    const std::vector<uint8_t> direct = drawWhole(false);
    // The picture is thrown away: this run only lets the renderer see each sprite once, so that
    // the next can draw from the copies.
    drawWhole(true);
    const std::vector<uint8_t> fromCopies = drawWhole(true);
    EXPECT_EQ(render.lastScreenScaledDraws(), 4) << "every picture drawn from its copy";
    int worst = 0;
    for (size_t i = 0; i < direct.size(); ++i) worst = std::max(worst, std::abs(int(direct[i]) - int(fromCopies[i])));
    EXPECT_LE(worst, 2) << "per channel, against drawing every picture scaled";

    // A moved picture is drawn scaled again until it stays.
    down.transform().SetPosition({0.45f, -6.2f, 0});
    drawWhole(true);
    EXPECT_EQ(render.lastScreenScaledDraws(), 3);
}

}  // namespace
}  // namespace engine::test
