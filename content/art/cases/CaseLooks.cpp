/*
 * Paints a phone case in its different states: plain, wet, dusty, glued, dried, and the camera and
 * shadow beneath it. The functions take their geometry, tint and finish from one CaseShape, so the
 * pictures line up when stacked. DrawPlainCase is the base that the wet, dusty and dried looks
 * start from, while the water, drops and glue are see-through layers of their own. Several helpers
 * leave a clip or line style behind, so the functions that call them save the cairo state first
 * and restore it at the end. Random details use fixed seeds, which makes a picture repeatable.
 */
#include "content/art/cases/CaseLooks.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "content/art/cases/LayerDesigns.h"
#include "content/art/kit/CairoKit.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"

namespace content::art {

using engine::Color;
using engine::Rect;
using engine::Vector2;

namespace {

// The returned function refers to s and does not copy it, so it may be used only while the shape
// exists.
PathFn Outline(const CaseShape& s) {
    return [&s](cairo_t* cr) { CaseOutlinePath(cr, s); };
}

// A water drop lit from the top-left: a faint body, a darker rim below and a bright glint.
void Drop(cairo_t* cr, Vector2 c, float r, float alpha) {
    // Slightly taller than wide, 2.2 r against 2 r, so the drop seems to hang.
    Rect b{c.x - r, c.y - r * 1.1f, r * 2, r * 2.2f};
    cairo_new_path(cr);
    // A faint shadow of the same size, moved right and down, away from the light.
    EllipsePath(cr, {b.x + r * 0.15f, b.y + r * 0.35f, b.width, b.height});
    SetColor(cr, {0.1f, 0.25f, 0.45f, 0.18f * alpha});
    cairo_fill(cr);
    EllipsePath(cr, b);
    SetRadial(cr, {c.x - r * 0.3f, c.y - r * 0.4f}, r * 0.1f, {c.x, c.y}, r * 1.2f,
              {{0, {1, 1, 1, 0.55f * alpha}},
               {0.55f, {0.78f, 0.9f, 1, 0.28f * alpha}},
               {1, {0.45f, 0.68f, 0.9f, 0.5f * alpha}}});
    cairo_fill(cr);
    EllipsePath(cr, {c.x - r * 0.55f, c.y - r * 0.7f, r * 0.5f, r * 0.38f});
    SetColor(cr, {1, 1, 1, 0.9f * alpha});
    cairo_fill(cr);
}

// Centres fall anywhere in the body's rectangle, including its rounded corners and cut-outs, so
// callers must clip to the body first.
void Drops(cairo_t* cr, const CaseShape& s, uint32_t seed, int count, float rMin, float rMax, float alpha) {
    Scatter rnd(seed);
    for (int i = 0; i < count; ++i) {
        Vector2 c{rnd.Range(s.body.x, s.body.x + s.body.width), rnd.Range(s.body.y, s.body.y + s.body.height)};
        // The power pushes sizes towards the small end: with radii from 3 to 11, a draw of 0.5
        // becomes about 0.22 and gives 4.7 instead of 7.
        float r = rMin + (rMax - rMin) * std::pow(rnd.Next(), 2.2f);
        Drop(cr, c, r, alpha);
    }
}

// Running streaks of water.
void Streaks(cairo_t* cr, const CaseShape& s, uint32_t seed) {
    Scatter rnd(seed);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 9; ++i) {
        float x = rnd.Range(s.body.x + 20, s.body.x + s.body.width - 20);
        float y = rnd.Range(s.body.y + 60, s.body.y + s.body.height * 0.7f);
        float len = rnd.Range(60, 200);
        float w = rnd.Range(3, 7);
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + rnd.Range(-8, 8), y + len * 0.3f, x + rnd.Range(-10, 10), y + len * 0.7f,
                       x + rnd.Range(-6, 6), y + len);
        // Clear at the top and strongest at the bottom, so the streak seems to run down into the
        // drop that ends it.
        SetLinear(cr, {x, y}, {x, y + len},
                  {{0, {1, 1, 1, 0}}, {0.6f, {0.85f, 0.95f, 1, 0.45f}}, {1, {0.7f, 0.85f, 1, 0.7f}}});
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
        Drop(cr, {x, y + len}, w * 1.3f, 0.9f);
    }
}

