// The art pictures: small scenes printed over the whole case.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art/cases/LayerDesigns.h"
#include "content/art/kit/CairoKit.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"

namespace content::art {

using engine::Color;
using engine::Vector2;

namespace {

// Fills the current path in one flat colour. cairo_fill also empties the path, so a shape that is
// needed again, such as the snow-capped ranges in Mountains, has to be built a second time.
void Fill(cairo_t* cr, Color c) {
    SetColor(cr, c);
    cairo_fill(cr);
}

// Draws one petal pointing up and repeats it at eight turns of 45 degrees. A petal reaches from r
// down to 0.05 r above the centre, and the heart of 0.32 r, painted last, hides where the petals
// meet.
void Daisy(cairo_t* cr, Vector2 c, float r, Color petal, Color heart, float turn) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, turn);
    for (int i = 0; i < 8; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * engine::kPi / 4);
        cairo_new_path(cr);
        EllipsePath(cr, {-r * 0.26f, -r, r * 0.52f, r * 0.95f});
        // Set inside the turned space, so the gradient follows the petal: light at the tip and
        // darker towards the heart, whichever way the petal points.
        SetLinear(cr, {0, -r}, {0, 0}, {{0, petal}, {1, Darker(petal, 0.08f)}});
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    CirclePath(cr, {0, 0}, r * 0.32f);
    SetRadial(cr, {-r * 0.08f, -r * 0.08f}, 0, {0, 0}, r * 0.32f, {{0, Lighter(heart, 0.4f)}, {1, heart}});
    cairo_fill(cr);
    cairo_restore(cr);
}

// c is the stem end, not the middle: the leaf grows from there by len in the direction of turn.
// Two curves mirrored about the x axis make the blade.
void Leaf(cairo_t* cr, Vector2 c, float len, float turn, Color col) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, turn);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3f, -len * 0.35f, len * 0.75f, -len * 0.3f, len, 0);
    cairo_curve_to(cr, len * 0.75f, len * 0.3f, len * 0.3f, len * 0.35f, 0, 0);
    Fill(cr, col);
    // Fill has emptied the path, so this starts the midrib afresh. It stops at 0.9 of the length
    // to stay clear of the pointed tip.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, len * 0.9f, 0);
    SetColor(cr, Lighter(col, 0.35f));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Flowers(cairo_t* cr, Vector2 s) {
    SetLinear(cr, {0, 0}, {0, s.y}, {{0, Hex(0xFFE3EC)}, {1, Hex(0xFFC9DA)}});
    cairo_paint(cr);
    // Runs on through both passes and chooses angles and colours; the places come from a generator
    // of their own below.
    Scatter rnd(61);
    const Color petals[] = {Hex(0xFFFFFF), Hex(0xFFF2A8), Hex(0xFFB3C8), Hex(0xC9B6FF), Hex(0xFF8FA8)};
    const Color hearts[] = {Hex(0xFFC233), Hex(0xFF8A3D), Hex(0xFFD84D)};
    // Leaves first, flowers on top, on a jittered grid so they spread evenly.
    for (int pass = 0; pass < 2; ++pass) {
        // Made anew with the same seed in each pass, so the flowers land exactly on their leaves.
        // This holds only while both passes take the same draws from it, in the same order: x, y,
        // then r for each cell.
        Scatter place(62);
        // The grid starts outside the picture and ends beyond it, so the borders are covered too.
        // Rows where int(y / 78) is odd move right by 45, half a column: y = 136 gives 1, and x
        // starts at 25 instead of -20.
        for (float y = -20; y < s.y + 40; y += 78)
            for (float x = (int(y / 78) % 2) * 45.0f - 20; x < s.x + 40; x += 90) {
                Vector2 c{x + place.Range(-18, 18), y + place.Range(-18, 18)};
                // Leaves are 1.5 r long while petals end at r, so a leaf tip shows half a radius
                // past its flower.
                float r = place.Range(24, 38);
                if (pass == 0) {
                    for (int k = 0; k < 2; ++k)
                        Leaf(cr, c, r * 1.5f, rnd.Range(0, 6.28f), k ? Hex(0x7BC67E) : Hex(0x5AAE6B));
                } else {
                    Daisy(cr, c, r, petals[rnd.Index(5)], hearts[rnd.Index(3)], rnd.Range(0, 1));
                }
            }
    }
    // Small white dots go on last, over leaves and flowers alike.
    for (int i = 0; i < 60; ++i) {
        cairo_new_path(cr);
        CirclePath(cr, {rnd.Range(0, s.x), rnd.Range(0, s.y)}, rnd.Range(2, 4));
        Fill(cr, {1, 1, 1, 0.8f});
    }
}

