// Solid colours, glitters and mixed colours: the sprayed and brushed paints.
#include <cairo.h>

#include <algorithm>
#include <array>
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

// The order matches the names from Cherry to Cocoa in the name table, so a colour moved here must
// move there too.
constexpr std::array<Color, kSolidColorCount> kSolids = {Hex(0xE8384F), Hex(0xFF8A3D), Hex(0xFFD84D), Hex(0x54D3A0),
                                                         Hex(0x4FB3F6), Hex(0xA78BFA), Hex(0xFF7EB6), Hex(0x2E2A4F),
                                                         Hex(0x8E1F4A), Hex(0xFFC6AC), Hex(0xB9E04A), Hex(0x0F8A66),
                                                         Hex(0x2747C9), Hex(0xF7EEDB), Hex(0x7C8696), Hex(0x6B3E26)};

// Patches of noise run between deep and light; holo replaces that pair with hues that change
// across the frame.
struct GlitterLook {
    Color light, deep;
    bool holo;
};
constexpr std::array<GlitterLook, kGlitterCount> kGlitters = {{
    {Hex(0xFFE58A), Hex(0xB7862A), false},  // gold
    {Hex(0xF2F4FA), Hex(0x8C93A8), false},  // silver
    {Hex(0xFFB3D4), Hex(0xC93A79), false},  // rose
    {Hex(0x9EE3FF), Hex(0x2160C4), false},  // ocean
    {Hex(0xD8B8FF), Hex(0x6430C0), false},  // violet
    {Hex(0xF4F0FF), Hex(0x9AA0C8), true},   // holographic
    {Hex(0xA8F5CB), Hex(0x0E7A4E), false},  // emerald
    {Hex(0xFFC7A0), Hex(0x9C4A22), false},  // copper
    {Hex(0xFF9DAA), Hex(0xA80D2C), false},  // ruby
    {Hex(0x7A86F0), Hex(0x0B0F33), false},  // starry night
}};

// Stops run from t = 0 to t = 1. Rows 3 and 4 are drawn with colours of their own in
// DrawMixColorDesign, so editing those rows changes what MixColorOf reports but not the picture.
constexpr std::array<std::array<Color, 3>, kMixColorCount> kMixes = {{
    {Hex(0xFF9CC8), Hex(0xC7A4FF), Hex(0x8FD3FF)},  // cotton candy
    {Hex(0xFFD36B), Hex(0xFF8A5C), Hex(0xE2498A)},  // sunset ombre
    {Hex(0x0E3D7A), Hex(0x1FA3B8), Hex(0xEAF8FF)},  // ocean marble
    {Hex(0xFF8F8F), Hex(0xFFE28A), Hex(0x8FD8FF)},  // pastel rainbow
    {Hex(0xFF5FA2), Hex(0x4FC3F7), Hex(0xFFE066)},  // tie-dye
    {Hex(0xFFA57A), Hex(0xB98AFF), Hex(0xFFF1E6)},  // peach and lilac marble
    {Hex(0x2BE0A0), Hex(0x2A9DF4), Hex(0x8A4DFF)},  // aurora
    {Hex(0xFF7A3D), Hex(0xFF3D8B), Hex(0x3A1A6B)},  // lava lamp
    {Hex(0x9FD4FF), Hex(0xFFB3CF), Hex(0xFFE98F)},  // watercolour
    {Hex(0xFFF36B), Hex(0xFFA43D), Hex(0xFF5E7E)},  // citrus burst
}};

// Three colours along t in 0..1.
Color Blend3(const std::array<Color, 3>& c, float t) {
    // Callers rely on this clamp: Marble and AuroraBands both pass values a little outside 0..1.
    t = std::clamp(t, 0.0f, 1.0f);
    // Each half of the range covers one pair: t = 0.25 mixes the first two at weight 0.5, t = 0.75
    // the last two at 0.5. Both halves meet on the middle colour at t = 0.5.
    return t < 0.5f ? Mix(c[0], c[1], t * 2) : Mix(c[1], c[2], (t - 0.5f) * 2);
}

// A soft diagonal sheen that makes a paint read as a glossy coat.
void Sheen(cairo_t* cr, Vector2 size, float alpha) {
    // The highlight peaks at 0.35 of the way along the slanting axis and is gone by 0.5, so the
    // lower right keeps the paint's own colour.
    SetLinear(cr, {0, size.y * 0.1f}, {size.x, size.y * 0.5f},
              {{0, {1, 1, 1, 0}}, {0.35f, {1, 1, 1, alpha}}, {0.5f, {1, 1, 1, 0}}, {1, {1, 1, 1, 0}}});
    cairo_rectangle(cr, 0, 0, size.x, size.y);
    cairo_fill(cr);
}