// The body filled with a see-through coat along a diagonal gradient; the
// clip to the body stays for what follows.
void Coat(cairo_t* cr, const CaseShape& s, Stops stops) {
    const Rect& b = s.body;
    // There is no save here, so the caller has to hold one; its restore is what ends the clip.
    ClipToCaseBody(cr, s);
    SetLinear(cr, {b.x, b.y}, {b.x + b.width, b.y + b.height}, stops);
    cairo_paint(cr);
}

// Bands of light where a wet or sticky coat catches it: folded noise.
void LightBands(cairo_t* cr, uint32_t seed, float scale, float frequency, float sharpness, float alpha) {
    RasterFill(
        cr,
        [=](float x, float y) {
            float n = Fbm(x / scale, y / scale, seed, 3);
            // The sine folds smooth noise into several ridges: a frequency of 18 gives nearly
            // three waves as n goes from 0 to 1. Negative halves are cut to 0, and the power thins
            // what is left: with a sharpness of 8, 0.9 becomes 0.43 and 0.5 almost nothing.
            float band = std::pow(std::max(0.0f, std::sin(n * frequency)), sharpness);
            return Color{1, 1, 1, alpha * band};
        },
        3);
}

// The case's plastic by its finish, filling the body.
void PlasticBody(cairo_t* cr, const CaseShape& s) {
    // Lays the ground colour for one of five finishes. FillCaseBody takes no colour, so the
    // gradient must be set just before it. Grain and washes cover whatever the clip allows, which
    // is why the clip comes before them.
    const Rect& b = s.body;
    const Color t = s.tint;
    cairo_save(cr);
    switch (s.finish) {
        case CaseFinish::Gloss:
            SetLinear(cr, {b.x, b.y}, {b.x + b.width * 0.6f, b.y + b.height},
                      {{0, Lighter(t, 0.55f)}, {0.45f, t}, {1, Darker(t, 0.07f)}});
            FillCaseBody(cr, s);
            break;
        case CaseFinish::Matte:
            // Soft-touch: even colour and a fine, dry grain.
            SetLinear(cr, {b.x, b.y}, {b.x, b.y + b.height}, {{0, Lighter(t, 0.12f)}, {1, Darker(t, 0.06f)}});
            FillCaseBody(cr, s);
            ClipToCaseBody(cr, s);
            RasterFill(cr, [](float x, float y) {
                // One hash value per pixel gives a grey speckle; at an alpha of 0.07 it roughens
                // the surface without changing its colour much.
                const float g = Hash01(int(x), int(y), 51);
                return Color{g, g, g, 0.07f};
            });
            break;
        case CaseFinish::Clear: {
            // The phone's dark back, its edge a little inside the case, under a clear tinted shell.
            SetLinear(cr, {b.x, b.y}, {b.x + b.width, b.y + b.height}, {{0, Hex(0x4A5063)}, {1, Hex(0x23262F)}});
            FillCaseBody(cr, s);
            ClipToCaseBody(cr, s);
            cairo_new_path(cr);
            // The phone's edge, 16 inside the case on every side, hence 32 off the width and
            // height. The radius shrinks by the same 16 to keep the corners parallel, but not
            // below 8.
            RoundedRectPath(cr, {b.x + 16, b.y + 16, b.width - 32, b.height - 32}, std::max(8.0f, s.radius - 16),
                            s.kappa);
            SetColor(cr, {0.08f, 0.09f, 0.12f, 0.7f});
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            SetLinear(cr, {b.x, b.y}, {b.x + b.width, b.y + b.height},
                      {{0, WithAlpha(t, 0.5f)}, {0.5f, WithAlpha(t, 0.22f)}, {1, WithAlpha(t, 0.4f)}});
            // The tint is laid at 0.22 to 0.5 alpha, so the dark phone and its edge line remain
            // visible through it.
            cairo_paint(cr);
            // Two crisp reflections across the shell.
            for (auto [from, width] : {std::pair{0.15f, 0.12f}, std::pair{0.34f, 0.04f}}) {
                // A slanted strip whose lower end is 0.35 of the width further left. The first
                // runs from 0.15 to 0.27 at the top and from -0.20 to -0.08 at the bottom, so the
                // clip cuts it at the left side.
                cairo_new_path(cr);
                cairo_move_to(cr, b.x + b.width * from, b.y);
                cairo_line_to(cr, b.x + b.width * (from + width), b.y);
                cairo_line_to(cr, b.x + b.width * (from + width - 0.35f), b.y + b.height);
                cairo_line_to(cr, b.x + b.width * (from - 0.35f), b.y + b.height);
                cairo_close_path(cr);
                SetColor(cr, {1, 1, 1, 0.16f});
                cairo_fill(cr);
            }
            break;
        }
        case CaseFinish::Metallic:
            // Brushed metal: bright and dark bands, fine streaks along the length.
            SetLinear(cr, {b.x, b.y}, {b.x + b.width, b.y + b.height * 0.4f},
                      {{0, Lighter(t, 0.6f)},
                       {0.28f, Darker(t, 0.12f)},
                       {0.5f, Lighter(t, 0.5f)},
                       {0.75f, Darker(t, 0.18f)},
                       {1, Lighter(t, 0.25f)}});
            FillCaseBody(cr, s);
            ClipToCaseBody(cr, s);
            RasterFill(cr, [](float x, float y) {
                // Dividing y by 40 keeps a value for 40 rows, which draws dashes one pixel wide
                // and 40 long. The second hash depends on x alone and adds lines down the full
                // length.
                const float streak = Hash01(int(x), int(y / 40), 52) * 0.7f + Hash01(int(x), 0, 53) * 0.3f;
                return Color{streak, streak, streak, 0.12f};
            });
            break;
        case CaseFinish::Pearl:
            // A pearly shimmer: the tint washed with soft hues that drift over the body.
            ClipToCaseBody(cr, s);
            RasterFill(
                cr,
                [t](float x, float y) {
                    const float n = Fbm(x / 160, y / 160, 54, 3);
                    // The hue follows slow noise, with y / 1400 added so that it also drifts from
                    // top to bottom.
                    const Color hue = HueColor(0.55f + n * 0.9f + y / 1400.0f, 0.3f, 1);
                    // Between 20 and 36 percent of the hue is mixed in, so the tint still leads.
                    return Mix(Lighter(t, 0.25f), hue, 0.2f + 0.16f * n);
                },
                3);
            break;
    }
    cairo_restore(cr);
}

}  // namespace