// Draws a palm in one dark colour, with base at the foot of the trunk and h as its height. The
// trunk runs up one side and down the other and bends by 0.3 h: with h = 100 and a lean to the
// right, the crown sits 33 right of base and 100 above it.
void PalmTree(cairo_t* cr, Vector2 base, float h, bool leanLeft) {
    float lean = leanLeft ? -1.0f : 1.0f;
    Color ink = Hex(0x3A1F3D);
    cairo_new_path(cr);
    cairo_move_to(cr, base.x - 6, base.y);
    cairo_curve_to(cr, base.x + lean * h * 0.1f, base.y - h * 0.5f, base.x + lean * h * 0.25f, base.y - h * 0.8f,
                   base.x + lean * h * 0.3f, base.y - h);
    // A step of 6 across and 4 down gives the trunk its thickness at the top; at the foot it is 14
    // wide, from -6 to +8.
    cairo_line_to(cr, base.x + lean * h * 0.3f + 6, base.y - h + 4);
    cairo_curve_to(cr, base.x + lean * h * 0.27f + 4, base.y - h * 0.8f, base.x + lean * h * 0.12f + 6,
                   base.y - h * 0.5f, base.x + 8, base.y);
    Fill(cr, ink);
    // Halfway across the trunk's top, whose corners lie at +0 and +6.
    Vector2 top{base.x + lean * h * 0.3f + 3, base.y - h};
    for (int i = 0; i < 6; ++i) {
        // Six fronds fan from left to right through the upper half circle in steps of 36 degrees;
        // angles are negative because y grows downwards. The added 0.12 h makes them droop: the
        // outer tips hang 0.12 h below the crown, while i = 2 ends about 0.05 h above it.
        float a = -engine::kPi + i * engine::kPi / 5;
        Vector2 tip{top.x + std::cos(a) * h * 0.42f, top.y + std::sin(a) * h * 0.18f + h * 0.12f};
        cairo_new_path(cr);
        cairo_move_to(cr, top.x, top.y);
        // Out to the tip along a high arc, then back along a flatter one; the space between the
        // two is the frond's blade.
        cairo_curve_to(cr, top.x + (tip.x - top.x) * 0.4f, top.y - h * 0.12f, tip.x, tip.y - h * 0.08f, tip.x, tip.y);
        cairo_curve_to(cr, tip.x - (tip.x - top.x) * 0.2f, tip.y - h * 0.02f, top.x + (tip.x - top.x) * 0.4f,
                       top.y - h * 0.02f, top.x, top.y + 4);
        Fill(cr, ink);
    }
}

