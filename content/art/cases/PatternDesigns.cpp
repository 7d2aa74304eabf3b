// The patterns: motifs in rows, as a bright decal when dropped onto the case
// and burnt into the case by the laser: the same colours, sunk and scorched.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art/cases/LayerDesigns.h"
#include "content/art/kit/AlphaMask.h"
#include "content/art/kit/CairoKit.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"

namespace content::art {

using engine::Color;
using engine::Vector2;

namespace {

struct Motif {
    Vector2 centre;
    float size;
    float turn;  // radians
    Color colour;
};

void FlowerShape(cairo_t* cr, float r) {
    for (int i = 0; i < 5; ++i) {
        float a = i * 2 * engine::kPi / 5 - engine::kPi / 2;
        CirclePath(cr, {std::cos(a) * r * 0.55f, std::sin(a) * r * 0.55f}, r * 0.45f);
    }
}

void ButterflyShape(cairo_t* cr, float r) {
    for (float side : {-1.0f, 1.0f}) {
        cairo_save(cr);
        cairo_scale(cr, side, 1);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, r * 0.05f, -r * 0.1f);
        cairo_curve_to(cr, r * 0.4f, -r * 0.95f, r * 1.05f, -r * 0.8f, r * 0.85f, -r * 0.2f);
        cairo_curve_to(cr, r * 0.75f, r * 0.05f, r * 0.3f, r * 0.05f, r * 0.05f, r * 0.02f);
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, r * 0.05f, r * 0.05f);
        cairo_curve_to(cr, r * 0.55f, r * 0.1f, r * 0.75f, r * 0.45f, r * 0.5f, r * 0.68f);
        cairo_curve_to(cr, r * 0.3f, r * 0.85f, r * 0.05f, r * 0.5f, r * 0.05f, r * 0.05f);
        cairo_close_path(cr);
        cairo_restore(cr);
    }
    RoundedRectPath(cr, {-r * 0.07f, -r * 0.45f, r * 0.14f, r * 1.05f}, r * 0.07f);
}

void CrescentShape(cairo_t* cr, float r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, r, 0.3 * engine::kPi, 1.7 * engine::kPi);
    cairo_arc_negative(cr, r * 0.42f, -r * 0.1f, r * 0.78f, 1.62 * engine::kPi, 0.44 * engine::kPi);
    cairo_close_path(cr);
}

void BoltShape(cairo_t* cr, float r) {
    PolygonPath(cr, {{r * 0.25f, -r},
                     {-r * 0.55f, r * 0.12f},
                     {-r * 0.02f, r * 0.12f},
                     {-r * 0.25f, r},
                     {r * 0.55f, -r * 0.18f},
                     {r * 0.04f, -r * 0.18f}});
}

void RaindropShape(cairo_t* cr, float r) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -r);
    cairo_curve_to(cr, r * 0.35f, -r * 0.4f, r * 0.75f, 0, r * 0.72f, r * 0.32f);
    cairo_curve_to(cr, r * 0.7f, r * 0.8f, -r * 0.7f, r * 0.8f, -r * 0.72f, r * 0.32f);
    cairo_curve_to(cr, -r * 0.75f, 0, -r * 0.35f, -r * 0.4f, 0, -r);
    cairo_close_path(cr);
}

// The outline of one motif of pattern index at the origin (size across).
void MotifShape(cairo_t* cr, int index, float size) {
    float r = size / 2;
    switch (index) {
        case 0: StarPath(cr, {0, 0}, r, r * 0.48f, 5); break;
        case 1: HeartPath(cr, {0, 0}, size); break;
        case 2: FlowerShape(cr, r); break;
        case 3: CirclePath(cr, {0, 0}, r); break;
        case 6: CrescentShape(cr, r); break;
        case 7: PolygonPath(cr, {{0, -r}, {r * 0.62f, 0}, {0, r}, {-r * 0.62f, 0}}); break;
        case 8: BoltShape(cr, r); break;
        case 9: RaindropShape(cr, r); break;
        default: ButterflyShape(cr, r); break;
    }
}

// Dots and diamonds stand in a strict grid; the rest are scattered a little.
bool Regular(int index) { return index == 3 || index == 7; }

