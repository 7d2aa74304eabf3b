// The texture overlays: denim, marble, carbon fibre, wood, leather, snake
// skin, terrazzo, knit, tartan and camouflage, made pixel by pixel from noise.
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "content/art/cases/LayerDesigns.h"
#include "content/art/kit/CairoKit.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"

namespace content::art {

using engine::Color;
using engine::Vector2;

namespace {

float Frac(float v) { return v - std::floor(v); }
// A signed tint: 0.1 lightens and -0.1 darkens by the same amount, so noise centred on zero can be
// passed straight in.
Color Shade(Color c, float k) { return k >= 0 ? Lighter(c, k) : Darker(c, -k); }

Color Denim(float x, float y) {
    // The sine repeats every 6.5 pixels across and every 5.2 down, which lays the ribs on a
    // diagonal.
    float twill = 0.5f + 0.5f * std::sin((x * 0.8f + y) / 2.6f * engine::kPi);
    float thread = Hash01(int(x / 1.5f), int(y / 3), 801);
    // The two weights add up to 0.8, so the weave stops short of the lighter blue and the pale
    // threads picked out next still show.
    Color c = Mix(Hex(0x1D3A6B), Hex(0x5079B8), twill * 0.55f + thread * 0.25f);
    if (thread > 0.93f) c = Mix(c, Hex(0xE6EEF8), 0.5f);
    return c;
}

// Washed-out patches, smooth enough to sample sparsely.
Color DenimFade(float x, float y) {
    float fade = Fbm(x / 110, y / 160, 802, 4);
    // Nothing is laid on up to a noise value of 0.45; 0.55 gives an alpha of 0.16, and the cap of
    // 0.55 is reached near 0.79, so the weave underneath stays visible.
    return WithAlpha(Hex(0x9DB6DA), std::clamp((fade - 0.45f) * 1.6f, 0.0f, 0.55f));
}

Color MarbleStone(float x, float y) {
    float warp = Fbm(x / 130, y / 130, 811, 5);
    // A vein runs wherever the sine crosses zero, so v is 0 on its centre line; the noise added to
    // the angle bends what would be straight stripes.
    float v = std::abs(std::sin((x * 0.55f + y * 0.85f) / 70 + warp * 7));
    float fine = std::abs(std::sin((x * 0.9f - y * 0.4f) / 28 + Fbm(x / 50, y / 50, 812, 4) * 9));
    Color c = Mix(Hex(0xFBFAF8), Hex(0xE9E6EC), Fbm(x / 200, y / 200, 813, 3));
    // The power sets the vein's width: at v = 0.1, power 14 still leaves about 0.23 while the
    // power 60 used for gold leaves under 0.01. Gold uses the same v, so it stays in the core of
    // the grey veins, and it is mixed last so that grey does not cover it.
    c = Mix(c, Hex(0x8F8A98), std::pow(1 - v, 14.0f) * 0.9f);
    c = Mix(c, Hex(0xB5B0BC), std::pow(1 - fine, 24.0f) * 0.6f);
    c = Mix(c, Hex(0xD4AF63), std::pow(1 - v, 60.0f) * 0.8f);
    return c;
}

Color Carbon(float x, float y) {
    const float cell = 9;
    int cx = int(std::floor(x / cell)), cy = int(std::floor(y / cell));
    float fx = Frac(x / cell), fy = Frac(y / cell);
    // The parity of column plus row makes a checkerboard, and the shading runs down one kind of
    // cell and across the other, like strands passing over and under.
    bool across = ((cx + cy) & 1) == 0;
    float t = across ? fy : fx;
    // Zero at both edges of the strand and 1 in its middle, so neighbouring cells meet in the
    // dark.
    float sheen = 0.5f - 0.5f * std::cos(t * 2 * engine::kPi);
    float gloss = 0.5f + 0.5f * std::sin((x + y) / 160);
    Color c = Mix(Hex(0x17181D), across ? Hex(0x4A4E5A) : Hex(0x383B45), sheen * (0.6f + 0.4f * gloss));
    return c;
}

Color Wood(float x, float y) {
    const float plank = 118;
    float px = Frac(x / plank);
    int board = int(std::floor(x / plank));
    // The board number shifts the noise and changes its seed, so the grain does not carry on from
    // one plank into the next.
    float warp = Fbm(x / 90 + board * 3.1f, y / 260, 821 + uint32_t(board), 4);
    // Rings are 16 pixels apart before the noise pushes them sideways; ring below is 0 at each
    // boundary, where the wood is darkest.
    float rings = Frac((x + warp * 90 + board * 37) / 16);
    float ring = std::pow(std::sin(rings * engine::kPi), 0.6f);
    float grain = Hash01(int(x), int(y / 9), 822 + uint32_t(board));
    Color base = board % 2 ? Hex(0xD09A5E) : Hex(0xC88D52);
    Color c = Mix(Darker(base, 0.3f), base, ring);
    c = Shade(c, (grain - 0.5f) * 0.12f);
    // Distance in pixels to the nearer plank edge: px = 0.01 gives 1.18, inside the dark joint,
    // and px = 0.02 gives 2.36, on the light lip beside it.
    float seam = std::min(px, 1 - px) * plank;
    if (seam < 1.5f) c = Darker(c, 0.45f);
    else if (seam < 3.0f)
        c = Lighter(c, 0.12f);
    return c;
}

Color Leather(float x, float y) {
    // Both samples need the same seed: they read one surface 1.2 pixels apart on the diagonal, so
    // their difference is a slope. A difference of 0.1 lightens by 0.22, and the clamp below stops
    // steep spots at 0.25.
    float a = ValueNoise(x / 4.2f, y / 4.2f, 831), b = ValueNoise((x + 1.2f) / 4.2f, (y + 1.2f) / 4.2f, 831);
    float pebble = std::pow(a, 0.8f);
    float light = (a - b) * 2.2f;  // lit from the top-left
    float tone = Fbm(x / 150, y / 150, 832, 3);
    Color c = Mix(Hex(0x6E3A22), Hex(0xA0603A), tone);
    c = Mix(Darker(c, 0.25f), c, pebble);
    return Shade(c, std::clamp(light, -0.25f, 0.25f));
}

Color Snake(float x, float y) {
    const float w = 20, h = 13;
    int row = int(std::floor(y / h));
    // Odd rows move by half a scale, so the scales interlock like bricks.
    float sx = x / w + (row & 1) * 0.5f;
    float fx = Frac(sx), fy = Frac(y / h);
    float d = std::abs(fx - 0.5f) * 2 + std::abs(fy - 0.5f) * 1.3f;  // a rounded diamond per scale
    // A scale keeps its colour up to d = 0.62 and is fully edged from about 0.95. Its sides reach
    // d = 1, but the middle of its top only 0.65, so the outline is strong at the sides and faint
    // there.
    float edge = std::clamp((d - 0.62f) * 3.0f, 0.0f, 1.0f);
    float blot = Fbm(x / 70, y / 55, 841, 4);
    Color base = Mix(Hex(0xE4CC94), Hex(0xB99A5E), Fbm(x / 200, y / 200, 842, 2));
    // Blotches darken from 0.58 to 0.78; the narrow range from 0.54 to 0.58 in the next branch
    // draws a dark rim around them.
    if (blot > 0.58f) base = Mix(Hex(0x7A5632), Hex(0x4A3118), std::clamp((blot - 0.58f) * 5, 0.0f, 1.0f));
    else if (blot > 0.54f)
        base = Hex(0x3A2512);
    Color c = Shade(base, 0.12f * (1 - fy) - 0.05f);
    return Mix(c, Darker(base, 0.45f), edge);
}

// Chips of coloured stone set in a cream ground, polished flat.
Color Terrazzo(float x, float y) {
    static const Color chips[] = {Hex(0xF07A5A), Hex(0x3E6FB0), Hex(0xF3C04A), Hex(0x6FBF9A), Hex(0x2B2B33)};
    const float cell = 26;
    const int cx = int(std::floor(x / cell)), cy = int(std::floor(y / cell));
    Color c = Mix(Hex(0xF4EEE4), Hex(0xE6DDD0), Hash01(int(x / 2), int(y / 2), 851) * 0.5f);
    // Each cell may hold one chip, an uneven blob placed by its hash.
    for (int oy = -1; oy <= 1; ++oy)
        for (int ox = -1; ox <= 1; ++ox) {
            const int gx = cx + ox, gy = cy + oy;
            const float h = Hash01(gx, gy, 852);
            // The hash depends on the cell alone, so pixels in neighbouring cells agree on whether
            // a chip is there and where it lies.
            if (h > 0.55f) continue;
            const Vector2 centre{(gx + Hash01(gx, gy, 853)) * cell, (gy + Hash01(gx, gy, 854)) * cell};
            const float r = 4 + 9 * Hash01(gx, gy, 855);
            const float dx = x - centre.x, dy = y - centre.y;
            const float wobble = 1 + 0.35f * ValueNoise(x / 5 + gx, y / 5 + gy, 856);
            // A radius of at most 13, stretched by the root of 1.35, reaches about 15 pixels. That
            // is less than a cell, so looking one cell around is enough; larger chips would be cut
            // off. Surviving hashes up to 0.55 spread over the five colours: 0.3 gives 2.73, so
            // colour 2.
            if (dx * dx + dy * dy < r * r * wobble) c = chips[int(h * 9.1f) % 5];
        }
    return c;
}

// Cable-free knit: rows of little V stitches in soft wool.
Color Knit(float x, float y) {
    const float w = 14, h = 12;
    const int col = int(std::floor(x / w));
    const float fx = Frac(x / w), fy = Frac((y + (col & 1) * 2) / h);
    // Each column is a chain of stitches leaning left and right in turn.
    const float lean = (fx < 0.5f ? fx : 1 - fx) * 2;
    // The bright line lies at 0.2 of the stitch height at the column's edges and at 0.75 in its
    // middle, which draws the V. It fades out about 0.31 of a stitch height away.
    const float stitch = std::clamp(1 - std::abs(fy - lean * 0.55f - 0.2f) * 3.2f, 0.0f, 1.0f);
    const float fuzz = Hash01(int(x), int(y), 861) * 0.12f;
    Color base = Mix(Hex(0xE56A93), Hex(0xF7A3BF), stitch);
    return Shade(base, fuzz - 0.06f - (fx < 0.06f || fx > 0.94f ? 0.2f : 0));
}

// A red tartan: broad and thin stripes crossing, woven in a twill.
Color Tartan(float x, float y) {
    // Returns an index into the colours below, with 0 as the red ground. The sett repeats every
    // 120 pixels: 150 wraps to 0.25 and lands in the dark band.
    auto band = [](float v) {
        const float t = Frac(v / 120);
        if (t < 0.28f) return 2;              // dark broad band
        if (t > 0.46f && t < 0.5f) return 1;  // thin yellow line
        if (t > 0.7f && t < 0.8f) return 3;   // green band
        return 0;
    };
    static const Color colours[] = {Hex(0xC8202F), Hex(0xF2C94C), Hex(0x1F2440), Hex(0x1E6B45)};
    const bool warp = (int(x + y) / 2) % 2 == 0;  // the twill's diagonal
    Color across = colours[band(y)], along = colours[band(x)];
    // Neither direction wins outright, so crossings of two colours show both in fine diagonals,
    // while a stripe crossing its own colour stays pure.
    Color c = Mix(across, along, warp ? 0.65f : 0.35f);
    return Shade(c, (Hash01(int(x), int(y), 871) - 0.5f) * 0.08f);
}

// Woodland camouflage: blotches of four greens and browns.
Color Camo(float x, float y) {
    static const Color layers[] = {Hex(0x7C8A4E), Hex(0x4D5A2E), Hex(0x8B6B42), Hex(0x2B2A22)};
    Color c = Hex(0xA7A770);
    for (int k = 0; k < 4; ++k) {
        const float n = Fbm(x / 70 + k * 3.7f, y / 70 - k * 1.9f, 881 + uint32_t(k), 4);
        // Later layers replace earlier ones, so the order of the table decides which blotch lies
        // on top.
        if (n > 0.56f) c = layers[k];
    }
    return c;
}

// A stitched pocket and rivets finish the denim.
void DenimStitching(cairo_t* cr, Vector2 s) {
    cairo_save(cr);
    // Round caps add 1.2 pixels to each end, so a stitch shows about 9.4 long with a gap of 2.6.
    double dash[] = {7, 5};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (float inset : {0.0f, 8.0f}) {
        cairo_new_path(cr);
        float x0 = s.x * 0.22f + inset, x1 = s.x * 0.78f - inset, y0 = s.y * 0.5f + inset, y1 = s.y * 0.85f - inset;
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x0, y1 - 40);
        cairo_line_to(cr, (x0 + x1) / 2, y1);
        cairo_line_to(cr, x1, y1 - 40);
        cairo_line_to(cr, x1, y0);
        SetColor(cr, Hex(0xE8A23B, 0.95f));
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The rivets sit on the two upper ends of the outer seam and are drawn after it to cover them.
    for (Vector2 r : {Vector2{s.x * 0.22f, s.y * 0.5f}, Vector2{s.x * 0.78f, s.y * 0.5f}}) {
        cairo_new_path(cr);
        CirclePath(cr, r, 7);
        SetRadial(cr, {r.x - 2, r.y - 2}, 0, r, 7, {{0, Hex(0xFFF0C0)}, {0.6f, Hex(0xC8933E)}, {1, Hex(0x7A5420)}});
        cairo_fill(cr);
    }
}

}  // namespace

// Out-of-range indices are clamped rather than refused. The clip confines the raster fills and the
// closing sheen to the given size, and the restore lifts it again for the caller.
void DrawTextureDesign(cairo_t* cr, int index, Vector2 size) {
    index = std::clamp(index, 0, kTextureCount - 1);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, size.x, size.y);
    cairo_clip(cr);
    switch (index) {
        case 0:
            RasterFill(cr, Denim);
            RasterFill(cr, DenimFade, 4);
            DenimStitching(cr, size);
            break;
        case 1: RasterFill(cr, MarbleStone, 2); break;
        case 2: RasterFill(cr, Carbon); break;
        case 3: RasterFill(cr, Wood, 2); break;
        case 4: RasterFill(cr, Leather, 2); break;
        case 5: RasterFill(cr, Snake, 2); break;
        case 6: RasterFill(cr, Terrazzo); break;
        case 7: RasterFill(cr, Knit); break;
        case 8: RasterFill(cr, Tartan); break;
        default: RasterFill(cr, Camo, 2); break;
    }
    // Every finish gets the same soft sheen, so it reads as a surface.
    SetLinear(cr, {0, 0}, {size.x, size.y * 0.6f},
              {{0, {1, 1, 1, 0.16f}}, {0.4f, {1, 1, 1, 0.04f}}, {0.55f, {1, 1, 1, 0.12f}}, {1, {1, 1, 1, 0}}});
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace content::art
