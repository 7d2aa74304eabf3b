#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/PixmanImage.h"
#include "platform/render/RenderGroup.h"
#include "platform/render/SpriteMask.h"
#include "tests/platform/render/RenderFixture.h"

namespace engine::test {
namespace {

// A picture with detail in every channel, translucent in places (alpha from
// `alpha` up to 255).
AssetRef<Texture> Patterned(int w, int h, int seed, int alpha = 60) {
    auto t = Texture::Create(w, h);
    std::vector<Color32> px(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[size_t(y) * w + x] = {uint8_t(x * 29 + seed), uint8_t(y * 17), uint8_t((x ^ y) * 13 + seed),
                                     uint8_t(alpha + (x * 7 + y * 3 + seed) % (256 - alpha))};
    t->SetPixels32(px);
    t->Apply();
    return t;
}

int WorstChannel(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    return worst;
}

// A case-like stack under one parent: a body with a sprite mask, a
// translucent layer, and a sticker cut to the mask; a backdrop below it.
class RenderGroupTest : public RenderTest {
protected:
    RenderGroupTest() {
        SpriteObject("Backdrop", PixelSprite(Patterned(90, 160, 5)), -10);
        GameObject& stage = world.Create("Stage", Vector3{0.3f, -0.4f, 0});
        group = &stage.Add<RenderGroup>({.fromOrder = 0, .toOrder = 20});
        body = &SpriteObject("Body", PixelSprite(Patterned(40, 60, 1)), 0);
        body->transform().SetParent(&stage.transform(), false);
        body->Add<SpriteMask>({.sprite = PixelSprite(SolidTexture(36, 56, {255, 255, 255, 255}))});
        layer = &SpriteObject("Layer", PixelSprite(Patterned(40, 60, 9)), 5);
        layer->transform().SetParent(&stage.transform(), false);
        layer->transform().SetLocalScale({1.3f, 1.3f, 1});
        GameObject& sticker = SpriteObject("Sticker", PixelSprite(Patterned(16, 16, 3)), 10, {1.9f, 2.2f, 0});
        sticker.transform().SetParent(&stage.transform(), false);
        sticker.transform().SetLocalRotation(30);
        sticker.GetComponent<SpriteRenderer>()->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
        stageTransform = &stage.transform();
    }

    // The frame as the group draws it, and the same frame with the group's
    // renderers drawn one by one.
    void ExpectLikeItsRenderers(const char* step, int levels = 2) {
        world.Step();
        const std::vector<uint8_t> drawn = render.framebuffer().ReadRGBA();
        group->flatten = false;
        render.Invalidate();
        render.Render();
        const std::vector<uint8_t> direct = render.framebuffer().ReadRGBA();
        group->flatten = true;
        render.Invalidate();
        render.Render();
        EXPECT_LE(WorstChannel(drawn, direct), levels) << step;
    }

    RenderGroup* group = nullptr;
    GameObject* body = nullptr;
    GameObject* layer = nullptr;
    Transform* stageTransform = nullptr;
};

TEST_F(RenderGroupTest, AStillGroupIsComposedOnceAndDrawnLikeItsRenderers) {
    group->flatten = true;
    for (int i = 0; i < 5; ++i) world.Step();
    EXPECT_TRUE(group->drawnFlat());
    EXPECT_EQ(group->picturesComposed(), 1);
    ExpectLikeItsRenderers("at rest");
    world.Step();  // switched back on: composed again once it stays the same
    world.Step();
    ASSERT_TRUE(group->drawnFlat());
    ASSERT_EQ(group->picturesComposed(), 1);

    // A member that changes turns the picture off until it stays the same.
    layer->GetComponent<SpriteRenderer>()->color = {1, 0.4f, 0.4f, 0.8f};
    world.Step();
    EXPECT_FALSE(group->drawnFlat());
    world.Step();
    EXPECT_TRUE(group->drawnFlat());
    EXPECT_EQ(group->picturesComposed(), 2);
    ExpectLikeItsRenderers("after the change");

    group->flatten = false;
    world.Step();
    EXPECT_FALSE(group->drawnFlat());
    EXPECT_EQ(group->picturesComposed(), 0) << "the picture is let go";
}

TEST_F(RenderGroupTest, AScalingGroupIsComposedAFewTimesAndExactlyOnceAtRest) {
    group->flatten = true;
    world.Step();
    world.Step();
    const int before = group->picturesComposed();
    // Half again as large over 40 frames, moving as it grows.
    for (int i = 1; i <= 40; ++i) {
        const float s = 1 + 0.5f * float(i) / 40;
        stageTransform->SetLocalScale({s, s, 1});
        stageTransform->SetLocalPosition({0.3f, -0.4f - 0.02f * float(i), 0});
        world.Step();
        EXPECT_TRUE(group->drawnFlat()) << "frame " << i;
    }
    EXPECT_LE(group->picturesComposed() - before, 10) << "not once a frame";
    world.Step();  // come to rest: composed where it stands
    ExpectLikeItsRenderers("at rest after growing");
}

TEST_F(RenderGroupTest, WhileItGrowsTheGroupIsResampledFromItsComposedPicture) {
    group->flatten = true;
    world.Step();
    world.Step();
    ASSERT_EQ(group->picturesComposed(), 1);
    for (int i = 1; i <= 30; ++i) {
        const float s = 1 + 0.4f * float(i) / 30;
        stageTransform->SetLocalScale({s, s, 1});
        stageTransform->SetLocalPosition({0.3f - 0.01f * float(i), -0.4f, 0});
        world.Step();
        ASSERT_TRUE(group->drawnFlat()) << "frame " << i;
    }
    EXPECT_EQ(group->picturesComposed(), 1) << "the renderers are not drawn again while it grows";
    EXPECT_GE(group->picturesResampled(), 3);
    // Resampled and drawn with the nearest pixel, it still shows what its
    // renderers draw there: in place, the right way up, at the right size.
    const std::vector<uint8_t> flat = render.framebuffer().ReadRGBA();
    render.renderGroups = false;
    render.Invalidate();
    render.Render();
    const std::vector<uint8_t> direct = render.framebuffer().ReadRGBA();
    int off = 0;
    for (size_t i = 0; i < flat.size(); ++i) off += std::abs(int(flat[i]) - int(direct[i])) > 40;
    EXPECT_LT(off, int(flat.size()) / 50);
}

TEST_F(RenderGroupTest, AGroupBackWhereItWasComposedIsDrawnFromThatPictureAgain) {
    group->flatten = true;
    world.Step();
    world.Step();
    ASSERT_EQ(group->picturesComposed(), 1);
    // A shake within the room kept around the picture, then further out.
    for (float s : {1.015f, 0.99f, 1.06f, 1.12f}) {
        stageTransform->SetLocalScale({s, s, 1});
        world.Step();
        ASSERT_TRUE(group->drawnFlat()) << s;
    }
    EXPECT_EQ(group->picturesComposed(), 1);
    EXPECT_GE(group->picturesResampled(), 1);
    stageTransform->SetLocalScale({1, 1, 1});
    world.Step();
    EXPECT_TRUE(group->drawnFlat());
    EXPECT_EQ(group->picturesComposed(), 1) << "not composed again";
    // At once the frame its renderers give, not a resampled picture.
    const std::vector<uint8_t> flat = render.framebuffer().ReadRGBA();
    render.renderGroups = false;
    for (int k = 0; k < 2; ++k) {
        render.Invalidate();
        render.Render();
    }
    EXPECT_LE(WorstChannel(flat, render.framebuffer().ReadRGBA()), 1);
}

TEST_F(RenderGroupTest, AGroupAtRestJoinsTheStillBaseUnderWhatMovesAboveIt) {
    GameObject& spark = SpriteObject("Spark", PixelSprite(SolidTexture(6, 6, {255, 255, 255, 190})), 40);
    group->flatten = true;
    for (int i = 0; i < 5; ++i) {
        spark.transform().SetLocalPosition({-2.5f + 0.9f * float(i), 0.8f, 0});
        world.Step();
    }
    ASSERT_TRUE(group->drawnFlat());
    // The backdrop and the group's picture come from the base; the spark is drawn over them.
    EXPECT_EQ(render.lastBaseDraws(), 2u);
    const std::vector<uint8_t> partial = render.framebuffer().ReadRGBA();
    render.Invalidate();
    render.Render();
    EXPECT_TRUE(partial == render.framebuffer().ReadRGBA());
}

TEST_F(RenderGroupTest, TranslucentCoatsFlattenedMatchTheirRenderersDrawnOneByOne) {
    // Coats of translucent paint, each a little larger than the last: where
    // the stack stays translucent, composing it onto clear and then onto the
    // frame rounds otherwise than each coat over the frame in turn.
    for (int k = 0; k < 8; ++k) {
        GameObject& coat = SpriteObject("Coat", PixelSprite(Patterned(40, 60, 20 + 7 * k, 200)), 6 + k);
        coat.GetComponent<SpriteRenderer>()->color = {1, 1, 1, 0.3f};
        coat.transform().SetParent(stageTransform, false);
        coat.transform().SetLocalScale({1.04f + 0.06f * float(k), 1.02f + 0.05f * float(k), 1});
    }
    // A turned charm with a clear ring, away from the rest (drawn from the
    // picture there), which the frame draws by the compositor's own walk.
    auto ringed = Texture::Create(12, 12);
    std::vector<Color32> px(12 * 12, Color32{0, 0, 0, 0});
    for (int y = 1; y < 11; ++y)
        for (int x = 1; x < 11; ++x) px[size_t(y) * 12 + x] = {uint8_t(40 + x * 20), 200, uint8_t(y * 20), 230};
    ringed->SetPixels32(px);
    ringed->Apply();
    GameObject& charm = SpriteObject("Charm", PixelSprite(ringed), 15, {-4.8f, 6.2f, 0});  // clear of the coats
    charm.transform().SetParent(stageTransform, false);
    charm.transform().SetLocalRotation(25);
    // Something small moving above the group, so that most frames redraw
    // only a part of the group's picture.
    GameObject& spark = SpriteObject("Spark", PixelSprite(SolidTexture(6, 6, {255, 255, 255, 190})), 40);
    group->flatten = true;
    world.Step();
    for (int i = 0; i < 6; ++i) {
        spark.transform().SetLocalPosition({-2.5f + 0.9f * float(i), 0.8f - 0.5f * float(i), 0});
        world.Step();
        ASSERT_TRUE(group->drawnFlat()) << "frame " << i;
        const std::vector<uint8_t> partial = render.framebuffer().ReadRGBA();
        render.Invalidate();
        render.Render();
        EXPECT_TRUE(partial == render.framebuffer().ReadRGBA()) << "a part redrawn as the whole, frame " << i;
        // Drawn twice, so that the scaled coats come from their screen-scale copies.
        render.renderGroups = false;
        for (int k = 0; k < 2; ++k) {
            render.Invalidate();
            render.Render();
        }
        EXPECT_LE(WorstChannel(partial, render.framebuffer().ReadRGBA()), 1) << "frame " << i;

        EXPECT_FALSE(group->drawnFlat());
        render.renderGroups = true;
        world.Step();  // composed again once the members drew the same two frames
    }
}

TEST_F(RenderGroupTest, AGroupWithAnotherRendererBetweenItsOrdersIsDrawnAsItsRenderers) {
    SpriteObject("Between", PixelSprite(SolidTexture(10, 10, {0, 255, 0, 200})), 7, {0.5f, 0.5f, 0});
    group->flatten = true;
    for (int i = 0; i < 3; ++i) world.Step();
    EXPECT_FALSE(group->drawnFlat());
    ExpectLikeItsRenderers("interleaved", 0);
}

TEST_F(RenderGroupTest, OutlineBandsHoldEveryPixelCentreOfTheQuad) {
    // Turned squares and thin slivers, across the box's edges.
    const std::vector<std::array<Vector2, 4>> quads = {
        {{{10, 2}, {30, 12}, {20, 32}, {0, 22}}},
        {{{-5, 40}, {60, -3}, {64, 1}, {-1, 44}}},
        {{{3.5f, 3.2f}, {7.9f, 3.4f}, {7.7f, 70.1f}, {3.3f, 69.9f}}},
    };
    const pix::Box box{0, 0, 50, 50};
    for (size_t q = 0; q < quads.size(); ++q) {
        const auto bands = pix::OutlineBands(quads[q], box);
        auto inside = [&](float x, float y) {
            // Same side of every edge (the quads go round one way).
            int sign = 0;
            for (size_t i = 0; i < 4; ++i) {
                const Vector2 a = quads[q][i], b = quads[q][(i + 1) % 4];
                const float cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
                const int s = cross > 0 ? 1 : cross < 0 ? -1 : 0;
                if (s != 0 && sign != 0 && s != sign) return false;
                if (s != 0) sign = s;
            }
            return true;
        };
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x) {
                if (!inside(x + 0.5f, y + 0.5f)) continue;
                bool held = false;
                for (const pix::Box& b : bands) held |= x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1;
                EXPECT_TRUE(held) << "quad " << q << " pixel " << x << "," << y;
            }
    }
}

TEST_F(RenderTest, ATurnedPictureWithAClearRingDrawsNothingOutsideItsOutline) {
    // 14 x 14 of colour inside a clear ring, turned by 35 degrees.
    auto t = Texture::Create(16, 16);
    std::vector<Color32> px(16 * 16, Color32{0, 0, 0, 0});
    for (int y = 1; y < 15; ++y)
        for (int x = 1; x < 15; ++x) px[size_t(y) * 16 + x] = {255, 200, 0, 255};
    t->SetPixels32(px);
    t->Apply();
    SpriteObject("Back", PixelSprite(SolidTexture(90, 160, {0, 0, 255, 255})), 0);
    auto& turned = SpriteObject("Turned", PixelSprite(t), 1, {0.25f, 0.4f, 0});
    turned.transform().SetLocalRotation(35);
    turned.transform().SetLocalScale({2.2f, 2.2f, 1});
    Frame();
    EXPECT_EQ(At({0.25f, 0.4f}), (Color32{255, 200, 0, 255}));
    // The outline's corners lie about 2.2 units out; beyond them only the back shows.
    for (Vector2 p : {Vector2{-2.6f, -2.6f}, Vector2{3, 3}, Vector2{-2.8f, 2.9f}, Vector2{3.1f, -2.2f}})
        EXPECT_EQ(At(p), (Color32{0, 0, 255, 255})) << p.x << "," << p.y;
    // Turning it further redraws only what changed, the same as a whole frame.
    turned.transform().SetLocalRotation(50);
    world.Step();
    const auto partial = render.framebuffer().ReadRGBA();
    render.Invalidate();
    render.Render();
    EXPECT_TRUE(partial == render.framebuffer().ReadRGBA());
}

TEST_F(RenderTest, AGradientBandDrawnOnlyWhereItShowsMatchesTheWholeDraw) {
    // Clear at both ends: drawn band by band. The same with ends that are
    // nearly but not quite clear is drawn over the whole box.
    auto drawBand = [&](float endAlpha) {
        const int id = render.AddOverlayPass(0, [endAlpha](DrawContext& ctx) {
            LinearGradient g{{20, 30},
                             {50, 70},
                             {{0, {1, 1, 1, endAlpha}}, {0.5f, {1, 0.8f, 0.3f, 0.9f}}, {1, {1, 1, 1, endAlpha}}}};
            ImageDraw d;
            d.gradient = &g;
            d.transform = RectTransformToScreen({5, 10, 80, 120});
            ctx.DrawImage(d);
        });
        render.Invalidate();
        render.Render();
        render.RemoveOverlayPass(id);
        return render.framebuffer().ReadRGBA();
    };
    SpriteObject("Back", PixelSprite(Patterned(90, 160, 2)), 0);
    world.Step();
    EXPECT_LE(WorstChannel(drawBand(0), drawBand(0.0005f)), 1);
}

}  // namespace
}  // namespace engine::test