// The fine grain of sprayed paint: light and dark specks. The brush reveals a
// layer with a hard edge; a grained coat hides how hard it is, as a real
// sprayed coat does.
void SprayGrain(cairo_t* cr, uint32_t seed) {
    RasterFill(
        cr,
        [seed](float x, float y) {
            // The per-pixel hash picks black or white and the coarser one, shared by a 3 by 3
            // cell, picks strength: alpha is 0.05, or 0.15 where speck passes 0.93. The separate
            // seed keeps the two choices unrelated.
            const float h = Hash01(int(x), int(y), seed);
            const float speck = Hash01(int(x / 3), int(y / 3), seed + 1);
            const float v = h < 0.5f ? 0.0f : 1.0f;
            return Color{v, v, v, 0.05f + (speck > 0.93f ? 0.1f : 0.0f)};
        },
        1);
}

// Marbled colour: domain-warped noise folded into soft veins.
Color Marble(const std::array<Color, 3>& c, float x, float y, uint32_t seed, float scale) {
    // Two unrelated noise fields push the sample point of a third about, which bends its contours
    // into swirls. The offsets and seeds differ so that x and y are not pushed alike.
    float wx = Fbm(x / scale, y / scale, seed, 3);
    float wy = Fbm(x / scale + 7.3f, y / scale + 1.7f, seed + 9, 3);
    float n = Fbm(x / scale + 2.4f * wx, y / scale + 2.4f * wy, seed + 21, 4);
    // The sixth power below thins these bands to veins: a band value of 1 gives 0.8 of the last
    // colour, while 0.5 gives only about 0.01.
    float bands = 0.5f + 0.5f * std::sin(n * 14.0f + x / scale * 0.8f);
    // Stretches the noise so that n from about 0.12 to 0.88 spans the whole ramp; n = 0.5 lands on
    // the middle colour.
    Color base = Blend3(c, n * 1.3f - 0.15f);
    return Mix(base, c[2], std::pow(bands, 6.0f) * 0.8f);
}

// Curtains of light: wavy bands that run from one colour to the next.
void AuroraBands(cairo_t* cr, const std::array<Color, 3>& c, Vector2 size) {
    RasterFill(
        cr,
        [c, size](float x, float y) {
            // The same offset, at most 40 either way, feeds both the colour ramp and the glow, so
            // the bright bands bend along with the colours.
            const float wave = std::sin(x / 60 + Fbm(x / 140, y / 140, 611, 3) * 4) * 40;
            const float t = (y + wave) / size.y;
            const float glow = 0.5f + 0.5f * std::sin((y + wave) / 22);
            return Lighter(Blend3(c, t), 0.25f * glow);
        },
        2);
}

// Soft round blobs of warm colour rising through a deep one.
void LavaLamp(cairo_t* cr, const std::array<Color, 3>& c, Vector2 size) {
    Scatter rnd(621);
    std::vector<std::pair<Vector2, float>> blobs;
    // Braces fix the order of the draws as x, y, radius. Plain function arguments could be
    // evaluated in another order and change the picture.
    for (int i = 0; i < 11; ++i) blobs.push_back({{rnd.Range(0, size.x), rnd.Range(0, size.y)}, rnd.Range(34, 80)});
    RasterFill(
        cr,
        [c, blobs](float x, float y) {
            float field = 0;
            for (const auto& [at, r] : blobs) {
                const float dx = x - at.x, dy = (y - at.y) * 0.8f;
                // Contributions add up, so neighbouring blobs melt together. The 1 prevents
                // division by zero at a centre, and the 0.8 on dy makes blobs taller than wide.
                field += r * r / (dx * dx + dy * dy + 1);
            }
            // Alone, a blob's field is about 1 at distance r, giving hot = 0.32, a soft edge. It
            // is fully hot from about 1.43, and beyond 1.6 the core moves towards the first
            // colour.
            const float hot = std::clamp((field - 0.8f) * 1.6f, 0.0f, 1.0f);
            return Mix(c[2], Mix(c[1], c[0], std::clamp(field - 1.6f, 0.0f, 1.0f)), hot);
        },
        2);
}

