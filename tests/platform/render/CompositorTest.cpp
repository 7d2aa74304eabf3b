/*
 * Draws small scenes through the whole renderer and compares single pixels with the colours
 * expected there. Each test sets up objects in the fixture's world, draws with Frame() and only
 * then reads back, either by screen pixel or by world point through At(). At scale 1 a texel
 * covers one pixel and 8 texels make one unit, which is where the world coordinates in the checks
 * come from. Together the tests cover sorting, tint, transforms, filtering, masks, meshes, texture
 * updates and overlay passes.
 */
#include <gtest/gtest.h>

#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteMask.h"
#include "tests/platform/render/RenderFixture.h"

namespace engine::test {
namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

TEST_F(RenderTest, HigherSortingOrderDrawsOnTopAndTiesKeepHierarchyOrder) {
    struct Case {
        int first, second;
        Color32 expected;
    };
    // Both sprites cover the centre pixel, so its colour tells which one was drawn last. In the
    // tie at 5 the later created B wins.
    for (Case c : {Case{2, 1, kRed}, Case{1, 2, kBlue}, Case{5, 5, kBlue}}) {
        auto& a = SpriteObject("A", PixelSprite(SolidTexture(8, 8, kRed)), c.first);
        auto& b = SpriteObject("B", PixelSprite(SolidTexture(8, 8, kBlue)), c.second);
        EXPECT_EQ(Frame().ReadPixel(45, 80), c.expected) << c.first << " vs " << c.second;
        // Every case draws at the same centre, so the old pair has to be gone before the next one
        // is made.
        a.Destroy();
        b.Destroy();
        world.Step();
    }
}

TEST_F(RenderTest, ColourTintMultipliesAndClampsAboveOne) {
    struct Case {
        Color tint;
        Color32 expected;
    };
    // Half of 255 is 127.5, hence 128. The third case tells clamping before the blend from
    // clamping after it: 2 x 0.5 without an early clamp would give full white instead of 128.
    const Case cases[] = {
        {{1, 0, 0, 1}, kRed},
        {{0.5f, 1, 1, 1}, {128, 255, 255, 255}},
        {{2, 2, 2, 0.5f}, {128, 128, 128, 255}},  // above 1 shows as 1; half over black
        {{1, 1, 1, 0}, kBlack},
    };
    auto& o = SpriteObject("S", PixelSprite(SolidTexture(8, 8, kWhite)), 0);
    for (const Case& c : cases) {
        o.GetComponent<SpriteRenderer>()->color = c.tint;
        Color32 got = Frame().ReadPixel(45, 80);
        // One step of slack allows for rounding either way.
        EXPECT_NEAR(got.r, c.expected.r, 1);
        EXPECT_NEAR(got.g, c.expected.g, 1);
        EXPECT_NEAR(got.b, c.expected.b, 1);
    }
}

// Left half red, right half blue, 8 x 4 texels.
AssetRef<Texture> HalvesTexture(FilterMode filter = FilterMode::Point) {
    auto t = Texture::Create(8, 4);
    t->filterMode = filter;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) t->SetPixel(x, y, x < 4 ? kRed : kBlue);
    // Pixels written with SetPixel are not drawn until they are applied.
    t->Apply();
    return t;
}