// Paints from back to front: sky, glow, sun, clouds, sea, reflections, palms and birds. The
// horizon at 0.62 of the height is shared by the sky, the sun and the sea, so moving it moves them
// together.
void Sunset(cairo_t* cr, Vector2 s) {
    float horizon = s.y * 0.62f;
    SetLinear(cr, {0, 0}, {0, horizon},
              {{0, Hex(0x3B2A75)}, {0.35f, Hex(0xB0488E)}, {0.7f, Hex(0xFF7A6B)}, {1, Hex(0xFFC46B)}});
    cairo_rectangle(cr, 0, 0, s.x, horizon);
    cairo_fill(cr);
    // The centre lies 6 above the horizon, so slightly more than half of the disc is visible.
    Vector2 sun{s.x * 0.52f, horizon - 6};
    cairo_new_path(cr);
    CirclePath(cr, sun, s.x * 0.45f);
    SetRadial(cr, sun, 0, s.x * 0.45f, {{0, {1, 0.9f, 0.6f, 0.7f}}, {1, {1, 0.6f, 0.4f, 0}}});
    cairo_fill(cr);
    cairo_save(cr);
    // Cuts the disc off at the horizon. cairo_clip can only narrow the clip, so the restore below
    // is needed before anything is drawn on the sea.
    cairo_rectangle(cr, 0, 0, s.x, horizon);
    cairo_clip(cr);
    cairo_new_path(cr);
    CirclePath(cr, sun, s.x * 0.2f);
    SetLinear(cr, {0, sun.y - s.x * 0.2f}, {0, sun.y}, {{0, Hex(0xFFF1A8)}, {1, Hex(0xFFB347)}});
    cairo_fill(cr);
    cairo_restore(cr);
    // Clouds in soft bands.
    Scatter rnd(71);
    // A cloud may start 40 left of the picture or run out at the right; the clip in DrawArtDesign
    // trims it.
    for (int i = 0; i < 5; ++i) {
        float y = rnd.Range(s.y * 0.1f, horizon * 0.8f), x = rnd.Range(-40, s.x), w = rnd.Range(90, 170);
        cairo_new_path(cr);
        RoundedRectPath(cr, {x, y, w, 14}, 7);
        Fill(cr, {1, 0.8f, 0.85f, 0.35f});
    }
    // The sea with the sun's path across it.
    SetLinear(cr, {0, horizon}, {0, s.y}, {{0, Hex(0xF08A7E)}, {0.3f, Hex(0x7A4C9A)}, {1, Hex(0x2A2560)}});
    cairo_rectangle(cr, 0, horizon, s.x, s.y - horizon);
    cairo_fill(cr);
    for (int i = 0; i < 16; ++i) {
        // The gaps widen towards the viewer, which makes the water look flat and receding: the
        // bars lie 8, 15.4 and 25.6 below the horizon for i = 0, 1 and 2, and 413 for i = 15.
        // Meanwhile they grow narrower, thicker and fainter, from an alpha of 0.7 down to 0.175.
        float y = horizon + 8 + i * i * 1.4f + i * 6;
        float w = s.x * (0.32f - i * 0.012f) * rnd.Range(0.7f, 1.1f);
        cairo_new_path(cr);
        RoundedRectPath(cr, {sun.x - w / 2 + rnd.Range(-10, 10), y, w, 4 + i * 0.3f}, 3);
        Fill(cr, {1, 0.85f, 0.55f, 0.7f - i * 0.035f});
    }
    // The palms come after the sea because their feet stand near the lower edge, in front of the
    // water.
    PalmTree(cr, {s.x * 0.1f, s.y * 0.95f}, s.y * 0.5f, false);
    PalmTree(cr, {s.x * 0.92f, s.y * 0.98f}, s.y * 0.38f, true);
    // Birds.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 4; ++i) {
        // Four birds at 0.25, 0.37, 0.49 and 0.61 of the width, every second one a little lower.
        Vector2 b{s.x * (0.25f + 0.12f * i), s.y * (0.2f + 0.04f * (i % 2))};
        cairo_new_path(cr);
        cairo_move_to(cr, b.x - 10, b.y);
        cairo_curve_to(cr, b.x - 6, b.y - 6, b.x - 2, b.y - 4, b.x, b.y + 1);
        cairo_curve_to(cr, b.x + 2, b.y - 4, b.x + 6, b.y - 6, b.x + 10, b.y);
        SetColor(cr, Hex(0x3A1F3D, 0.8f));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
}