// Puts the camera, the case and the printed design together in one picture. The design comes last
// and is clipped to the body, which keeps it off the background.
void DrawDecoratedCase(cairo_t* cr, const CaseShape& shape, int artDesign) {
    DrawCameraModule(cr, shape);
    DrawPlainCase(cr, shape);
    cairo_save(cr);
    ClipToCaseBody(cr, shape);
    DrawArtDesign(cr, artDesign, {float(kCaseTextureWidth), float(kCaseTextureHeight)});
    cairo_restore(cr);
}

void DrawPlainCase(cairo_t* cr, const CaseShape& s) {
    const Rect& b = s.body;
    const bool matte = s.finish == CaseFinish::Matte;
    cairo_save(cr);
    PlasticBody(cr, s);
    // Needed again here because PlasticBody restores the state on its way out and takes its own
    // clip with it.
    ClipToCaseBody(cr, s);
    // The raised rim: a shaded band along the edge with a bright lip inside it.
    StrokeCaseOutline(cr, s, WithAlpha(Darker(s.tint, 0.35f), 0.28f), 26);
    // Each stroke is narrower than the one beneath, so all three stay visible as nested bands; in
    // the opposite order the widest would lie over the others.
    StrokeCaseOutline(cr, s, {1, 1, 1, matte ? 0.35f : 0.75f}, 12);
    StrokeCaseOutline(cr, s, WithAlpha(Darker(s.tint, 0.25f), 0.35f), 4);
    // Side keys as soft bumps on the right edge.
    for (Rect key : {Rect{b.x + b.width - 7, b.y + 150, 10, 70}, Rect{b.x + b.width - 7, b.y + 240, 10, 110}}) {
        // A key starts 7 inside the right edge and is 10 wide, so the clip removes the outer 3 and
        // the bump ends flush with the case.
        cairo_new_path(cr);
        RoundedRectPath(cr, key, 5);
        SetLinear(cr, {key.x, 0}, {key.x + key.width, 0},
                  {{0, WithAlpha(Darker(s.tint, 0.3f), 0.5f)}, {1, {1, 1, 1, 0.6f}}});
        cairo_fill(cr);
    }
    // Bezels round the cut-outs.
    StrokeCaseHoles(cr, s, 7, WithAlpha(Darker(s.tint, 0.3f), 0.35f), 8);
    StrokeCaseHoles(cr, s, 2.5f, {1, 1, 1, 0.8f}, 3);
    // A sheen down the left side; a matte coat has none.
    if (matte) {
        // This early way out needs a restore of its own to match the save at the top.
        cairo_restore(cr);
        return;
    }
    cairo_new_path(cr);
    cairo_move_to(cr, b.x + 40, b.y + b.height * 0.25f);
    cairo_line_to(cr, b.x + 84, b.y + b.height * 0.2f);
    cairo_line_to(cr, b.x + 84, b.y + b.height * 0.85f);
    cairo_line_to(cr, b.x + 40, b.y + b.height * 0.9f);
    cairo_close_path(cr);
    // Clear at both long sides and brightest in the middle, so the strip has no hard edges there.
    SetLinear(cr, {b.x + 40, 0}, {b.x + 84, 0}, {{0, {1, 1, 1, 0}}, {0.5f, {1, 1, 1, 0.35f}}, {1, {1, 1, 1, 0}}});
    cairo_fill(cr);
    cairo_restore(cr);
}

