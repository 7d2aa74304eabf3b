// The hanging charms: a ring and a little chain with a pendant. Each is
// 240 x 480 pixels at 40 pixels per unit with its pivot at the ring, so the
// game's 0.3 scale shows it 1.8 x 3.6 world units, hanging from its ring.
#include <cairo.h>

#include <cmath>
#include <cstdint>

#include "content/art/common/CommonArtJobs.h"
#include "content/art/common/StickerMotifs.h"
#include "content/art/kit/AlphaMask.h"
#include "content/art/kit/Palette.h"

namespace content::art {

using engine::Color;
using engine::Rect;
using engine::Vector2;

namespace {

// Queues one drawing job per charm. Each job paints the ring and chain first and then a pendant
// over the chain's lower end: a sticker motif with a gold rim, or a faceted crystal. The painters
// share these heights, so moving kPendantTop shifts both kinds of pendant and the small ring that
// holds them.
constexpr int kW = 240, kH = 480;
constexpr float kRingY = 30, kPendantTop = 190;
const Color kGold = Hex(0xF5C04A), kGoldDeep = Hex(0xB9801C);

// Strokes the caller's current path three times, widest first, so each pass leaves an edge of the
// one below. A width of 7 gives 10 dark, 7 gold and 2.1 highlight. The last stroke uses up the
// path.
void GoldStroke(cairo_t* cr, float width) {
    SetColor(cr, kGoldDeep);
    cairo_set_line_width(cr, width + 3);
    cairo_stroke_preserve(cr);
    SetColor(cr, kGold);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    SetColor(cr, Hex(0xFFF3C2));
    cairo_set_line_width(cr, width * 0.3f);
    cairo_stroke(cr);
}

void RingAndChain(cairo_t* cr) {
    cairo_new_path(cr);
    CirclePath(cr, {kW / 2.0f, kRingY}, 18);
    GoldStroke(cr, 7);
    for (int i = 0; i < 7; ++i) {
        // Links are 26 tall but only 21 apart, so neighbours overlap by 5 pixels. Even ones are
        // seen face on, odd ones edge on.
        float y = kRingY + 28 + i * 21.0f;
        cairo_new_path(cr);
        if (i % 2 == 0) EllipsePath(cr, {kW / 2.0f - 8, y - 12, 16, 26});
        else
            EllipsePath(cr, {kW / 2.0f - 2.5f, y - 12, 5, 26});
        GoldStroke(cr, 4.5f);
    }
    cairo_new_path(cr);
    CirclePath(cr, {kW / 2.0f, kPendantTop - 4}, 11);
    GoldStroke(cr, 5);
}

// A sticker picture hung as an enamel pendant with a gold rim.
void MotifPendant(cairo_t* cr, int sticker) {
    const float size = 210;
    // Drawn apart from the chain, so the alpha read below belongs to the motif alone. It has the
    // charm's own size, so positions match without conversion.
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
    cairo_t* p = cairo_create(picture);
    cairo_translate(p, (kW - size) / 2, kPendantTop + 4);
    cairo_scale(p, size / kStickerMotifSize, size / kStickerMotifSize);
    DrawStickerMotif(p, sticker);
    cairo_destroy(p);
    // A bail from the jump ring down to the top of the picture.
    cairo_surface_flush(picture);
    // Direct pixel access needs the flush above first. The loop walks down the centre column to
    // the first pixel at least half opaque, or stops at the last row if there is none.
    const unsigned char* data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    int top = int(kPendantTop);
    while (top < kH - 1 && (reinterpret_cast<const uint32_t*>(data + size_t(top) * stride)[kW / 2] >> 24) < 128) ++top;
    cairo_new_path(cr);
    cairo_move_to(cr, kW / 2.0, kPendantTop + 4);
    // Runs 6 pixels into the motif, which is painted later and hides the end.
    cairo_line_to(cr, kW / 2.0, top + 6);
    GoldStroke(cr, 6);
    // Grown by 5 in dark gold, then by 3 in bright gold, then covered by the picture: 2 dark
    // pixels remain outside 3 bright ones.
    AlphaMask rim = AlphaMask::OfPicture(picture);
    rim.Grow(5);
    // Blurring works in place, so the shadow needs its own copy to keep the rim sharp.
    AlphaMask shadow = rim.Copy();
    shadow.Blur(5);
    shadow.Paint(cr, {0.2f, 0.1f, 0.2f, 0.4f}, {2, 4});
    rim.Paint(cr, kGoldDeep);
    AlphaMask inner = AlphaMask::OfPicture(picture);
    inner.Grow(3);
    inner.Paint(cr, kGold);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(picture);
}

void Crystal(cairo_t* cr) {
    Vector2 c{kW / 2.0f, kPendantTop + 110};
    // Listed in order round the edge, one point per facet colour; both lists must stay the same
    // length.
    std::vector<Vector2> outline = {{c.x, c.y - 100}, {c.x + 70, c.y - 40}, {c.x + 54, c.y + 40},
                                    {c.x, c.y + 110}, {c.x - 54, c.y + 40}, {c.x - 70, c.y - 40}};
    SoftShadow(cr, [&](cairo_t* g) { PolygonPath(g, outline); }, 6, {2, 5}, {0.2f, 0.1f, 0.3f, 0.4f});
    // Facets: each triangle from the centre lit differently.
    const Color facets[] = {Hex(0xCFE6FF), Hex(0x8FB8FF), Hex(0x6A7CFF), Hex(0xB79CFF), Hex(0xE2C8FF), Hex(0xA8E0FF)};
    Vector2 heart{c.x - 8, c.y - 10};
    // The modulo closes the fan: facet 5 joins points 5 and 0.
    for (size_t i = 0; i < outline.size(); ++i) {
        cairo_new_path(cr);
        PolygonPath(cr, {heart, outline[i], outline[(i + 1) % outline.size()]});
        SetColor(cr, facets[i]);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    PolygonPath(cr, outline);
    SetColor(cr, Hex(0x4A3A9A));
    cairo_set_line_width(cr, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_new_path(cr);
    PolygonPath(cr, {{c.x - 40, c.y - 44}, {c.x - 16, c.y - 70}, {c.x - 20, c.y - 30}});
    SetColor(cr, {1, 1, 1, 0.8f});
    cairo_fill(cr);
    cairo_new_path(cr);
    TwinklePath(cr, {c.x + 36, c.y - 56}, 16, 0.12f);
    SetColor(cr, {1, 1, 1, 1});
    cairo_fill(cr);
}

void Charm(cairo_t* cr, int index) {
    RingAndChain(cr);
    switch (index) {
        case 0: MotifPendant(cr, 0); break;  // heart
        case 1: MotifPendant(cr, 1); break;  // star
        case 2: MotifPendant(cr, 4); break;  // cherries
        case 3: MotifPendant(cr, 7); break;  // butterfly
        case 4: Crystal(cr); break;
        case 5: MotifPendant(cr, 12); break;   // moon
        case 6: MotifPendant(cr, 10); break;   // strawberry
        case 7: MotifPendant(cr, 13); break;   // donut
        case 8: MotifPendant(cr, 16); break;   // rocket
        case 9: MotifPendant(cr, 17); break;   // planet
        case 10: MotifPendant(cr, 20); break;  // fish
        case 11: MotifPendant(cr, 21); break;  // shell
        case 12: MotifPendant(cr, 24); break;  // cupcake
        // Also catches every index above 12.
        default: MotifPendant(cr, 25); break;  // lollipop
    }
}

}  // namespace

void QueueCharms(SpriteList& out, ArtJobs& jobs) {
    // Sized before queueing, because the jobs fill these elements later; resizing in between could
    // move them.
    out.resize(kCharmCount);
    // Pivots count up from the bottom while drawing counts down from the top: (480 - 30) / 480 =
    // 0.9375.
    const Vector2 ringPivot{0.5f, (kH - kRingY) / kH};
    for (int i = 0; i < kCharmCount; ++i)
        Queue(jobs, out[size_t(i)], kW, kH, {"charm-" + std::to_string(i), 40, ringPivot},
              [i](cairo_t* cr) { Charm(cr, i); });
}

}  // namespace content::art