// Builds the sky in layers, from the dark ground through nebula and stars to the planet and moon.
// The two bodies come last and are opaque, so no star shines through them.
void Galaxy(cairo_t* cr, Vector2 s) {
    SetLinear(cr, {0, 0}, {s.x, s.y}, {{0, Hex(0x120B2E)}, {0.5f, Hex(0x1B1250)}, {1, Hex(0x0A0820)}});
    cairo_paint(cr);
    // Nebula clouds of noise in pink, violet and teal.
    RasterFill(
        cr,
        [s](float x, float y) {
            // n is the broad noise that decides where there is cloud; m is finer and only chooses
            // the hue.
            float n = Fbm(x / 120, y / 120, 81, 5);
            float m = Fbm(x / 70 + 3, y / 70, 82, 4);
            // A soft diagonal band, 1 along a slanted line through the centre and falling off to
            // both sides. At 1 / 3.2, about 0.31 of the width, from that line it is down to 0.37.
            float band = std::exp(-std::pow((x / s.x - 0.5f - (y / s.y - 0.5f) * 0.6f) * 3.2f, 2.0f));
            // Noise below 0.35 leaves the sky bare, and about 0.77 gives full cloud. Far from the
            // band a cloud still keeps 35 percent of its strength.
            float glow = std::clamp((n - 0.35f) * 2.4f, 0.0f, 1.0f) * (0.35f + 0.65f * band);
            Color tint = Mix(Hex(0xE0489C), Hex(0x6B4CFF), m);
            // Teal comes in only where m is above 0.6, and would be pure at 1.
            tint = Mix(tint, Hex(0x2FD3E0), std::clamp((m - 0.6f) * 2.5f, 0.0f, 1.0f));
            return Color{tint.r, tint.g, tint.b, 0.75f * glow};
        },
        3);
    Scatter rnd(83);
    for (int i = 0; i < 320; ++i) {
        cairo_new_path(cr);
        CirclePath(cr, {rnd.Range(0, s.x), rnd.Range(0, s.y)}, rnd.Range(0.5f, 1.7f));
        Fill(cr, {1, 1, 1, rnd.Range(0.4f, 1)});
    }
    // Larger stars: a halo that fades to nothing at r, then a sharp twinkle of the same radius on
    // top.
    for (int i = 0; i < 14; ++i) {
        Vector2 c{rnd.Range(0, s.x), rnd.Range(0, s.y)};
        float r = rnd.Range(5, 12);
        cairo_new_path(cr);
        CirclePath(cr, c, r);
        SetRadial(cr, c, 0, r, {{0, {1, 1, 1, 0.5f}}, {1, {0.7f, 0.7f, 1, 0}}});
        cairo_fill(cr);
        cairo_new_path(cr);
        TwinklePath(cr, c, r, 0.1f);
        Fill(cr, {1, 1, 1, 1});
    }
    // A ringed planet and a small moon.
    Vector2 p{s.x * 0.68f, s.y * 0.3f};
    float pr = s.x * 0.13f;
    // The ring is drawn in two halves so that it passes round the planet: the back half before the
    // planet is painted, the front half after. With y growing downwards, angles 0 to pi are the
    // lower half, which counts as the front.
    auto ring = [&](bool front) {
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_rotate(cr, -0.35);
        cairo_scale(cr, 1, 0.28);
        cairo_new_path(cr);
        if (front) cairo_arc(cr, 0, 0, pr * 1.75f, 0, engine::kPi);
        else
            cairo_arc(cr, 0, 0, pr * 1.75f, engine::kPi, 2 * engine::kPi);
        // Undoes the squash before the stroke. The path keeps its flattened shape, but the pen
        // stays round; stroked under the 0.28 scale, the ring would be thin above and below and
        // thick at its ends.
        cairo_restore(cr);
        SetColor(cr, Hex(0xFFD9A0, 0.9f));
        cairo_set_line_width(cr, pr * 0.18f);
        cairo_stroke(cr);
    };
    ring(false);
    cairo_new_path(cr);
    CirclePath(cr, p, pr);
    // The inner circle sits up and to the left of the centre, which puts the light there and the
    // dark edge opposite.
    SetRadial(cr, {p.x - pr * 0.4f, p.y - pr * 0.4f}, pr * 0.1f, p, pr,
              {{0, Hex(0xFFB0D0)}, {0.6f, Hex(0xC05BA8)}, {1, Hex(0x5A2A7A)}});
    cairo_fill(cr);
    ring(true);
    Vector2 m{s.x * 0.25f, s.y * 0.72f};
    cairo_new_path(cr);
    CirclePath(cr, m, pr * 0.55f);
    SetRadial(cr, {m.x - pr * 0.2f, m.y - pr * 0.2f}, 0, m, pr * 0.55f, {{0, Hex(0xE8F4FF)}, {1, Hex(0x7C8CC0)}});
    cairo_fill(cr);
}