// Pale washes that overlap, each with a darker edge where it dried.
void Watercolour(cairo_t* cr, const std::array<Color, 3>& c) {
    RasterFill(
        cr,
        [c](float x, float y) {
            Color out = Hex(0xFFFDF8);
            for (int k = 0; k < 3; ++k) {
                const float n = Fbm(x / 110 + k * 5.1f, y / 110, 631 + uint32_t(k), 4);
                // The wash starts at n = 0.45 and is full near 0.62, while the rim peaks just
                // inside that edge, at 0.47. There wash is 0.12 and rim 0.5, so the darkened
                // colour goes on at weight 0.24.
                const float wash = std::clamp((n - 0.45f) * 6, 0.0f, 1.0f);
                const float rim = std::exp(-std::pow((n - 0.47f) * 40, 2.0f)) * 0.5f;
                // The weight stays below 1, so each wash lets the paper and earlier washes show
                // through.
                out = Mix(out, Darker(c[size_t(k)], rim * 0.4f), wash * 0.75f + rim * 0.3f);
            }
            return out;
        },
        2);
}

// Rays from a bright core, light and deep in turn, out to the deepest colour.
void CitrusBurst(cairo_t* cr, const std::array<Color, 3>& c, Vector2 size) {
    const Vector2 core{size.x * 0.5f, size.y * 0.5f};
    RasterFill(
        cr,
        [c, core, size](float x, float y) {
            const float dx = x - core.x, dy = y - core.y;
            // Distance is scaled by height: in a frame 100 high, the middle of the top edge is 50
            // / 55, about 0.91 along the ramp.
            const float r = std::sqrt(dx * dx + dy * dy) / (size.y * 0.55f);
            // Twelve rays. The multiplier must stay whole, or a seam appears where atan2 jumps
            // from pi to -pi.
            const float ray = 0.5f + 0.5f * std::sin(std::atan2(dy, dx) * 12);
            const Color base = Blend3(c, r);
            // Cubing narrows the light rays, and the last factor fades them to nothing at r = 1.2.
            return Mix(base, Lighter(base, 0.45f), std::pow(ray, 3.0f) * std::clamp(1.2f - r, 0.0f, 1.0f));
        },
        2);
}

}  // namespace

// Direct callers get the nearest valid item with no log entry, unlike DrawDesign, which falls back
// to item 0.
Color SolidColorOf(int index) { return kSolids[size_t(std::clamp(index, 0, kSolidColorCount - 1))]; }

Color GlitterColorOf(int index, int shade) {
    const GlitterLook& g = kGlitters[size_t(std::clamp(index, 0, kGlitterCount - 1))];
    // The holographic picture has no fixed pair of colours, so a pink and a blue stand for it
    // here.
    if (g.holo) return shade == 0 ? Hex(0xFFC6F0) : Hex(0x7FB8FF);
    return shade == 0 ? g.light : g.deep;
}

Color MixColorOf(int index, int stop) {
    return kMixes[size_t(std::clamp(index, 0, kMixColorCount - 1))][size_t(std::clamp(stop, 0, 2))];
}

void DrawSolidDesign(cairo_t* cr, int index, Vector2 size) {
    Color c = SolidColorOf(index);
    SetLinear(cr, {0, 0}, {size.x, size.y}, {{0, Lighter(c, 0.16f)}, {0.5f, c}, {1, Darker(c, 0.12f)}});
    // Adds to any path already pending, so the context should arrive with an empty one; the fill
    // then clears it.
    cairo_rectangle(cr, 0, 0, size.x, size.y);
    cairo_fill(cr);
    SprayGrain(cr, 600u + uint32_t(index));
    Sheen(cr, size, 0.22f);
}

