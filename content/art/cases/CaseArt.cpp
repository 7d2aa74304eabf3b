/*
 * Turns the cairo drawings of a case into sprites and gathers them into one CaseArt. DrawCaseArt
 * checks the index, fetches the shape and queues a job for each look and the shadow; each job
 * writes its sprite through a pointer into the set. Layers normally skip the queue and become
 * sprites that are drawn at first use. RunCachedJobs then works through the queue, so it has to
 * come after every list is sized and before the set is returned. Sprite names carry the case
 * number, kind and index, which keeps one case's pictures apart from another's.
 */
#include "content/art/cases/CaseArt.h"

#include <cairo.h>

#include "content/art/cases/CaseLooks.h"
#include "content/art/cases/LayerDesigns.h"
#include "content/art/kit/ArtCache.h"
#include "content/art/kit/CairoKit.h"
#include "content/art/kit/ParallelDraw.h"
#include "content/art/kit/SpriteMaking.h"
#include "decorate/CaseIndex.h"
#include "platform/core/Log.h"

namespace content {

using namespace content::art;

namespace {

constexpr engine::Vector2 kFrame{kCaseTextureWidth, kCaseTextureHeight};

// Runs before the shape is looked up and before names are built, so a bad index gives case 0 its
// proper names too.
int CheckedCase(int caseIndex) {
    if (IsCaseIndex(caseIndex, kCaseCount)) return caseIndex;
    engine::Log::Error("There is no case " + std::to_string(caseIndex) + "; drawing case 0");
    return 0;
}

SpriteRef CaseSprite(const std::string& name, const std::function<void(cairo_t*)>& draw,
                     float pixelsPerUnit = kCasePixelsPerUnit) {
    return DrawSprite(kCaseTextureWidth, kCaseTextureHeight, {name, pixelsPerUnit}, draw);
}

// Painted coats follow the case's raised rim, so a layer still reads as a case.
void RimShading(cairo_t* cr, const CaseShape& s) {
    StrokeCaseOutline(cr, s, {0, 0, 0, 0.12f}, 22);
    StrokeCaseOutline(cr, s, {1, 1, 1, 0.3f}, 9);
    StrokeCaseHoles(cr, s, 5, {0, 0, 0, 0.15f}, 6);
}

std::string LayerName(int caseIndex, LayerKind kind, int index) {
    return "case" + std::to_string(caseIndex) + "-" + LayerKindName(kind) + "-" + std::to_string(index);
}

SpriteRef LayerSprite(const CaseShape& s, int caseIndex, LayerKind kind, int index) {
    // Decals get no rim shading: it follows the whole outline of the case and would show even
    // where the decal itself is empty.
    bool decal = kind == LayerKind::PatternDropped || kind == LayerKind::PatternBurnt;
    float ppu = kind == LayerKind::Texture ? kCaseCanvasPixelsPerUnit : kCasePixelsPerUnit;
    return CaseSprite(
        LayerName(caseIndex, kind, index),
        [&](cairo_t* cr) {
            // The clip stays on for the rim shading as well, so neither it nor the design leaves
            // the body.
            ClipToCaseBody(cr, s);
            DrawDesign(cr, kind, index, kFrame);
            if (!decal) RimShading(cr, s);
        },
        ppu);
}

bool layersWithTheSet = false;

// A decoration lays a handful of a case's 76 layers: each is drawn (or read
// back) only once its item is first used, and goes with the case's set.
SpriteRef LayerWhenUsed(const CaseShape& s, int caseIndex, LayerKind kind, int index) {
    // The scale and name have to agree with those LayerSprite uses, since they describe the same
    // picture before it is drawn.
    float ppu = kind == LayerKind::Texture ? kCaseCanvasPixelsPerUnit : kCasePixelsPerUnit;
    const std::string name = LayerName(caseIndex, kind, index);
    // The callback keeps a reference to the shape and may run long after this returns, so the
    // shape must outlive the sprite.
    return WhenFirstNeeded(kCaseTextureWidth, kCaseTextureHeight, {name, ppu}, name,
                           [&s, caseIndex, kind, index] { return LayerSprite(s, caseIndex, kind, index); });
}

}  // namespace

// Shares the switch below. The cast does no harm, as that overload only picks a member and changes
// nothing.
const SpriteList& CaseArt::Layers(LayerKind kind) const { return const_cast<CaseArt*>(this)->Layers(kind); }

SpriteList& CaseArt::Layers(LayerKind kind) {
    switch (kind) {
        case LayerKind::Solid: return solid;
        case LayerKind::Glitter: return glitter;
        case LayerKind::MixColor: return mixColor;
        case LayerKind::Art: return art;
        case LayerKind::PatternDropped: return patternDropped;
        case LayerKind::PatternBurnt: return patternBurnt;
        case LayerKind::Texture: return texture;
    }
    // Reached only by a value outside the enum; the caller still gets a real list.
    return solid;
}

CaseArt DrawCaseArt(int caseIndex) {
    caseIndex = CheckedCase(caseIndex);
    const CaseShape& s = CaseShapeAt(caseIndex);
    CaseArt a;
    a.index = caseIndex;
    a.name = s.name;
    a.cameraRing = CameraRingOffset(s);
    const std::string prefix = "case" + std::to_string(caseIndex) + "-";

    // Every picture is one job: the looks first, then each layer kind in order.
    ArtJobs jobs;
    // Queues one look. The job holds the address of a member of a, so a must stay in place until
    // the jobs have run, and it owns a copy of the joined name, which is a temporary here.
    auto look = [&](SpriteRef& out, const char* name, void (*draw)(cairo_t*, const CaseShape&)) {
        jobs.push_back(
            {&out, [&s, draw, name = prefix + name] { return CaseSprite(name, [&](cairo_t* cr) { draw(cr, s); }); }});
    };
    look(a.plain, "plain", DrawPlainCase);
    look(a.camera, "camera", DrawCameraModule);
    look(a.wet, "wet", DrawWetCase);
    look(a.dusty, "dusty", DrawDustyCase);
    look(a.glue, "glue", DrawGlueLayer);
    look(a.glueDried, "glue-dried", DrawDriedGlue);
    look(a.water, "water", DrawWaterFilm);
    look(a.waterDrops, "water-drops", DrawWaterDrops);
    // Queued separately because its canvas is wider and taller by a margin on both sides, while
    // CaseSprite has one fixed size.
    Queue(jobs, a.shadow, kCaseTextureWidth + 2 * kCaseShadowMargin, kCaseTextureHeight + 2 * kCaseShadowMargin,
          {prefix + "shadow", kCasePixelsPerUnit}, [&s](cairo_t* cr) { DrawCaseShadow(cr, s); });
    for (int k = 0; k < kLayerKindCount; ++k) {
        auto kind = LayerKind(k);
        SpriteList& list = a.Layers(kind);
        list.assign(size_t(LayerCount(kind)), nullptr);  // sized first: the jobs hold pointers into it
        for (int i = 0; i < LayerCount(kind); ++i) {
            if (layersWithTheSet)
                jobs.push_back(
                    {&list[size_t(i)], [&s, caseIndex, kind, i] { return LayerSprite(s, caseIndex, kind, i); }});
            else
                list[size_t(i)] = LayerWhenUsed(s, caseIndex, kind, i);
        }
    }
    // Of the looks too only some are shown on a route: the rest stay on file.
    RunCachedJobs(jobs, "case" + std::to_string(caseIndex), /*bytesInFile=*/true);
    return a;
}

// The flag is read while a set is being queued, so it affects later DrawCaseArt calls and leaves
// finished sets as they are.
void DrawLayersWithTheSet(bool on) { layersWithTheSet = on; }

SpriteRef DrawCasePreview(int caseIndex) {
    caseIndex = CheckedCase(caseIndex);
    const CaseShape& s = CaseShapeAt(caseIndex);
    return CaseSprite(
        "case" + std::to_string(caseIndex) + "-preview",
        [&](cairo_t* cr) {
            // The camera goes first: its clip is a little larger than the cut-outs, and painted
            // second it would cover the bezels.
            DrawCameraModule(cr, s);
            DrawPlainCase(cr, s);
        },
        kCaseCanvasPixelsPerUnit);
}

std::array<SpriteRef, kCaseCount> DrawCasePreviews() {
    std::array<SpriteRef, kCaseCount> previews;
    ArtJobs jobs;
    // The array never changes size, so the addresses stay good while the jobs run; i is copied
    // because the loop ends before they do.
    for (int i = 0; i < kCaseCount; ++i) jobs.push_back({&previews[size_t(i)], [i] { return DrawCasePreview(i); }});
    RunCachedJobs(jobs, "previews", /*bytesInFile=*/true);
    return previews;
}

}  // namespace content