std::vector<Motif> Layout(int index, Vector2 s) {
    static const Color palettes[][4] = {
        {Hex(0xFFD93D), Hex(0xFF6FA8), Hex(0x6ED3FF), Hex(0xB388FF)},  // stars
        {Hex(0xFF3D6E), Hex(0xFF8FB3), Hex(0xE8173F), Hex(0xFFFFFF)},  // hearts
        {Hex(0xFF8FB3), Hex(0xFFD93D), Hex(0x8FE3C0), Hex(0xB9A2FF)},  // daisies
        {Hex(0xFF6B6B), Hex(0x4ECDC4), Hex(0xFFD93D), Hex(0x9B7BFF)},  // polka dots
        {},                                                            // zigzag: bands, no motifs
        {Hex(0x7FD1FF), Hex(0xFF9ECF), Hex(0xFFD36E), Hex(0xA58BFF)},  // butterflies
        {Hex(0xFFC21F), Hex(0x9B7BFF), Hex(0x4FA8F5), Hex(0xFF7EB0)},  // moons
        {Hex(0x29C4B8), Hex(0xFF5E7E), Hex(0x2E3A8C), Hex(0xFFB23D)},  // diamonds
        {Hex(0xFFE23D), Hex(0xFF9F1C), Hex(0x3DD6FF), Hex(0xFF4FA3)},  // bolts
        {Hex(0x3D8BFF), Hex(0x6FD6FF), Hex(0x1F4FB8), Hex(0xA8E8FF)},  // raindrops
    };
    const float step[kPatternCount] = {74, 70, 80, 54, 0, 90, 72, 56, 68, 60};
    const float size[kPatternCount] = {44, 44, 48, 30, 0, 56, 44, 40, 60, 36};
    std::vector<Motif> out;
    if (index == 4) return out;
    Scatter rnd(700u + uint32_t(index));
    float dy = step[index] * 0.87f;
    int row = 0;
    const bool regular = Regular(index);
    for (float y = -step[index] * 0.3f; y < s.y + step[index]; y += dy, ++row)
        for (float x = (row % 2) * step[index] * 0.5f - step[index] * 0.3f; x < s.x + step[index]; x += step[index]) {
            float jitter = regular ? 0 : step[index] * 0.12f;
            out.push_back({{x + rnd.Range(-jitter, jitter), y + rnd.Range(-jitter, jitter)},
                           size[index] * (regular ? 1.0f : rnd.Range(0.8f, 1.15f)),
                           regular ? 0 : rnd.Range(-0.45f, 0.45f),
                           palettes[index][rnd.Index(4)]});
        }
    return out;
}

void MotifPath(cairo_t* cr, int index, const Motif& m) {
    cairo_save(cr);
    cairo_translate(cr, m.centre.x, m.centre.y);
    cairo_rotate(cr, m.turn);
    MotifShape(cr, index, m.size);
    cairo_restore(cr);
}

// Chevron bands as filled zigzag ribbons.
void ZigzagPath(cairo_t* cr, Vector2 s, int band) {
    const float rowStep = 64, tooth = 44, height = 22, thick = 14;
    float y = band * rowStep + 10;
    std::vector<Vector2> pts;
    int teeth = int(s.x / tooth) + 3;
    for (int i = -1; i <= teeth; ++i) pts.push_back({i * tooth, y + (i % 2 == 0 ? 0 : height)});
    for (int i = teeth; i >= -1; --i) pts.push_back({i * tooth, y + (i % 2 == 0 ? 0 : height) + thick});
    PolygonPath(cr, pts);
}

int ZigzagBands(Vector2 s) { return int(s.y / 64) + 2; }
Color ZigzagColour(int band) {
    static const Color c[] = {Hex(0xFF6FA8), Hex(0xFFC93D), Hex(0x4ECDC4), Hex(0x9B7BFF)};
    return c[band % 4];
}

// Every motif in one path, for shadows, borders and the engraving.
void AllMotifs(cairo_t* cr, int index, Vector2 s, const std::vector<Motif>& motifs) {
    if (index == 4) {
        for (int b = 0; b < ZigzagBands(s); ++b) ZigzagPath(cr, s, b);
        return;
    }
    for (const Motif& m : motifs) MotifPath(cr, index, m);
}

