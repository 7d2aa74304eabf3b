/*
 * Checks that redrawing only what changed gives the same pixels as drawing the whole frame, and
 * that the renderer reports the changed areas correctly. Most tests change the scene and call a
 * helper that steps the world, keeps the partly redrawn picture, forces a whole redraw and
 * compares the two. Others read the renderer's counters or take its list of changed areas, which
 * taking empties. MergeBoxes, which reduces a set of boxes to a limited number, is tested on its
 * own. The last test compares pictures drawn from copies at screen scale with the same pictures
 * scaled directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/DisplayList.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteMask.h"
#include "tests/platform/render/RenderFixture.h"

namespace engine::test {
namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

// Defined near the end in a second unnamed namespace block; within one source file both blocks are
// the same namespace, so this declaration finds it.
AssetRef<Texture> Detailed(int w, int h, FilterMode filter);

class DirtyTest : public RenderTest {
protected:
    // The frame as drawn, against the same frame drawn whole; the pixels the
    // frame drew.
    int64_t ExpectSameAsFullRedraw(const char* step) {
        world.Step();
        // Count and pixels are taken before the whole redraw below, which overwrites both.
        const int64_t drawn = render.lastPixelsRedrawn();
        auto partial = render.framebuffer().ReadRGBA();
        // Makes the next Render draw every pixel, as the count below confirms. It also leaves a
        // whole, current frame behind, so the next call starts its partial redraw from a known
        // picture.
        render.Invalidate();
        render.Render();
        EXPECT_EQ(render.lastPixelsRedrawn(), int64_t(kW) * kH);
        EXPECT_TRUE(partial == render.framebuffer().ReadRGBA()) << step;
        return drawn;
    }
};

TEST_F(DirtyTest, AnUnchangedFrameDrawsNothingAndAMovedSpriteOnlyItsOldAndNewPlace) {
    SpriteObject("Back", PixelSprite(SolidTexture(40, 40, kBlue)), 0);
    auto& tool = SpriteObject("Tool", PixelSprite(SolidTexture(4, 4, kRed)), 5, {-3, -6, 0});
    world.Step();
    // The first step draws the new scene; only the second has nothing left to do.
    world.Step();
    EXPECT_EQ(render.lastPixelsRedrawn(), 0);

    tool.transform().SetPosition({-2, -6, 0});  // 8 pixels to the right
    world.Step();
    EXPECT_GT(render.lastPixelsRedrawn(), 0);
    // The tool is 4 pixels wide and moves 8, so one box round both places is 12 x 4 = 48 pixels;
    // with the slack the limit is 56.
    EXPECT_LE(render.lastPixelsRedrawn(), 12 * 4 + 8);  // the union of both places, about 12 x 4
    EXPECT_EQ(At({-2, -6}), kRed);
    EXPECT_EQ(At({-3.4f, -6}), (Color32{0, 0, 0, 255}));
}

TEST_F(DirtyTest, UnchangedLowerDrawsComeFromTheKeptBaseAndMatchAFullRedraw) {
    SpriteObject("Back", PixelSprite(Detailed(40, 40, FilterMode::Bilinear)), 0)
        .transform()
        .SetLocalScale({1.7f, 1.7f, 1});
    // Half transparent, so blending it a second time over pixels that already hold it would show
    // in the comparison.
    SpriteObject("Middle", PixelSprite(SolidTexture(10, 30, {0, 200, 0, 128})), 1, {1.5f, 0.5f, 0});
    auto& tool = SpriteObject("Tool", PixelSprite(SolidTexture(6, 6, kRed)), 5, {-3, -6, 0});
    world.Step();
    // The first round leaves the tool where it is; the following ones carry it up and across both
    // lower sprites to (0.5, 0.5).
    for (int k = 0; k < 6; ++k) {
        tool.transform().SetPosition({-3.0f + 0.7f * k, -6.0f + 1.3f * k, 0});
        ExpectSameAsFullRedraw("tool moved");
    }
    tool.transform().SetPosition({1, 1, 0});
    // A plain step, because the helper ends with a whole redraw and the count below would then
    // belong to that one.
    world.Step();
    EXPECT_EQ(render.lastBaseDraws(), 2u) << "the two still sprites";
    // A change under the tool rebuilds the base from what stays.
    world.Find("Middle")->transform().SetPosition({1.6f, 0.5f, 0});
    ExpectSameAsFullRedraw("lower sprite moved");
    // Uncovers part of the rebuilt base: one that still held Middle at x = 1.5 would differ from
    // the full redraw here.
    tool.transform().SetPosition({1.2f, 1, 0});
    ExpectSameAsFullRedraw("tool moved over the moved sprite");
}

TEST_F(DirtyTest, ChangedAreasTellThePresentWhatToUpload) {
    SpriteObject("Back", PixelSprite(SolidTexture(40, 40, kBlue)), 0);
    auto& tool = SpriteObject("Tool", PixelSprite(SolidTexture(4, 4, kRed)), 5, {-3, -6, 0});
    world.Step();
    // Taking the areas also clears them, so the check after the next step sees that step alone.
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
        // Screen y grows upwards from the bottom while a FrameArea counts rows from the top, so
        // the bottom row, y = 0, becomes kH - 1.
        const int x = int(s.x), yFromTop = kH - 1 - int(s.y);
        for (const FrameArea& a : areas)
            if (x >= a.x && x < a.x + a.width && yFromTop >= a.yFromTop && yFromTop < a.yFromTop + a.height)
                return true;
        return false;
    };
    for (const FrameArea& a : areas) pixels += int64_t(a.width) * a.height;
    EXPECT_TRUE(covers({-3, -6}) && covers({-2, -6}) && covers({3, 6})) << "every place the tool was or is";
    // One box round every place would be about 52 x 100 = 5200 pixels, more than a quarter of a 90
    // x 160 frame (3600), so the areas have to stay apart.
    EXPECT_LT(pixels, int64_t(kW) * kH / 4);
    EXPECT_TRUE(render.TakeChangedAreas().empty());
}

TEST_F(DirtyTest, AnAreaMarkedFromOutsideIsShownAndDrawnAgain) {
    SpriteObject("Back", PixelSprite(SolidTexture(40, 40, kBlue)), 0);
    world.Step();
    // Discards the first frame's area, which covers everything and would hide the one marked next.
    render.TakeChangedAreas();
    // An overlay of the front end drew over 10 x 6 pixels after the frame.
    render.MarkChanged({20, 30, 10, 6});
    // The mark is reported at once, before another frame is drawn. Taking it does not cancel the
    // repaint: the next step still draws those 10 x 6 = 60 pixels and reports them again.
    EXPECT_EQ(render.TakeChangedAreas(), (std::vector<FrameArea>{{20, 30, 10, 6}}));
    world.Step();
    EXPECT_EQ(render.lastPixelsRedrawn(), 60) << "the next frame repaints what the overlay covered";
    EXPECT_EQ(render.TakeChangedAreas(), (std::vector<FrameArea>{{20, 30, 10, 6}}));
    world.Step();
    EXPECT_EQ(render.lastPixelsRedrawn(), 0);
}

// Each step below changes one thing only, so the name passed to the helper tells which kind of
// change was missed.
TEST_F(DirtyTest, PartialRedrawsMatchAFullRedrawThroughEveryKindOfChange) {
    auto backTex = SolidTexture(40, 40, {0, 128, 0, 255});
    auto& back = SpriteObject("Back", PixelSprite(backTex), 0);
    auto& mask = world.Create("Case", Vector3{1, 0, 0});
    mask.Add<SpriteMask>({.sprite = PixelSprite(SolidTexture(24, 24, {255, 255, 255, 255}))});
    auto& sticker = SpriteObject("Sticker", PixelSprite(SolidTexture(16, 16, kRed)), 4, {2, 1, 0});
    sticker.GetComponent<SpriteRenderer>()->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    auto& turned = SpriteObject("Turned", PixelSprite(SolidTexture(10, 6, kBlue)), 2, {-2, 3, 0});
    float barWidth = 30;
    // The width is captured by reference, so assigning it later changes what the pass draws
    // without touching any object in the scene. The pass must not run after this test body has
    // returned.
    render.AddOverlayPass(10, [&](DrawContext& ctx) { ctx.FillRect({0, 0, barWidth, 12}, {1, 1, 0, 0.5f}); });

    ExpectSameAsFullRedraw("first frame");
    turned.transform().SetLocalRotation(33);
    ExpectSameAsFullRedraw("rotation");
    sticker.GetComponent<SpriteRenderer>()->color = {1, 1, 1, 0.4f};
    ExpectSameAsFullRedraw("tint");
    // The sticker's own values stay the same here; its visible part depends on the mask, so the
    // redrawn area has to follow from the mask's move.
    mask.transform().SetPosition({-1, 0, 0});  // the mask moves: the sticker shows elsewhere
    ExpectSameAsFullRedraw("mask moved");
    // 400 bytes are 100 pixels of four bytes each, the first two and a half rows of 40. Sprite and
    // texture remain the same objects; only the contents differ.
    std::fill(backTex->pixels().begin(), backTex->pixels().begin() + 400, uint8_t(255));
    backTex->Apply();
    ExpectSameAsFullRedraw("texture applied");
    barWidth = 70;
    ExpectSameAsFullRedraw("overlay changed");
    turned.SetActive(false);
    ExpectSameAsFullRedraw("object hidden");
    camera->backgroundColor = {0.2f, 0.2f, 0.2f, 1};
    ExpectSameAsFullRedraw("background");
    // Lifts the back above the sticker at 4, so the drawing order changes while nothing moves.
    back.GetComponent<SpriteRenderer>()->sortingOrder = 9;
    ExpectSameAsFullRedraw("sorting order");
}

TEST_F(DirtyTest, ScatteredChangesStayApartAndMatchAFullRedraw) {
    // A burst of turned pieces over a still back, an unchanged label drawn
    // after them and a pulsing bar after that: the label is no changed
    // area, the pieces are not merged into one box, and every frame equals
    // a whole redraw.
    SpriteObject("Back", PixelSprite(Detailed(90, 160, FilterMode::Bilinear)), 0);
    auto piece = Texture::Create(6, 6);
    // The outer ring of pixels stays clear; only the inner 4 x 4 are painted.
    std::vector<Color32> px(36, Color32{0, 0, 0, 0});
    for (int y = 1; y < 5; ++y)
        for (int x = 1; x < 5; ++x) px[size_t(y) * 6 + x] = {255, uint8_t(40 * x), uint8_t(50 * y), 230};
    piece->SetPixels32(px);
    piece->Apply();
    auto& burst = world.Create("Burst", Vector3{0, -2, 0});
    // With no emission rate and no play on awake, pieces come only from Emit below, and 40 is also
    // the maximum. They live 5 seconds, far longer than the frames compared, so none dies during
    // the loop.
    auto& particles = burst.Add<ParticleSystem>({.main = {.loop = false,
                                                          .playOnAwake = false,
                                                          .startLifetime = 5,
                                                          .startSpeed = {2, 5},
                                                          .startSize = 0.9f,
                                                          .startRotation = {0, 360},
                                                          .maxParticles = 40},
                                                 .emission = {.rateOverTime = 0},
                                                 .shape = {.shapeType = ParticleShapeType::Circle, .radius = 4},
                                                 .overLifetime = {.endAlpha = 0.3f, .rotationSpeed = 200},
                                                 .sprite = PixelSprite(piece),
                                                 .sortingOrder = 3});
    SpriteObject("Label", PixelSprite(SolidTexture(30, 8, {250, 250, 250, 255})), 6, {0, 6, 0});
    float pulse = 20;
    render.AddOverlayPass(10, [&](DrawContext& ctx) { ctx.FillRect({5, 140, pulse, 10}, {1, 0.5f, 0, 0.8f}); });
    ExpectSameAsFullRedraw("first frame");
    particles.Emit(40);
    for (int k = 0; k < 8; ++k) {
        // Runs 20, 23, 26 and back to 20, so the bar also shrinks and what it covered must be
        // painted again.
        pulse = 20 + 3.0f * float(k % 3);
        const int64_t drawn = ExpectSameAsFullRedraw(("burst, frame " + std::to_string(k)).c_str());
        EXPECT_LT(drawn, int64_t(kW) * kH / 2) << "frame " << k;
    }
    // The label moves in drawing order among the changes.
    world.Find("Label")->GetComponent<SpriteRenderer>()->sortingOrder = 2;
    ExpectSameAsFullRedraw("label drawn before the pieces");
    world.Find("Label")->GetComponent<SpriteRenderer>()->sortingOrder = 6;
    ExpectSameAsFullRedraw("label drawn after them again");
}

TEST_F(DirtyTest, AGradientBandRedrawnInASmallAreaFarFromItsStartMatchesAFullRedraw) {
    // A shine-like band (clear at both ends) across the whole frame, drawn
    // over a small sprite that moves near the far corner, a long way across
    // the band from where its axis starts.
    SpriteObject("Back", PixelSprite(SolidTexture(90, 160, {40, 60, 120, 255})), 0);
    auto& spark = SpriteObject("Spark", PixelSprite(SolidTexture(3, 3, kRed)), 1, {-3.5f, 7.1f, 0});
    render.AddOverlayPass(10, [](DrawContext& ctx) {
        // A pixel's colour depends on its position along this axis. That position must come out
        // the same whether a row is drawn from its start or from the middle, otherwise the small
        // redrawn area would differ from its surroundings.
        LinearGradient g{{0, 0}, {90, 20}, {{0, {1, 1, 1, 0}}, {0.5f, {1, 1, 0.6f, 0.8f}}, {1, {1, 1, 1, 0}}}};
        ImageDraw d;
        d.gradient = &g;
        d.transform = RectTransformToScreen({0, 0, 90, 160});
        ctx.DrawImage(d);
    });
    ExpectSameAsFullRedraw("first frame");
    for (int k = 1; k <= 3; ++k) {
        // 0.3 units are 2.4 pixels, so the spark also lands between whole pixels.
        spark.transform().SetPosition({-3.5f + 0.3f * float(k), 7.1f, 0});
        ExpectSameAsFullRedraw(("spark moved " + std::to_string(k)).c_str());
    }
}

TEST(MergeBoxes, CoversEveryBoxWithoutOverlapsAndKeepsScatteredBoxesApart) {
    struct Case {
        const char* name;
        std::vector<pix::Box> boxes;
        size_t limit;
    };
    std::vector<pix::Box> grid;  // 12 x 12 small boxes, 30 pixels apart
    // The grid spans 11 * 30 + 8 = 338 pixels each way, but its 144 boxes cover only 144 * 64 =
    // 9216.
    for (int j = 0; j < 12; ++j)
        for (int i = 0; i < 12; ++i) grid.push_back({i * 30, j * 30, i * 30 + 8, j * 30 + 8});
    std::vector<pix::Box> chain;  // each overlaps the next
    // Neighbours share 3 x 5 pixels, while a box and the next but one, 10 pixels apart, do not
    // touch. Merging therefore has to go on until a grown box meets no other.
    for (int i = 0; i < 20; ++i) chain.push_back({i * 5, i * 3, i * 5 + 8, i * 3 + 8});
    const Case cases[] = {
        {"scattered, within the limit", grid, 200},
        {"scattered, beyond the limit", grid, 16},
        {"a chain of overlaps", chain, 16},
        {"empty boxes dropped", {{5, 5, 5, 9}, {0, 0, 4, 4}, {10, 10, 2, 30}}, 16},
        {"a limit of one", grid, 1},
    };
    for (const Case& c : cases) {
        const std::vector<pix::Box> merged = MergeBoxes(c.boxes, c.limit);
        EXPECT_LE(merged.size(), c.limit) << c.name;
        int64_t area = 0;
        for (size_t i = 0; i < merged.size(); ++i) {
            // The sum is the true number of covered pixels only because the check below rules out
            // overlaps.
            area += int64_t(merged[i].width()) * merged[i].height();
            for (size_t j = i + 1; j < merged.size(); ++j)
                EXPECT_TRUE(merged[i].Intersect(merged[j]).empty()) << c.name << ": " << i << " and " << j;
        }
        for (const pix::Box& b : c.boxes) {
            // A box without width, such as {5, 5, 5, 9}, holds no pixels and need not be covered.
            if (b.empty()) continue;
            bool held = false;
            // One merged box must hold the whole of b; being covered piecemeal by several does not
            // count.
            for (const pix::Box& m : merged) held |= m.x0 <= b.x0 && m.y0 <= b.y0 && m.x1 >= b.x1 && m.y1 >= b.y1;
            EXPECT_TRUE(held) << c.name << ": a box not covered";
        }
        // Picks the grid at limits 200 and 16; at a limit of one, a box round everything is the
        // only answer.
        if (c.limit >= 16 && c.boxes.size() == grid.size()) {
            // The bound is 57122. Twelve full rows of 338 x 8 come to 32448 and pass, while
            // sixteen blocks of 68 x 68 come to 73984 and would not, so it matters which boxes are
            // joined.
            EXPECT_LT(area, 338 * 338 / 2) << c.name << ": far less than one box round them all";
        }
    }
    // All twenty collapse into one box, whereas the 144 separate ones are under the limit of 200
    // and stay as they are.
    EXPECT_EQ(MergeBoxes(chain, 16).size(), 1u);
    EXPECT_EQ(MergeBoxes(grid, 200).size(), grid.size());
}

TEST_F(DirtyTest, ATextureAppliedAgainWithinAFrameShowsEachPictureWhereItWasDrawn) {
    render.AddOverlayPass(0, [&](DrawContext& ctx) {
        auto scratch = Texture::Create(2, 2);  // dropped before the frame is drawn
        auto paint = [&](Color32 c, float x) {
            scratch->SetPixels32(std::vector<Color32>(4, c));
            scratch->Apply();
            ImageDraw d;
            // Both draws hand over the same raw pointer. The red picture has to survive the blue
            // one being applied, and both have to survive the texture's release when the pass
            // returns.
            d.texture = scratch.get();
            d.transform = RectTransformToScreen({x, 0, 10, 10});
            ctx.DrawImage(d);
        };
        paint(kRed, 0);
        paint(kBlue, 20);
    });
    world.Step();
    // The middles of the two 10 x 10 squares, which start at x = 0 and x = 20.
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
    // The casts wrap, so red runs 0, 37, ... 222 and then 259 - 256 = 3, which gives hard steps as
    // well as ramps. The first two columns are fully clear; elsewhere alpha lies between 120 and
    // 255.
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
    // 17 x 13 texels at 1.28 make 21.76 x 16.64 pixels, so the edges fall inside pixels.
    SpriteObject("Point", PixelSprite(point), 1, {2.05f, -3, 0}).transform().SetLocalScale({1.28f, 1.28f, 1});
    auto& down = SpriteObject("Scaled down", PixelSprite(big), 2, {0.3f, -6.2f, 0});
    down.transform().SetLocalScale({0.6f, 0.7f, 1});
    down.GetComponent<SpriteRenderer>()->color = {1, 0.5f, 0.25f, 0.8f};
    auto& flipped = SpriteObject("Flipped", PixelSprite(point), 3, {-3.1f, -2.4f, 0});
    // The negative x scale mirrors the picture.
    flipped.transform().SetLocalScale({-2.2f, 1.5f, 1});
    // Turned by a hair (a handle kept upright on a turned sticker): too
    // little to show per texel, but its outline is a turned one, so it is
    // drawn turned every time and never from a copy.
    auto ringed = Texture::Create(24, 24);
    std::vector<Color32> ring(24 * 24, Color32{0, 0, 0, 0});
    for (int y = 1; y < 23; ++y)
        for (int x = 1; x < 23; ++x) ring[size_t(y) * 24 + x] = {255, uint8_t(x * 10), uint8_t(y * 10), 255};
    ringed->SetPixels32(ring);
    ringed->Apply();
    auto& hair = SpriteObject("Hair", PixelSprite(ringed), 4, {3.3f, 5.1f, 0});
    hair.transform().SetLocalScale({1.3f, 1.3f, 1});
    // In degrees: across about 31 pixels this shifts an edge by a few millionths of a pixel, yet
    // the rotation is not zero.
    hair.transform().SetLocalRotation(5e-6f);

    auto drawWhole = [&](bool copies) {
        render.screenScaleCopies = copies;
        // Without this an unchanged frame would draw nothing, and there would be no draws to count
        // or compare.
        render.Invalidate();
        render.Render();
        return render.framebuffer().ReadRGBA();
    };
    const std::vector<uint8_t> direct = drawWhole(false);
    // The order matters: this pass sees the pictures for the first time with copies allowed and
    // still draws them scaled, so its result is dropped. The next pass finds them unchanged and
    // uses the copies.
    drawWhole(true);
    const std::vector<uint8_t> fromCopies = drawWhole(true);
    // Four of the five sprites; the turned Hair is never drawn from a copy.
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