// Draws one wave as a filled body that reaches below the picture, then its white crest line. y is
// the mean height of the crest. The second sine has 0.35 of the height and 2.3 times the
// frequency, so neighbouring crests differ; together the two repeat only after ten lengths.
void WaveBand(cairo_t* cr, Vector2 s, float y, float amp, float len, float phase, Color top, Color bottom) {
    cairo_new_path(cr);
    cairo_move_to(cr, -10, s.y + 10);
    for (float x = -10; x <= s.x + 10; x += 6)
        cairo_line_to(cr, x,
                      y + amp * std::sin((x / len + phase) * 2 * engine::kPi) +
                          amp * 0.35f * std::sin((x / len * 2.3f + phase) * 2 * engine::kPi));
    cairo_line_to(cr, s.x + 10, s.y + 10);
    cairo_close_path(cr);
    // The colour changes from just above the crest to 120 below it; deeper down the bottom colour
    // simply carries on.
    SetLinear(cr, {0, y - amp}, {0, y + 120}, {{0, top}, {1, bottom}});
    cairo_fill_preserve(cr);
    // The crest is traced again by itself, since stroking the body's outline would also draw its
    // sides and bottom. The formula has to match the one above, or the foam leaves the edge of the
    // water.
    cairo_new_path(cr);
    for (float x = -10; x <= s.x + 10; x += 6) {
        float yy = y + amp * std::sin((x / len + phase) * 2 * engine::kPi) +
                   amp * 0.35f * std::sin((x / len * 2.3f + phase) * 2 * engine::kPi);
        // The exact comparison works because x starts as precisely -10 and then only grows, so it
        // is true for the first point alone.
        if (x == -10) cairo_move_to(cr, x, yy);
        else
            cairo_line_to(cr, x, yy);
    }
    SetColor(cr, {1, 1, 1, 0.85f});
    cairo_set_line_width(cr, 4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void Waves(cairo_t* cr, Vector2 s) {
    // The gradient ends at 0.3 of the height and its last colour fills the rest, which the waves
    // cover for the most part.
    SetLinear(cr, {0, 0}, {0, s.y * 0.3f}, {{0, Hex(0xFFF3DA)}, {1, Hex(0xFFE1C4)}});
    cairo_paint(cr);
    cairo_new_path(cr);
    CirclePath(cr, {s.x * 0.72f, s.y * 0.11f}, s.x * 0.1f);
    Fill(cr, Hex(0xFF8A6B));
    const Color tops[] = {Hex(0xBDEBFF), Hex(0x8ED8F8), Hex(0x5BBCEB), Hex(0x3597D6),
                          Hex(0x2376BF), Hex(0x1B5AA0), Hex(0x15427E)};
    // From far to near: each band fills down to the bottom edge and the next one covers its lower
    // part, so the order cannot be reversed. Crests lie from 0.2 to 0.92 of the height, the swell
    // grows from 12 to 27, and the phase step of 0.37 keeps the crests from lining up.
    for (int i = 0; i < 7; ++i) {
        float y = s.y * 0.2f + i * s.y * 0.12f;
        WaveBand(cr, s, y, 12 + i * 2.5f, s.x * (0.55f + 0.05f * (i % 3)), i * 0.37f, tops[i], Darker(tops[i], 0.25f));
    }
    // Foam dots along the crests.
    Scatter rnd(91);
    // Scattered from the height of the first crest down to the bottom, on top of the finished
    // waves.
    for (int i = 0; i < 70; ++i) {
        cairo_new_path(cr);
        CirclePath(cr, {rnd.Range(0, s.x), rnd.Range(s.y * 0.2f, s.y)}, rnd.Range(1.5f, 3.5f));
        Fill(cr, {1, 1, 1, 0.7f});
    }
}

void Hearts(cairo_t* cr, Vector2 s) {
    SetLinear(cr, {0, 0}, {s.x, s.y}, {{0, Hex(0xFFB6CF)}, {1, Hex(0xFF7FA9)}});
    cairo_paint(cr);
    const Color cols[] = {Hex(0xE8385A), Hex(0xFFFFFF), Hex(0xFFD1E0), Hex(0xC81E4E), Hex(0xFF5C8A)};
    Scatter rnd(101);
    // Rows start above the picture and run on past its lower edge. Where int(y / 62) is odd they
    // shift by 36, half a column.
    for (float y = -10; y < s.y + 50; y += 62)
        for (float x = (int(y / 62) % 2) * 36.0f - 10; x < s.x + 40; x += 72) {
            Vector2 c{x + rnd.Range(-12, 12), y + rnd.Range(-12, 12)};
            float size = rnd.Range(26, 52);
            // Each heart is drawn about the origin of its own moved and tilted space, so the
            // gradient and the glint tilt with it. The restore at the end of the cell keeps tilts
            // from adding up.
            cairo_save(cr);
            cairo_translate(cr, c.x, c.y);
            cairo_rotate(cr, rnd.Range(-0.5f, 0.5f));
            Color col = cols[rnd.Index(5)];
            SoftShadow(cr, [size](cairo_t* g) { HeartPath(g, {0, 0}, size); }, 4, {0, 3}, {0.6f, 0.1f, 0.3f, 0.3f});
            cairo_new_path(cr);
            HeartPath(cr, {0, 0}, size);
            SetLinear(cr, {0, -size / 2}, {0, size / 2}, {{0, Lighter(col, 0.2f)}, {1, col}});
            cairo_fill(cr);
            cairo_new_path(cr);
            // The glint sits up and to the left of the middle, where the gradient is lightest.
            EllipsePath(cr, {-size * 0.32f, -size * 0.3f, size * 0.2f, size * 0.13f});
            Fill(cr, {1, 1, 1, 0.6f});
            cairo_restore(cr);
        }
}

void Leopard(cairo_t* cr, Vector2 s) {
    RasterFill(
        cr,
        [](float x, float y) {
            // Slow noise, with features about 140 across, blends two tans so that the ground is
            // not flat.
            float n = Fbm(x / 140, y / 140, 111, 3);
            return Mix(Hex(0xE9B872), Hex(0xC98B45), n);
        },
        4);
    Scatter rnd(112);
    // The cells are 62 by 58, and a jitter of up to 14 each way hides the grid.
    for (float y = -20; y < s.y + 40; y += 58)
        for (float x = (int(y / 58) % 2) * 30.0f - 20; x < s.x + 40; x += 62) {
            Vector2 c{x + rnd.Range(-14, 14), y + rnd.Range(-14, 14)};
            float r = rnd.Range(13, 22);
            // A rosette: a lighter heart inside a broken ring of dark blots.
            std::vector<Vector2> core;
            // Seven points 51 degrees apart, at 0.6 to 0.85 of r, give an uneven blob that stays
            // within the ring. The height is scaled by 0.85, as for the ring, so the two fit
            // together.
            for (int k = 0; k < 7; ++k) {
                float a = k * 2 * engine::kPi / 7;
                float rr = r * rnd.Range(0.6f, 0.85f);
                core.push_back({c.x + std::cos(a) * rr, c.y + std::sin(a) * rr * 0.85f});
            }
            cairo_new_path(cr);
            BlobPath(cr, core);
            Fill(cr, Hex(0xB06E2E, 0.9f));
            // Four or five blots, with a random start so that the gaps face different ways.
            int blots = 4 + rnd.Index(2);
            float start = rnd.Range(0, 6.28f);
            for (int k = 0; k < blots; ++k) {
                // A blot takes 55 to 80 percent of its share of the circle. With four blots a
                // share is 90 degrees, so an arc covers 49.5 to 72 and the rest is gap, which the
                // round caps then narrow.
                float a0 = start + k * 2 * engine::kPi / blots,
                      a1 = a0 + 2 * engine::kPi / blots * rnd.Range(0.55f, 0.8f);
                // Without an empty path, cairo_arc would first draw a line from the last point to
                // the start of the arc.
                cairo_new_path(cr);
                cairo_save(cr);
                cairo_translate(cr, c.x, c.y);
                cairo_scale(cr, 1, 0.85);
                cairo_arc(cr, 0, 0, r, a0, a1);
                // Restored before the stroke, so the ring is squashed but the pen is not.
                cairo_restore(cr);
                SetColor(cr, Hex(0x2E1A0E));
                cairo_set_line_width(cr, rnd.Range(4.5f, 7.5f));
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_stroke(cr);
            }
        }
    // Loose spots fill the spaces between rosettes; some fall on top of them.
    for (int i = 0; i < 70; ++i) {
        cairo_new_path(cr);
        EllipsePath(cr, {rnd.Range(0, s.x), rnd.Range(0, s.y), rnd.Range(3, 6), rnd.Range(3, 5)});
        Fill(cr, Hex(0x2E1A0E, 0.85f));
    }
}

// Layered ranges at dusk under a big moon, snow on the far peaks.
void Mountains(cairo_t* cr, Vector2 s) {
    SetLinear(cr, {0, 0}, {0, s.y * 0.6f}, {{0, Hex(0x1C2A5E)}, {0.6f, Hex(0x5C5AA8)}, {1, Hex(0xF2A7B8)}});
    cairo_paint(cr);
    Scatter rnd(121);
    // Stars stay in the top 0.4 of the picture, and the ranges painted later hide those that fall
    // behind a peak.
    for (int i = 0; i < 90; ++i) {
        cairo_new_path(cr);
        CirclePath(cr, {rnd.Range(0, s.x), rnd.Range(0, s.y * 0.4f)}, rnd.Range(0.6f, 1.8f));
        Fill(cr, {1, 1, 1, rnd.Range(0.4f, 0.9f)});
    }
    Vector2 moon{s.x * 0.7f, s.y * 0.16f};
    cairo_new_path(cr);
    CirclePath(cr, moon, s.x * 0.22f);
    SetRadial(cr, moon, 0, s.x * 0.22f, {{0, {1, 0.95f, 0.85f, 0.45f}}, {1, {1, 0.9f, 0.8f, 0}}});
    cairo_fill(cr);
    cairo_new_path(cr);
    CirclePath(cr, moon, s.x * 0.1f);
    Fill(cr, Hex(0xFFF4DA));
    const Color ranges[] = {Hex(0x8E86C9), Hex(0x6A63AE), Hex(0x4A4790), Hex(0x2E2F6A), Hex(0x1B1C45)};
    // Far ranges first, since each polygon reaches the bottom edge and would cover anything
    // nearer. The base drops by 0.12 of the height each time, and peaks shrink from 90 to 50.
    for (int r = 0; r < 5; ++r) {
        const float base = s.y * (0.38f + r * 0.12f);
        const float peak = 90 - r * 10;
        std::vector<Vector2> peaks;
        peaks.push_back({-10, s.y + 10});
        // The step is drawn anew after each summit, so peaks are 50 to 90 apart. Summits stand
        // between 0.4 and 1 times peak above the base: 36 to 90 for the farthest range.
        for (float x = -10; x <= s.x + 60; x += rnd.Range(50, 90))
            peaks.push_back({x, base - rnd.Range(peak * 0.4f, peak)});
        peaks.push_back({s.x + 10, s.y + 10});
        cairo_new_path(cr);
        PolygonPath(cr, peaks);
        Fill(cr, ranges[r]);
        // Only the two farthest ranges, r = 0 and 1, go on to get snow.
        if (r > 1) continue;
        // Snow caps: the top of the far ranges, clipped to the range itself.
        cairo_save(cr);
        // Fill has used up the path, so the same points are laid down again, this time as a clip.
        cairo_new_path(cr);
        PolygonPath(cr, peaks);
        cairo_clip(cr);
        // Covers everything above the snow line, and the clip keeps it on the mountain. For r = 0
        // the line is 49.5 above the base, so a summit of 36 stays bare and one of 90 gets a cap.
        cairo_rectangle(cr, 0, 0, s.x, base - peak * 0.55f);
        Fill(cr, {1, 1, 1, 0.85f});
        cairo_restore(cr);
    }
}

// Lemon and orange slices on a pale minty ground.
void CitrusSlice(cairo_t* cr, Vector2 c, float r, Color peel, Color flesh, float turn) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, turn);
    cairo_new_path(cr);
    CirclePath(cr, {0, 0}, r);
    Fill(cr, peel);
    // The pale pith covers the peel up to 0.86 r, and the flesh ends at 0.76 r, so a rim of pith
    // shows between them.
    cairo_new_path(cr);
    CirclePath(cr, {0, 0}, r * 0.86f);
    Fill(cr, Hex(0xFFFBEA));
    for (int i = 0; i < 8; ++i) {
        // Eight segments of 45 degrees, each trimmed by 0.06 radians on both sides, which leaves
        // about 7 degrees of pith between neighbours.
        const float a0 = i * engine::kPi / 4 + 0.06f, a1 = a0 + engine::kPi / 4 - 0.12f;
        cairo_new_path(cr);
        // The wedge starts 0.1 r out along its own middle line, so the points do not run together
        // at the centre.
        cairo_move_to(cr, std::cos((a0 + a1) / 2) * r * 0.1f, std::sin((a0 + a1) / 2) * r * 0.1f);
        cairo_arc(cr, 0, 0, r * 0.76f, a0, a1);
        cairo_close_path(cr);
        Fill(cr, flesh);
    }
    cairo_restore(cr);
}