// The motifs in their own colours, each shaded top to bottom; `glint` adds
// the decal's shine (a burnt motif has none).
void ColourMotifs(cairo_t* cr, int index, Vector2 s, const std::vector<Motif>& motifs, float darken, bool glint) {
    auto shade = [cr, darken](Color c, float top, float bottom) {
        c = Darker(c, darken);
        SetLinear(cr, {0, top}, {0, bottom}, {{0, Lighter(c, 0.25f)}, {1, Darker(c, 0.08f)}});
        cairo_fill(cr);
    };
    if (index == 4) {
        for (int b = 0; b < ZigzagBands(s); ++b) {
            cairo_new_path(cr);
            ZigzagPath(cr, s, b);
            shade(ZigzagColour(b), b * 64 + 10.0f, b * 64 + 46.0f);
        }
        return;
    }
    for (const Motif& m : motifs) {
        cairo_new_path(cr);
        MotifPath(cr, index, m);
        shade(m.colour, m.centre.y - m.size / 2, m.centre.y + m.size / 2);
        if (index == 2) {  // the flower's heart
            cairo_new_path(cr);
            CirclePath(cr, m.centre, m.size * 0.17f);
            SetColor(cr, Darker(m.colour == Hex(0xFFD93D) ? Hex(0xFF8A3D) : Hex(0xFFD93D), darken));
            cairo_fill(cr);
        }
        if (!glint) continue;
        // A small glint keeps the decal crisp and shiny.
        cairo_new_path(cr);
        EllipsePath(cr, {m.centre.x - m.size * 0.28f, m.centre.y - m.size * 0.3f, m.size * 0.2f, m.size * 0.12f});
        SetColor(cr, {1, 1, 1, 0.7f});
        cairo_fill(cr);
    }
}

void Dropped(cairo_t* cr, int index, Vector2 s, const std::vector<Motif>& motifs) {
    AlphaMask shape = AlphaMask::Of(
        cr, [&](cairo_t* g) { AllMotifs(g, index, s, motifs); }, 8);
    // The decal's white backing border and its shadow are the shape grown.
    shape.Grow(DeviceLength(cr, 3));
    AlphaMask shadow = shape.Copy();
    shadow.Blur(DeviceLength(cr, 5));
    shadow.Paint(cr, {0.2f, 0.1f, 0.2f, 0.35f}, {DeviceLength(cr, 2), DeviceLength(cr, 4)});
    shape.Paint(cr, {1, 1, 1, 1});
    ColourMotifs(cr, index, s, motifs, 0, true);
}

// The same motifs in their own colours, burnt into the case: no backing, a
// thin scorched ring round each, the colour sunk a little and bevelled (dark
// under the upper edge, a light lip along the lower one).
void Burnt(cairo_t* cr, int index, Vector2 s, const std::vector<Motif>& motifs) {
    AlphaMask shape = AlphaMask::Of(
        cr, [&](cairo_t* g) { AllMotifs(g, index, s, motifs); }, 10);
    AlphaMask halo = shape.Copy();
    halo.Grow(DeviceLength(cr, 2));
    halo.Blur(DeviceLength(cr, 3));
    halo.Paint(cr, {0.3f, 0.14f, 0.06f, 0.7f});
    ColourMotifs(cr, index, s, motifs, 0.12f, false);
    const int depth = std::max(1, int(std::lround(DeviceLength(cr, 3))));
    shape.Rim(0, -depth).Paint(cr, {0.12f, 0.05f, 0.02f, 0.55f});
    shape.Rim(0, depth).Paint(cr, {1, 0.9f, 0.75f, 0.35f});
}

}  // namespace

void DrawPatternDesign(cairo_t* cr, int index, Vector2 size, bool burnt) {
    index = std::clamp(index, 0, kPatternCount - 1);
    std::vector<Motif> motifs = Layout(index, size);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, size.x, size.y);
    cairo_clip(cr);
    if (burnt) Burnt(cr, index, size, motifs);
    else
        Dropped(cr, index, size, motifs);
    cairo_restore(cr);
}

}  // namespace content::art
