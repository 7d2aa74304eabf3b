// A case's pictures: every one present, case-sized and lined up with the
// plain case; transparent outside the outline and in the camera cut-outs,
// opaque inside where the picture is a full coat; and drawn the same way
// every time, however the drawing is spread over threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/art/ArtCatalogue.h"
#include "content/art/cases/CaseArt.h"
#include "content/art/cases/CaseShapes.h"
#include "platform/core/Log.h"

namespace {

using content::CaseArt;
using content::LayerKind;
using content::SpriteRef;
using engine::Vector2;

// Drawn on first use and kept for the whole run, so the tests share one set of pictures and must
// not alter it. DrawingAgainGivesTheSameBytes relies on this set as its first drawing.
const std::vector<CaseArt>& AllCases() {
    static const std::vector<CaseArt> cases = [] {
        std::vector<CaseArt> v;
        for (int i = 0; i < content::kCaseCount; ++i) v.push_back(content::DrawCaseArt(i));
        return v;
    }();
    return cases;
}

// Alpha of a picture at a pixel given y down, as the case shapes are.
int AlphaAt(const SpriteRef& s, Vector2 p) {
    // GetPixel counts rows from the bottom, so y is turned over: y 0.5 truncates to row 0 from the
    // top and reads row height - 1. Points must lie within the picture, as nothing is clamped
    // here.
    const engine::Texture& t = *s->texture;
    return t.GetPixel(int(p.x), t.height() - 1 - int(p.y)).a;
}

// Points in texture pixels with y down, the same space as CaseShape, so they go to OnCaseBody and
// AlphaAt without conversion.
struct Samples {
    std::vector<Vector2> outside, inside;
};

// Points well away from the edges: the frame's corners and every cut-out's
// middle outside; the body's middle and points below the camera inside.
Samples SamplesOf(const content::art::CaseShape& s) {
    Samples out;
    const float w = content::kCaseTextureWidth, h = content::kCaseTextureHeight;
    // The half pixels aim at pixel centres one pixel in from the frame: 1.5 truncates to pixel 1,
    // and w - 1.5 to pixel w - 2.
    out.outside = {{1.5f, 1.5f}, {w - 1.5f, 1.5f}, {1.5f, h - 1.5f}, {w - 1.5f, h - 1.5f}};
    for (const auto& hole : s.holes)
        out.outside.push_back({hole.rect.x + hole.rect.width / 2, hole.rect.y + hole.rect.height / 2});
    const engine::Rect& b = s.body;
    // Since y grows downwards, the second point is 30 pixels above the body's bottom edge. The
    // fractions of the height keep the other points in proportion to each body, but a new case
    // whose cut-out reaches one of them would need different points.
    out.inside = {{b.x + b.width / 2, b.y + b.height / 2},
                  {b.x + b.width / 2, b.y + b.height - 30},
                  {b.x + b.width - 40, b.y + b.height * 0.35f},
                  {b.x + 30, b.y + b.height * 0.6f}};
    return out;
}

// Checks the sample points against the shapes themselves. If this fails after a shape is changed,
// failures in the alpha tests below may come from badly placed points rather than from the
// drawing.
TEST(ArtCaseArt, SamplePointsLieWhereTheTestsSay) {
    for (int i = 0; i < content::kCaseCount; ++i) {
        const auto& shape = content::art::CaseShapeAt(i);
        Samples s = SamplesOf(shape);
        for (Vector2 p : s.outside) EXPECT_FALSE(content::art::OnCaseBody(shape, p)) << shape.name;
        for (Vector2 p : s.inside) EXPECT_TRUE(content::art::OnCaseBody(shape, p)) << shape.name;
    }
}

// A charm hangs from the camera's ring: on the body, just under the camera,
// and the case's set carries the same point in world units.
TEST(ArtCaseArt, TheCameraRingSitsOnTheBodyUnderTheCamera) {
    for (int i = 0; i < content::kCaseCount; ++i) {
        const auto& shape = content::art::CaseShapeAt(i);
        const Vector2 ring = shape.cameraRing;
        EXPECT_TRUE(content::art::OnCaseBody(shape, ring)) << shape.name;
        float lowest = 0;
        for (const auto& hole : shape.holes) lowest = std::max(lowest, hole.rect.y + hole.rect.height);
        EXPECT_GT(ring.y, lowest) << shape.name;
        EXPECT_LT(ring.y, lowest + 20) << shape.name;
        const Vector2 world = content::art::CameraRingOffset(shape);
        EXPECT_NEAR(world.x, (ring.x - content::kCaseTextureWidth / 2.0f) / content::kCasePixelsPerUnit, 1e-4f);
        EXPECT_GT(world.y, 0) << shape.name << ": the camera is in the upper half";
    }
    EXPECT_NEAR(AllCases()[5].cameraRing.y, content::art::CameraRingOffset(content::art::CaseShapeAt(5)).y, 1e-6f);
}

TEST(ArtCaseArt, EveryPictureIsPresentAndCaseSized) {
    for (const CaseArt& c : AllCases()) {
        for (const content::NamedSprite& n : content::CaseSprites(c)) {
            ASSERT_TRUE(n.sprite && n.sprite->texture) << n.label;
            // A shadow picture has the margin on both sides of the case, hence twice the margin in
            // width and height. With the pivot still at the centre, it lines up with the case.
            int margin = n.label.ends_with("shadow") ? 2 * content::kCaseShadowMargin : 0;
            EXPECT_EQ(n.sprite->texture->width(), content::kCaseTextureWidth + margin) << n.label;
            EXPECT_EQ(n.sprite->texture->height(), content::kCaseTextureHeight + margin) << n.label;
            EXPECT_FLOAT_EQ(n.sprite->pivot.x, 0.5f) << n.label;
            EXPECT_FLOAT_EQ(n.sprite->pivot.y, 0.5f) << n.label;
        }
        for (int k = 0; k < content::kLayerKindCount; ++k)
            EXPECT_EQ(int(c.Layers(LayerKind(k)).size()), content::LayerCount(LayerKind(k))) << c.name;
        // World pictures show at the case's world size; texture overlays at its canvas size.
        EXPECT_NEAR(c.plain->size().x, content::kCaseWorldSize.x, 1e-4f);
        EXPECT_NEAR(c.solid[0]->size().y, content::kCaseWorldSize.y, 1e-4f);
        // One world unit is 100 canvas units, so pixels are divided by pixelsPerUnit and
        // multiplied by 100. For example, 500 pixels at 100 per unit come to 500 canvas units.
        EXPECT_NEAR(c.texture[0]->rect.width * 100 / c.texture[0]->pixelsPerUnit, content::kCaseCanvasSize.x, 0.01f);
    }
}

// Each layer is made when its item is first used; the tests around read them all.
TEST(ArtCaseArt, ALayerIsMadeOnlyWhenItsItemIsUsed) {
    const CaseArt c = content::DrawCaseArt(5);
    for (int k = 0; k < content::kLayerKindCount; ++k)
        for (const SpriteRef& layer : c.Layers(LayerKind(k)))
            EXPECT_TRUE(layer->texture->bytesElsewhere()) << layer->name;
    const SpriteRef& used = c.glitter[3];
    EXPECT_EQ(AlphaAt(used, SamplesOf(content::art::CaseShapeAt(5)).inside[0]), 255);
    EXPECT_FALSE(used->texture->bytesElsewhere());
    EXPECT_TRUE(c.glitter[2]->texture->bytesElsewhere());
    EXPECT_EQ(used->name, "case5-glitter-3");
}

TEST(ArtCaseArt, LayersAreClearOutsideTheOutlineAndOpaqueInside) {
    // The pattern kinds are left out because they have gaps between motifs, so a point inside may
    // rightly be clear. The outside check below still covers every kind.
    const LayerKind fullCoats[] = {LayerKind::Solid, LayerKind::Glitter, LayerKind::MixColor, LayerKind::Art,
                                   LayerKind::Texture};
    for (const CaseArt& c : AllCases()) {
        Samples s = SamplesOf(content::art::CaseShapeAt(c.index));
        for (int k = 0; k < content::kLayerKindCount; ++k)
            for (const SpriteRef& layer : c.Layers(LayerKind(k)))
                for (Vector2 p : s.outside)
                    EXPECT_EQ(AlphaAt(layer, p), 0) << layer->name << " at " << p.x << "," << p.y;
        for (LayerKind kind : fullCoats)
            for (const SpriteRef& layer : c.Layers(kind))
                for (Vector2 p : s.inside)
                    EXPECT_EQ(AlphaAt(layer, p), 255) << layer->name << " at " << p.x << "," << p.y;
    }
}

TEST(ArtCaseArt, CaseLooksFollowTheSameOutline) {
    for (const CaseArt& c : AllCases()) {
        Samples s = SamplesOf(content::art::CaseShapeAt(c.index));
        // All seven looks must be clear outside, but only the four in the next list must be opaque
        // inside. The glue, water and drops are left out there because they let the case show
        // through.
        for (const SpriteRef& look : {c.plain, c.wet, c.dusty, c.glue, c.glueDried, c.water, c.waterDrops})
            for (Vector2 p : s.outside) EXPECT_EQ(AlphaAt(look, p), 0) << look->name;
        // The plain case is solid plastic: the sticker mask is its whole body.
        for (const SpriteRef& look : {c.plain, c.wet, c.dusty, c.glueDried})
            for (Vector2 p : s.inside) EXPECT_EQ(AlphaAt(look, p), 255) << look->name;
        // The glue and the water overlay are see-through but there.
        for (Vector2 p : s.inside) {
            // The glue needs both bounds: above 100 it can be seen, below 255 the case shows
            // through it. The water has only a lower bound.
            EXPECT_GT(AlphaAt(c.glue, p), 100) << c.name;
            EXPECT_LT(AlphaAt(c.glue, p), 255) << c.name;
            EXPECT_GT(AlphaAt(c.water, p), 40) << c.name;
        }
    }
}

TEST(ArtCaseArt, TheCameraShowsInTheCutOutsOnly) {
    for (const CaseArt& c : AllCases()) {
        const auto& shape = content::art::CaseShapeAt(c.index);
        // A lens centre lies in a cut-out, where the case layers are clear, so the camera picture
        // must supply the opaque pixel there. On the body it must be fully clear, or it would
        // cover the decoration.
        for (const auto& lens : shape.lenses) EXPECT_EQ(AlphaAt(c.camera, lens.centre), 255) << c.name;
        Samples s = SamplesOf(shape);
        for (Vector2 p : s.inside) EXPECT_EQ(AlphaAt(c.camera, p), 0) << c.name;
    }
}

// The ring is drawn where the charm hooks on, on the camera's picture, which
// lies over every layer, so paint never covers it.
TEST(ArtCaseArt, TheCameraRingIsDrawnOnTheCameraPicture) {
    for (const CaseArt& c : AllCases()) {
        const Vector2 ring = content::art::CaseShapeAt(c.index).cameraRing;
        const float r = content::art::kCameraRingRadius;
        for (Vector2 side : {Vector2{r, 0}, Vector2{-r, 0}, Vector2{0, r}})
            EXPECT_GT(AlphaAt(c.camera, {ring.x + side.x, ring.y + side.y}), 128) << c.name;
    }
}

TEST(ArtCaseArt, PatternsLeaveTheCaseShowingBetweenMotifs) {
    const CaseArt& c = AllCases()[0];
    const auto& shape = content::art::CaseShapeAt(0);
    for (const auto* list : {&c.patternDropped, &c.patternBurnt})
        for (const SpriteRef& p : *list) {
            // Counts over a grid of every sixth pixel. Alpha from 1 to 128, as on soft edges, goes
            // into neither opaque nor clear, so the two need not add up to body.
            int opaque = 0, clear = 0, body = 0;
            for (int y = 0; y < content::kCaseTextureHeight; y += 6)
                for (int x = 0; x < content::kCaseTextureWidth; x += 6) {
                    Vector2 at{x + 0.5f, y + 0.5f};
                    // Points off the body are skipped, otherwise the clear surroundings would
                    // count as gaps between motifs.
                    if (!content::art::OnCaseBody(shape, at)) continue;
                    ++body;
                    int a = AlphaAt(p, at);
                    opaque += a > 128;
                    clear += a == 0;
                }
            // With 3000 body samples, for instance, more than 300 must be opaque and more than 600
            // fully clear.
            EXPECT_GT(opaque, body / 10) << p->name;
            EXPECT_GT(clear, body / 5) << p->name;
        }
}

// The comparison path of the start-up benchmark: every layer drawn with the
// set gives the pictures the game makes when each is first used.
TEST(ArtCaseArt, LayersDrawnWithTheSetAreThereAtOnceAndTheSame) {
    content::DrawLayersWithTheSet(true);
    const CaseArt withSet = content::DrawCaseArt(5);
    content::DrawLayersWithTheSet(false);
    const CaseArt whenUsed = content::DrawCaseArt(5);
    for (int k = 0; k < content::kLayerKindCount; ++k) {
        const auto& drawn = withSet.Layers(LayerKind(k));
        const auto& lazy = whenUsed.Layers(LayerKind(k));
        ASSERT_EQ(drawn.size(), lazy.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_FALSE(drawn[i]->texture->bytesElsewhere()) << drawn[i]->name;
            EXPECT_EQ(drawn[i]->name, lazy[i]->name);
        }
    }
    for (auto [drawn, lazy] : {std::pair{withSet.glitter[3], whenUsed.glitter[3]},
                               std::pair{withSet.patternBurnt[1], whenUsed.patternBurnt[1]}})
        EXPECT_TRUE(drawn->texture->pixels() == lazy->texture->pixels()) << drawn->name;
}

TEST(ArtCaseArt, DrawingAgainGivesTheSameBytes) {
    CaseArt again = content::DrawCaseArt(2);
    std::vector<content::NamedSprite> first = content::CaseSprites(AllCases()[2]), second = content::CaseSprites(again);
    // Equal lengths are required before the loop, which uses one index for both lists.
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_TRUE(first[i].sprite->texture->pixels() == second[i].sprite->texture->pixels()) << first[i].label;
}

TEST(ArtCaseArt, CasesDifferInOutlineAndCutOut) {
    for (int i = 0; i < content::kCaseCount; ++i)
        for (int j = i + 1; j < content::kCaseCount; ++j) {
            const auto& a = AllCases()[size_t(i)].plain->texture->pixels();
            const auto& b = AllCases()[size_t(j)].plain->texture->pixels();
            size_t differentAlpha = 0;
            // Alpha is the fourth byte of each pixel, so the walk starts at 3 and steps by 4. Only
            // a change of side across 128 counts, which leaves out colour and slight edge
            // differences. Indexing b by a's size relies on all plain pictures having the same
            // dimensions.
            for (size_t at = 3; at < a.size(); at += 4) differentAlpha += (a[at] > 128) != (b[at] > 128);
            EXPECT_GT(differentAlpha, 2000u) << AllCases()[size_t(i)].name << " vs " << AllCases()[size_t(j)].name;
        }
}

TEST(ArtCaseArt, AnIndexOutsideTheCatalogueIsLoggedAndDrawsTheFirstCase) {
    engine::LogCapture log;
    CaseArt c = content::DrawCaseArt(content::kCaseCount);
    EXPECT_EQ(c.index, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "There is no case " + std::to_string(content::kCaseCount) + "; drawing case 0"));
}

}  // namespace