void Citrus(cairo_t* cr, Vector2 s) {
    SetLinear(cr, {0, 0}, {0, s.y}, {{0, Hex(0xE6FFF1)}, {1, Hex(0xC9F5DE)}});
    cairo_paint(cr);
    Scatter rnd(131);
    // Counts across the whole picture and is not reset for a row, so lemons and oranges take turns
    // from one row into the next.
    int k = 0;
    for (float y = 10; y < s.y + 60; y += 96)
        for (float x = (int(y / 96) % 2) * 56.0f + 10; x < s.x + 60; x += 112, ++k) {
            Vector2 c{x + rnd.Range(-10, 10), y + rnd.Range(-10, 10)};
            const bool lemon = k % 2 == 0;
            // The leaf goes first so that the slice lies over it. Its stem is about 34 from the
            // centre, close to the slice's edge at 32 to 40, and the negative angles point it up
            // and to the right.
            Leaf(cr, {c.x + 20, c.y - 28}, 34, rnd.Range(-1.2f, -0.3f), Hex(0x4DB36A));
            CitrusSlice(cr, c, rnd.Range(32, 40), lemon ? Hex(0xF2C500) : Hex(0xFF8A1E),
                        lemon ? Hex(0xFFE45C) : Hex(0xFFA94D), rnd.Range(0, 1));
        }
}