TEST_F(RenderTest, RotationAndScaleFollowTheTransform) {
    // The texture is 8 x 4 texels, so the sprite spans x -0.5 to 0.5 and y -0.25 to 0.25.
    auto& o = SpriteObject("S", PixelSprite(HalvesTexture()), 0);
    // Unrotated: red to the left of the centre, blue to the right.
    Frame();
    EXPECT_EQ(At({-0.3f, 0}), kRed);
    EXPECT_EQ(At({0.3f, 0}), kBlue);
    EXPECT_EQ(At({0, 0.4f}), kBlack);  // above the 4-texel height

    // Positive angles turn counter-clockwise. The sprite is now 0.5 units wide and 1 high, so x
    // 0.4 falls outside it.
    o.transform().SetLocalRotation(90);  // the left half turns downward
    Frame();
    EXPECT_EQ(At({0, -0.3f}), kRed);
    EXPECT_EQ(At({0, 0.3f}), kBlue);
    EXPECT_EQ(At({0.4f, 0}), kBlack);

    // The rotation is taken back first so that the scale acts along the screen's x axis. The edges
    // move to -1.5 and 1.5, between the points checked at 1.3 and 1.6.
    o.transform().SetLocalRotation(0);
    o.transform().SetLocalScale({3, 1, 1});  // 3 units wide now
    Frame();
    EXPECT_EQ(At({-1.3f, 0}), kRed);
    EXPECT_EQ(At({1.3f, 0}), kBlue);
    EXPECT_EQ(At({1.6f, 0}), kBlack);

    // The scale of 3 still holds, so the same two points must simply swap colours.
    o.GetComponent<SpriteRenderer>()->flipX = true;
    Frame();
    EXPECT_EQ(At({-1.3f, 0}), kBlue);
    EXPECT_EQ(At({1.3f, 0}), kRed);
}

TEST_F(RenderTest, PointFilteringKeepsTexelEdgesSharpWhereBilinearBlends) {
    for (FilterMode mode : {FilterMode::Point, FilterMode::Bilinear}) {
        auto& o = SpriteObject("S", PixelSprite(HalvesTexture(mode)), 0);
        // The red/blue edge falls on x 45. The centre of pixel 44 is a sixteenth of a texel left
        // of it, where bilinear filtering mixes in about 44 percent blue, roughly 112 of 255. The
        // limits below leave room around that.
        o.transform().SetLocalScale({8, 8, 1});  // one texel is 8 pixels
        Frame();
        // The pixel just left of the red/blue edge.
        Color32 edge = render.framebuffer().ReadPixel(44, 80);
        if (mode == FilterMode::Point) {
            EXPECT_EQ(edge, kRed);
        } else {
            EXPECT_GT(edge.b, 40);
            EXPECT_GT(edge.r, 100);
        }
        o.Destroy();
        world.Step();
    }
}

TEST_F(RenderTest, VisibleInsideMaskShowsOnlyWithinTheUnionOfSpriteMasks) {
    // A mask whose left half is opaque and right half clear.
    auto maskTex = Texture::Create(8, 8);
    // Colour is the same in every texel, so only alpha can decide what the mask lets through.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) maskTex->SetPixel(x, y, {255, 255, 255, uint8_t(x < 4 ? 255 : 0)});
    maskTex->Apply();
    auto& holder = world.Create("Case");
    holder.Add<SpriteMask>({.sprite = PixelSprite(maskTex)});

    // The sticker is 16 texels wide and spans x -1 to 1, wider than the mask's -0.5 to 0.5. A
    // black pixel at -0.75 is therefore the mask's doing and not the end of the sprite.
    auto& sticker = SpriteObject("Sticker", PixelSprite(SolidTexture(16, 8, kGreen)), 3);
    sticker.GetComponent<SpriteRenderer>()->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    auto& plain = SpriteObject("Plain", PixelSprite(SolidTexture(8, 8, kRed)), 1, {0, 3, 0});

    Frame();
    EXPECT_EQ(At({-0.25f, 0}), kGreen);  // inside the mask's opaque half
    EXPECT_EQ(At({0.25f, 0}), kBlack);   // its clear half
    EXPECT_EQ(At({-0.75f, 0}), kBlack);  // beyond the mask
    EXPECT_EQ(At({0, 3}), kRed);         // not masked

    // A second mask adds its area.
    auto& other = world.Create("Other", Vector3{0.75f, 0, 0});
    // This mask covers x 0.5 to 1. The point at 0.25 lies between the two opaque areas and must
    // stay hidden.
    other.Add<SpriteMask>({.sprite = PixelSprite(SolidTexture(4, 8, kWhite))});
    Frame();
    EXPECT_EQ(At({0.75f, 0}), kGreen);
    EXPECT_EQ(At({0.25f, 0}), kBlack);
    (void)plain;
}