void DrawGlitterDesign(cairo_t* cr, int index, Vector2 size) {
    const GlitterLook g = kGlitters[size_t(std::clamp(index, 0, kGlitterCount - 1))];
    // Steps of 37 keep the derived seeds, up to seed + 5, from overlapping between items.
    const uint32_t seed = 1000u + uint32_t(index) * 37u;
    RasterFill(
        cr,
        [g, seed](float x, float y) {
            // Each sample is one flake, tilted to catch more or less light.
            float flake = Hash01(int(std::floor(x * 7.3f)), int(std::floor(y * 5.9f)), seed);
            // Broad patches carry 0.6 of the brightness and finer ones 0.4.
            float light = ValueNoise(x / 55, y / 55, seed + 1) * 0.6f + ValueNoise(x / 18, y / 18, seed + 2) * 0.4f;
            Color base = g.holo ? HueColor(light * 0.8f + flake * 0.15f + (x + y) / 900.0f, 0.28f, 1)
                                : Mix(g.deep, g.light, light);
            // Maps flake 0..1 to 0.175..0.925. Flakes below about 0.43 darken the base and the
            // rest move towards white; both branches meet at the base colour when t = 0.5.
            float t = 0.55f + 0.75f * (flake - 0.5f);
            Color c = t < 0.5f ? Mix(Darker(base, 0.35f), base, t * 2) : Mix(base, {1, 1, 1, 1}, (t - 0.5f) * 0.9f);
            if (flake > 0.965f) c = {1, 1, 1, 1};  // a flake that flashes
            return c;
        },
        2, Upscale::Blocky);
    // A scatter of twinkles where light catches.
    Scatter rnd(seed + 5);
    // Density follows area: a 300 by 300 frame gets 10 twinkles, and one under 9000 square units
    // gets none.
    int count = int(size.x * size.y / 9000);
    for (int i = 0; i < count; ++i) {
        Vector2 c{rnd.Range(0, size.x), rnd.Range(0, size.y)};
        float r = rnd.Range(4, 11);
        // The halo goes down first so that the sharp star stays crisp on top.
        cairo_new_path(cr);
        CirclePath(cr, c, r * 0.9f);
        SetRadial(cr, c, 0, r * 0.9f, {{0, {1, 1, 1, 0.55f}}, {1, {1, 1, 1, 0}}});
        cairo_fill(cr);
        cairo_new_path(cr);
        TwinklePath(cr, c, r, 0.12f);
        SetColor(cr, {1, 1, 1, 0.95f});
        cairo_fill(cr);
    }
}

void DrawMixColorDesign(cairo_t* cr, int index, Vector2 size) {
    // Clamped before the switch so that the table row, the chosen case and the seeds all refer to
    // the same item.
    index = std::clamp(index, 0, kMixColorCount - 1);
    const auto& c = kMixes[size_t(index)];
    switch (index) {
        case 0:
            SetLinear(cr, {0, 0}, {size.x, size.y}, {{0, c[0]}, {0.5f, c[1]}, {1, c[2]}});
            // Paint covers the whole clip, not just the frame, so the caller's clip sets the edge.
            cairo_paint(cr);
            break;
        case 1:
            SetLinear(cr, {0, 0}, {0, size.y}, {{0, c[0]}, {0.5f, c[1]}, {1, c[2]}});
            cairo_paint(cr);
            break;
        case 3: {
            SetLinear(cr, {0, 0}, {size.x * 0.6f, size.y},
                      {{0.0f, Hex(0xFF8F8F)},
                       {0.2f, Hex(0xFFC08A)},
                       {0.4f, Hex(0xFFE28A)},
                       {0.6f, Hex(0x9EE8B0)},
                       {0.8f, Hex(0x8FD8FF)},
                       {1.0f, Hex(0xC7A4FF)}});
            cairo_paint(cr);
            break;
        }
        case 4: {
            Vector2 centre{size.x * 0.5f, size.y * 0.45f};
            RasterFill(
                cr,
                [centre](float x, float y) {
                    float dx = x - centre.x, dy = y - centre.y;
                    float r = std::sqrt(dx * dx + dy * dy);
                    float a = std::atan2(dy, dx) / (2 * engine::kPi);
                    float wobble = Fbm(x / 80, y / 80, 404, 3) * 0.35f;
                    // Three arms, each shifting by one hue turn per 140 units outwards. Where the
                    // angle wraps, h jumps by exactly 3; a fractional multiplier would leave a
                    // seam.
                    float h = a * 3 + r / 140 + wobble;
                    return HueColor(h, 0.55f, 1);
                },
                3);
            break;
        }
        case 6: AuroraBands(cr, c, size); break;
        case 7: LavaLamp(cr, c, size); break;
        case 8: Watercolour(cr, c); break;
        case 9: CitrusBurst(cr, c, size); break;
        // Items 2 and 5, the two marbles, land here and differ by palette and seed.
        default: {
            uint32_t seed = 500u + uint32_t(index);
            RasterFill(
                cr, [c, seed](float x, float y) { return Marble(c, x, y, seed, 150); }, 3);
            break;
        }
    }
    // Cases break rather than return so that each mix gets this finish, with the sheen over the
    // grain.
    SprayGrain(cr, 700u + uint32_t(index));
    Sheen(cr, size, 0.18f);
}

}  // namespace content::art