// A rainbow over round clouds in a clear sky.
void RainbowSky(cairo_t* cr, Vector2 s) {
    SetLinear(cr, {0, 0}, {0, s.y}, {{0, Hex(0x7CCBFF)}, {1, Hex(0xD6F0FF)}});
    cairo_paint(cr);
    const Color bands[] = {Hex(0xFF5A6E), Hex(0xFFA53D), Hex(0xFFE04F), Hex(0x5ED39A), Hex(0x5AB4FF), Hex(0xA88BFF)};
    const Vector2 centre{s.x * 0.5f, s.y * 0.62f};
    // Bands go from red on the outside inwards. The radius shrinks by 18 while the line is 19
    // wide, so each band overlaps the last by 1 and no sky shows between them.
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        // Angles from pi to 2 pi are the upper half here, as y grows downwards.
        cairo_arc(cr, centre.x, centre.y, s.x * 0.62f - i * 18, engine::kPi, 2 * engine::kPi);
        SetColor(cr, bands[i]);
        cairo_set_line_width(cr, 19);
        cairo_stroke(cr);
    }
    Scatter rnd(141);
    // Five puffs, the second and fourth raised, stand on a rounded bar. They share one path and
    // one fill, so the 0.97 alpha is not laid twice where they overlap.
    auto cloud = [&](Vector2 c, float w) {
        cairo_new_path(cr);
        for (int k = 0; k < 5; ++k)
            CirclePath(cr, {c.x - w * 0.4f + k * w * 0.2f, c.y - (k % 2 ? w * 0.12f : 0)}, w * rnd.Range(0.16f, 0.24f));
        RoundedRectPath(cr, {c.x - w * 0.5f, c.y - w * 0.05f, w, w * 0.22f}, w * 0.11f);
        Fill(cr, {1, 1, 1, 0.97f});
    };
    // These two are placed by hand at the left and right edges, level with the centre of the arcs,
    // to cover the ends of the rainbow. The scattered ones follow: five low down and three near
    // the top.
    cloud({centre.x - s.x * 0.5f, centre.y + 10}, 150);
    cloud({centre.x + s.x * 0.5f, centre.y + 6}, 150);
    for (int i = 0; i < 5; ++i) cloud({rnd.Range(0, s.x), rnd.Range(s.y * 0.7f, s.y)}, rnd.Range(90, 140));
    for (int i = 0; i < 3; ++i) cloud({rnd.Range(0, s.x), rnd.Range(20, s.y * 0.2f)}, rnd.Range(70, 100));
}