TEST_F(RenderTest, MeshQuadShowsItsMainTexWithVZeroAtTheBottom) {
    auto tex = Texture::Create(2, 2);
    tex->filterMode = FilterMode::Point;
    tex->SetPixel(0, 0, kBlue);  // bottom row
    tex->SetPixel(1, 0, kBlue);
    tex->SetPixel(0, 1, kRed);  // top row
    tex->SetPixel(1, 1, kRed);
    tex->Apply();

    auto& quad = world.Create("Canvas");
    // The quad now reaches from -2 to 2 on both axes, so y 1 and -1 are the middles of its two
    // texel rows and 2.5 is outside.
    quad.transform().SetLocalScale({4, 4, 1});
    quad.Add<MeshFilter>({.mesh = Mesh::Quad()});
    auto& mr = quad.Add<MeshRenderer>({.sortingOrder = 10});
    // Stops the test here if the property is absent, since everything after it depends on this
    // texture. Asking for a property the material does not have gives null.
    ASSERT_TRUE(mr.material().HasProperty("_MainTex"));
    EXPECT_FALSE(mr.material().HasProperty("_BumpMap"));
    EXPECT_EQ(mr.material().GetTexture("_BumpMap"), nullptr);
    mr.material().SetTexture("_MainTex", tex);

    Frame();
    EXPECT_EQ(At({0, 1}), kRed);
    EXPECT_EQ(At({0, -1}), kBlue);
    EXPECT_EQ(At({0, 2.5f}), kBlack);

    // A copy owns its material: a new image on it leaves the original alone.
    auto& copy = world.Instantiate(quad);
    // The copy spans y 3 to 7, clear of the original, which ends at 2, so each can be checked on
    // its own.
    copy.transform().SetPosition({0, 5, 0});
    copy.GetComponent<MeshRenderer>()->material().SetMainTexture(SolidTexture(1, 1, kGreen));
    Frame();
    EXPECT_EQ(At({0, 1}), kRed);
    EXPECT_EQ(At({0, 5}), kGreen);
}

TEST_F(RenderTest, BytesChangeThePictureOnlyAtApply) {
    auto tex = SolidTexture(8, 8, kRed);
    SpriteObject("S", PixelSprite(tex), 0);
    // This writes the bytes behind the texture directly. The sprite must keep showing the last
    // applied picture until Apply() is called.
    std::fill(tex->pixels().begin(), tex->pixels().end(), uint8_t(255));  // white, not applied
    EXPECT_EQ(Frame().ReadPixel(45, 80), kRed);
    tex->Apply();
    EXPECT_EQ(Frame().ReadPixel(45, 80), kWhite);
}

TEST_F(RenderTest, OverlayPassesRunAfterTheWorldInOrder) {
    // The sorting order of 100 is above every pass number used here, which shows that the two are
    // not compared: overlays come after all sprites.
    SpriteObject("S", PixelSprite(SolidTexture(8, 8, kRed)), 100);
    std::vector<int> ran;
    // The passes are added as 20, 5, 10, so running in the order they were added would give a
    // different list.
    render.AddOverlayPass(20, [&](DrawContext& ctx) {
        ran.push_back(20);
        ctx.FillRect({40, 75, 10, 10}, {0, 0, 1, 1});
    });
    int gone = render.AddOverlayPass(5, [&](DrawContext&) { ran.push_back(5); });
    render.AddOverlayPass(10, [&](DrawContext& ctx) {
        ran.push_back(10);
        ctx.FillRect({0, 0, 10, 10}, {0, 1, 0, 1});
    });
    // The pass is removed by the number AddOverlayPass returned, before any frame is drawn, so 5
    // must never appear in the list.
    render.RemoveOverlayPass(gone);
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{10, 20}));
    EXPECT_EQ(render.framebuffer().ReadPixel(45, 80), kBlue);  // over the world sprite
    EXPECT_EQ(render.framebuffer().ReadPixel(5, 5), kGreen);
}

}  // namespace
}  // namespace engine::test