namespace {
// A small gold ring on the camera's bezel, for the charm to hang from.
void DrawCharmRing(cairo_t* cr, Vector2 c) {
    cairo_save(cr);
    cairo_set_line_width(cr, 4.5);
    cairo_new_path(cr);
    // The same ring 1.5 lower in faint black is its shadow; the gold one then goes over it.
    cairo_arc(cr, c.x, c.y + 1.5, kCameraRingRadius, 0, 2 * engine::kPi);
    SetColor(cr, {0, 0, 0, 0.3f});
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, c.x, c.y, kCameraRingRadius, 0, 2 * engine::kPi);
    SetLinear(cr, {c.x - kCameraRingRadius, c.y - kCameraRingRadius}, {c.x + kCameraRingRadius, c.y + kCameraRingRadius},
              {{0, Hex(0xFFF1B8)}, {0.5f, Hex(0xD9A93A)}, {1, Hex(0x9C7421)}});
    cairo_stroke(cr);
    cairo_restore(cr);
}
}  // namespace

void DrawCameraModule(cairo_t* cr, const CaseShape& s) {
    cairo_save(cr);
    cairo_new_path(cr);
    // Limits the painting to the cut-outs with a margin of 10, so the camera reaches under the rim
    // of the case and no gap shows at the edge.
    CaseHolesPath(cr, s, 10);
    cairo_clip(cr);
    // The phone's back glass, a little lighter towards the top.
    SetLinear(cr, {0, s.body.y}, {0, s.body.y + 260}, {{0, Hex(0x4A4458)}, {1, Hex(0x2B2735)}});
    cairo_paint(cr);
    for (const CaseLens& l : s.lenses) {
        Vector2 c = l.centre;
        // A flash is a single pale disc and skips the lens layers below.
        if (l.flash) {
            cairo_new_path(cr);
            CirclePath(cr, c, l.radius);
            SetRadial(cr, {c.x - l.radius * 0.3f, c.y - l.radius * 0.3f}, 0, c, l.radius,
                      {{0, Hex(0xFFFBEA)}, {0.7f, Hex(0xF5E3A8)}, {1, Hex(0xB89F62)}});
            cairo_fill(cr);
            continue;
        }
        float r = l.radius;
        SoftShadow(cr, [c, r](cairo_t* g) { CirclePath(g, c, r + 4); }, 6, {0, 3}, {0, 0, 0, 0.5f});
        // A lens is built from the outside in, each disc covering the middle of the one before: a
        // metal rim at r + 4, dark glass at r, a bluish coating at 0.72 r and the pupil at 0.3 r.
        // Two small reflections finish it, so the order matters.
        cairo_new_path(cr);
        CirclePath(cr, c, r + 4);
        SetLinear(cr, {c.x - r, c.y - r}, {c.x + r, c.y + r},
                  {{0, Hex(0xD9D6E0)}, {0.5f, Hex(0x7D7889)}, {1, Hex(0xC8C4D2)}});
        cairo_fill(cr);
        cairo_new_path(cr);
        CirclePath(cr, c, r);
        SetColor(cr, Hex(0x15131B));
        cairo_fill(cr);
        cairo_new_path(cr);
        CirclePath(cr, c, r * 0.72f);
        SetRadial(cr, {c.x - r * 0.2f, c.y - r * 0.25f}, r * 0.05f, c, r * 0.72f,
                  {{0, Hex(0x5B6FB0)}, {0.45f, Hex(0x24305C)}, {1, Hex(0x0B0D18)}});
        cairo_fill(cr);
        cairo_new_path(cr);
        CirclePath(cr, c, r * 0.3f);
        SetColor(cr, {0.02f, 0.02f, 0.05f, 0.9f});
        cairo_fill(cr);
        cairo_new_path(cr);
        EllipsePath(cr, {c.x - r * 0.48f, c.y - r * 0.52f, r * 0.34f, r * 0.24f});
        SetColor(cr, {1, 1, 1, 0.75f});
        cairo_fill(cr);
        cairo_new_path(cr);
        CirclePath(cr, {c.x + r * 0.28f, c.y + r * 0.3f}, r * 0.08f);
        SetColor(cr, {0.75f, 0.55f, 1, 0.6f});
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Drawn after the restore, because the ring sits on the bezel and the clip to the cut-outs
    // would slice it off.
    DrawCharmRing(cr, s.cameraRing);
}

void DrawWaterFilm(cairo_t* cr, const CaseShape& s) {
    cairo_save(cr);
    // The clip set by this coat also holds for the ripples, streaks and drops that follow, up to
    // the restore.
    Coat(cr, s,
         {{0, {0.72f, 0.88f, 1, 0.42f}}, {0.5f, {0.55f, 0.78f, 0.98f, 0.32f}}, {1, {0.45f, 0.7f, 0.95f, 0.45f}}});
    LightBands(cr, 77, 60, 18, 8, 0.22f);  // ripples across the film
    Streaks(cr, s, 11);
    Drops(cr, s, 12, 70, 3, 11, 1);
    cairo_restore(cr);
}

void DrawWaterDrops(cairo_t* cr, const CaseShape& s) {
    cairo_save(cr);
    ClipToCaseBody(cr, s);
    // Fewer and larger than in the film: 26 drops with radii from 8 to 20, against 70 from 3 to
    // 11. Another seed keeps them from repeating the film's places.
    Drops(cr, s, 21, 26, 8, 20, 1);
    // Soap bubbles.
    Scatter rnd(22);
    for (int i = 0; i < 10; ++i) {
        Vector2 c{rnd.Range(s.body.x + 20, s.body.x + s.body.width - 20),
                  rnd.Range(s.body.y + 200, s.body.y + s.body.height - 20)};
        SoapBubble(cr, c, rnd.Range(8, 22));
    }
    cairo_restore(cr);
}

void DrawWetCase(cairo_t* cr, const CaseShape& s) {
    DrawPlainCase(cr, s);
    // The same film that is drawn alone for the water overlay, with the same seeds, so streaks and
    // drops match between the two pictures.
    DrawWaterFilm(cr, s);
}

void DrawDustyCase(cairo_t* cr, const CaseShape& s) {
    DrawPlainCase(cr, s);
    cairo_save(cr);
    ClipToCaseBody(cr, s);
    // A patchy haze of dust.
    RasterFill(
        cr,
        [](float x, float y) {
            float n = Fbm(x / 90, y / 90, 5, 4);
            // Noise below 0.35 adds no patch and about 0.8 gives a full one.
            float patch = std::clamp((n - 0.35f) * 2.2f, 0.0f, 1.0f);
            // Grain in blocks of two by two pixels. It varies both the colour and the opacity,
            // which runs from 0.16 on bare spots to at most 0.58 in the thickest dust.
            float grain = Hash01(int(x / 2), int(y / 2), 6);
            return Color{0.55f + 0.1f * grain, 0.52f + 0.08f * grain, 0.48f,
                         0.16f + 0.42f * patch * (0.7f + 0.3f * grain)};
        },
        3);
    Scatter rnd(7);
    // Specks and bits of lint.
    for (int i = 0; i < 140; ++i) {
        Vector2 c{rnd.Range(s.body.x, s.body.x + s.body.width), rnd.Range(s.body.y, s.body.y + s.body.height)};
        cairo_new_path(cr);
        CirclePath(cr, c, rnd.Range(0.8f, 2.6f));
        SetColor(cr, {0.35f, 0.3f, 0.26f, rnd.Range(0.35f, 0.8f)});
        cairo_fill(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 8; ++i) {
        Vector2 c{rnd.Range(s.body.x + 30, s.body.x + s.body.width - 30),
                  rnd.Range(s.body.y + 30, s.body.y + s.body.height - 30)};
        cairo_new_path(cr);
        cairo_move_to(cr, c.x, c.y);
        // The offsets count from the starting point, so a bit of lint stays a short curl wherever
        // it lands.
        cairo_rel_curve_to(cr, rnd.Range(-10, 10), rnd.Range(-10, 10), rnd.Range(-14, 14), rnd.Range(-4, 14),
                           rnd.Range(-18, 18), rnd.Range(-18, 18));
        SetColor(cr, {0.5f, 0.45f, 0.4f, 0.6f});
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
    // A smudged fingerprint.
    Vector2 f{s.body.x + s.body.width * 0.62f, s.body.y + s.body.height * 0.62f};
    // Nine ridges 4.2 apart, the outermost 37.8 from the centre. Each arc leaves out 0.9 radians,
    // about 52 degrees, and the 1.35 scale makes the print longer than it is wide.
    for (int ring = 1; ring <= 9; ++ring) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, f.x, f.y);
        cairo_rotate(cr, -0.4);
        cairo_scale(cr, 1, 1.35);
        cairo_arc(cr, 0, 0, ring * 4.2f, 0.3, 2 * engine::kPi - 0.6);
        // Back to the plain scale before stroking, so the ridges keep an even thickness.
        cairo_restore(cr);
        SetColor(cr, {0.45f, 0.4f, 0.36f, 0.22f});
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void DrawGlueLayer(cairo_t* cr, const CaseShape& s) {
    const Rect& b = s.body;
    cairo_save(cr);
    // A clear, slightly warm coat, wet-looking: strong light bands, long
    // highlights down the length and beads where it pooled.
    Coat(cr, s, {{0, {1, 0.98f, 0.9f, 0.5f}}, {0.5f, {0.97f, 0.95f, 0.88f, 0.42f}}, {1, {0.95f, 0.93f, 0.86f, 0.5f}}});
    LightBands(cr, 31, 70, 22, 6, 0.55f);  // glossy swirls where the glue pooled
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const auto& [x, width, alpha] : {std::tuple{0.2f, 18.0f, 0.7f}, {0.3f, 6.0f, 0.85f}, {0.78f, 10.0f, 0.5f}}) {
        // x is the highlight's place as a share of the body's width. The line sways a little to
        // the right, then to the left, and spans 0.08 to 0.9 of the length.
        cairo_new_path(cr);
        cairo_move_to(cr, b.x + b.width * x, b.y + b.height * 0.08f);
        cairo_curve_to(cr, b.x + b.width * (x + 0.05f), b.y + b.height * 0.4f, b.x + b.width * (x - 0.04f),
                       b.y + b.height * 0.6f, b.x + b.width * (x + 0.02f), b.y + b.height * 0.9f);
        SetColor(cr, {1, 1, 1, alpha});
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    Scatter rnd(32);
    for (int i = 0; i < 40; ++i) {
        Vector2 c{rnd.Range(b.x, b.x + b.width), rnd.Range(b.y, b.y + b.height)};
        // A bead is a thin outline with a bright dot up and to the left, which leaves its middle
        // clear for the coat to show through.
        float r = rnd.Range(2, 6);
        cairo_new_path(cr);
        CirclePath(cr, c, r);
        SetColor(cr, {0.8f, 0.78f, 0.7f, 0.6f});
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_new_path(cr);
        CirclePath(cr, {c.x - r * 0.35f, c.y - r * 0.35f}, r * 0.3f);
        SetColor(cr, {1, 1, 1, 0.95f});
        cairo_fill(cr);
    }
    TopGloss(cr, Outline(s), b, 0.55f, 0.4f);
    cairo_restore(cr);
}

void DrawDriedGlue(cairo_t* cr, const CaseShape& s) {
    // The plain case under a set, satin coat: no highlights, a fine frosted grain.
    DrawPlainCase(cr, s);
    cairo_save(cr);
    ClipToCaseBody(cr, s);
    RasterFill(
        cr,
        [](float x, float y) {
            const float grain = Hash01(int(x), int(y), 41);
            // An alpha between 0.42 and 0.5 lets the plain case show through at about half
            // strength, which dulls its shine and bezels together.
            return Color{0.97f, 0.96f, 0.94f, 0.42f + 0.08f * grain};
        },
        1);
    cairo_restore(cr);
}

void DrawCaseShadow(cairo_t* cr, const CaseShape& s) {
    cairo_save(cr);
    // Moves the case into the middle of the larger canvas, leaving room for the blur on every side
    // and keeping the same centre as the other pictures.
    cairo_translate(cr, kCaseShadowMargin, kCaseShadowMargin);
    SoftShadow(cr, Outline(s), 22, {0, 10}, {0.24f, 0.12f, 0.2f, 0.4f});
    cairo_restore(cr);
}

}  // namespace content::art