// A retro checkerboard, warped into gentle waves.
void Checkers(cairo_t* cr) {
    RasterFill(
        cr,
        [](float x, float y) {
            // Each axis is shifted by a sine of the other, up to 18 pixels either way, which bends
            // the straight edges into waves.
            const float wx = x + std::sin(y / 70) * 18, wy = y + std::sin(x / 80) * 18;
            // floor matters because the warp can make wx or wy negative: a plain cast would round
            // -0.3 and 0.3 both to 0 and join two squares. An odd sum is dark: wx = 50, wy = 10
            // gives 1 + 0.
            const bool dark = ((int(std::floor(wx / 44)) + int(std::floor(wy / 44))) & 1) != 0;
            return dark ? Hex(0xB79CFF) : Hex(0xFFF3E0);
        },
        1);
}

}  // namespace

// Draws one design over the whole size. The scenes paint past their edges and leave line caps,
// widths and colours behind; the clip holds the first in and the save and restore pair drops the
// rest.
void DrawArtDesign(cairo_t* cr, int index, Vector2 size) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, size.x, size.y);
    cairo_clip(cr);
    // An index out of range takes the nearest design instead of failing: -3 draws the flowers.
    switch (std::clamp(index, 0, kArtCount - 1)) {
        case 0: Flowers(cr, size); break;
        case 1: Sunset(cr, size); break;
        case 2: Galaxy(cr, size); break;
        case 3: Waves(cr, size); break;
        case 4: Hearts(cr, size); break;
        case 5: Leopard(cr, size); break;
        case 6: Mountains(cr, size); break;
        case 7: Citrus(cr, size); break;
        case 8: RainbowSky(cr, size); break;
        default: Checkers(cr); break;
    }
    cairo_restore(cr);
}

}  // namespace content::art
