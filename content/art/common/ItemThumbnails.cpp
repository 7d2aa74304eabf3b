// The item scrollers' pictures: a thumbnail per colour, glitter, blend, art,
// pattern and texture; the button frames they sit in; the main item bar's
// category buttons.
#include <cairo.h>

#include <cmath>

#include "content/art/cases/LayerDesigns.h"
#include "content/art/common/CommonArtJobs.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/UiKit.h"

namespace content::art {

using engine::Color;
using engine::Rect;
using engine::Vector2;

namespace {

// Builds the button pictures for picking items: swatches cut from the real layer designs, the
// slots behind them and the category buttons. QueueItemThumbnails sizes each list, then queues one
// job per picture. Swatch jobs go through Thumbnail, which zooms into the middle of a full-size
// design, while category jobs go through CategoryButton, which lays an icon function over a
// coloured pill. The icon functions take a centre point, so they know nothing of the button's
// position.
constexpr int kThumb = 160;
// An 8 pixel margin on each side: 8 + 144 + 8 = 160, the size of kThumb. Changing one means
// changing the other.
constexpr Rect kFace{8, 8, 144, 144};
constexpr float kFaceRadius = 32;
// Designs are drawn at full texture size, so a swatch shows the same marks as the case, only
// scaled.
constexpr Vector2 kDesignFrame{kCaseTextureWidth, kCaseTextureHeight};

// Adds to the current path without starting a new one, so callers clear the path first. It is a
// plain function so that TopGloss can be given the same outline.
void FacePath(cairo_t* cr) { RoundedRectPath(cr, kFace, kFaceRadius); }

// Shows the middle `span` design pixels of a design across the face.
void Thumbnail(cairo_t* cr, LayerKind kind, int index, float span, Color base = {0, 0, 0, 0}) {
    cairo_save(cr);
    cairo_new_path(cr);
    FacePath(cr);
    cairo_clip(cr);
    // A base with zero alpha means no ground. When there is one, the clip keeps this paint inside
    // the rounded face.
    if (base.a > 0) {
        SetColor(cr, base);
        cairo_paint(cr);
    }
    // These transforms apply to the design in reverse order: shift the middle square to the
    // origin, scale it, then move it onto the face. With span 200 the scale is 144 / 200 = 0.72,
    // so the design's centre lands at 100 * 0.72 + 8 = 80, the middle of the thumbnail. A smaller
    // span zooms in further.
    cairo_translate(cr, kFace.x, kFace.y);
    cairo_scale(cr, kFace.width / span, kFace.height / span);
    cairo_translate(cr, -(kDesignFrame.x - span) / 2, -(kDesignFrame.y - span) / 2);
    DrawDesign(cr, kind, index, kDesignFrame);
    // Drops the clip and the scale, so the rim below is measured in thumbnail pixels whatever the
    // span.
    cairo_restore(cr);
    // An inner rim and a gloss make every swatch read as a button face.
    cairo_new_path(cr);
    // Inset by half the 4 pixel line, so the stroke's outer edge lies exactly on the face's edge.
    RoundedRectPath(cr, {kFace.x + 2, kFace.y + 2, kFace.width - 4, kFace.height - 4}, kFaceRadius - 2);
    SetColor(cr, {1, 1, 1, 0.55f});
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    TopGloss(cr, FacePath, kFace, 0.35f, 0.45f);
}

void RemoveThumbnail(cairo_t* cr) {
    cairo_new_path(cr);
    FacePath(cr);
    SetLinear(cr, {0, kFace.y}, {0, kFace.y + kFace.height}, {{0, Hex(0xFFFFFF)}, {1, Hex(0xECE6F4)}});
    cairo_fill(cr);
    Vector2 c{80, 80};
    cairo_new_path(cr);
    CirclePath(cr, c, 44);
    SetColor(cr, ui::kRed);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The slash ends 30 * 1.41 = 42.4 pixels from the centre, inside the ring's band of 38 to 50,
    // so its square ends vanish into the ring. It is still red from the ring's stroke.
    cairo_move_to(cr, c.x - 30, c.y + 30);
    cairo_line_to(cr, c.x + 30, c.y - 30);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
}

void Slot(cairo_t* cr, bool selected) {
    Rect r{12, 10, 156, 156};
    SoftShadow(cr, [&](cairo_t* g) { RoundedRectPath(g, r, 38); }, 8, {0, 5}, {0.3f, 0.1f, 0.3f, 0.35f});
    // The halo is a larger rectangle painted before the white face, so only its 6 pixel border
    // stays visible. Its radius grows by the same 6, from 38 to 44, to keep the corners
    // concentric.
    if (selected) {
        cairo_new_path(cr);
        RoundedRectPath(cr, {r.x - 6, r.y - 6, r.width + 12, r.height + 12}, 44);
        SetLinear(cr, {0, r.y}, {0, r.y + r.height}, {{0, Hex(0xFFD1E6)}, {1, ui::kPinkDeep}});
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    RoundedRectPath(cr, r, 38);
    SetLinear(cr, {0, r.y}, {0, r.y + r.height}, {{0, Hex(0xFFFFFF)}, {1, Hex(0xF3ECFA)}});
    cairo_fill_preserve(cr);
    SetColor(cr, selected ? ui::kPinkDeep : Hex(0xD9CBEA));
    cairo_set_line_width(cr, selected ? 6 : 4);
    cairo_stroke(cr);
}

// ---- category icons, drawn on a coloured square button

void Drop(cairo_t* cr, Vector2 c, float h) {
    // Leaves the outline as the current path for the caller to paint. The tip is h / 2 above c and
    // the belly bottoms out about 0.46 h below it, so for h = 80 the drop reaches from 40 above to
    // 37 below.
    cairo_new_path(cr);
    cairo_move_to(cr, c.x, c.y - h / 2);
    cairo_curve_to(cr, c.x + h * 0.35f, c.y - h * 0.05f, c.x + h * 0.38f, c.y + h * 0.12f, c.x + h * 0.32f,
                   c.y + h * 0.28f);
    cairo_curve_to(cr, c.x + h * 0.22f, c.y + h * 0.52f, c.x - h * 0.22f, c.y + h * 0.52f, c.x - h * 0.32f,
                   c.y + h * 0.28f);
    cairo_curve_to(cr, c.x - h * 0.38f, c.y + h * 0.12f, c.x - h * 0.35f, c.y - h * 0.05f, c.x, c.y - h / 2);
    cairo_close_path(cr);
}

// Strokes whatever path is current and uses it up, so callers must fill with cairo_fill_preserve
// beforehand.
void IconOutline(cairo_t* cr) {
    SetColor(cr, {1, 1, 1, 1});
    cairo_set_line_width(cr, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void SolidIcon(cairo_t* cr, Vector2 c) {
    Drop(cr, {c.x, c.y}, 80);
    SetLinear(cr, {0, c.y - 40}, {0, c.y + 40}, {{0, Hex(0xFF7A8A)}, {1, Hex(0xD9244A)}});
    cairo_fill_preserve(cr);
    IconOutline(cr);
    cairo_new_path(cr);
    EllipsePath(cr, {c.x - 16, c.y - 4, 10, 18});
    SetColor(cr, {1, 1, 1, 0.7f});
    cairo_fill(cr);
}

void GlitterIcon(cairo_t* cr, Vector2 c) {
    // The first entry spells out a tuple of floats; the other two are converted to that type. Each
    // holds an offset from the centre and a radius.
    for (auto [dx, dy, r] : {std::tuple{-8.0f, 6.0f, 34.0f}, {24, -24, 18}, {26, 26, 13}}) {
        cairo_new_path(cr);
        TwinklePath(cr, {c.x + dx, c.y + dy}, r, 0.16f);
        SetLinear(cr, {0, c.y + dy - r}, {0, c.y + dy + r}, {{0, Hex(0xFFFBD0)}, {1, Hex(0xFFC02E)}});
        cairo_fill_preserve(cr);
        SetColor(cr, {1, 1, 1, 1});
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
    }
}

void MixIcon(cairo_t* cr, Vector2 c) {
    Drop(cr, c, 80);
    SetLinear(cr, {c.x - 30, c.y - 40}, {c.x + 30, c.y + 40},
              {{0, Hex(0xFF8FB8)}, {0.35f, Hex(0xFFD36B)}, {0.65f, Hex(0x6EE0B5)}, {1, Hex(0x6E9BFF)}});
    cairo_fill_preserve(cr);
    IconOutline(cr);
}

void PatternIcon(cairo_t* cr, Vector2 c) {
    cairo_new_path(cr);
    RoundedRectPath(cr, {c.x - 36, c.y - 36, 72, 72}, 14);
    SetColor(cr, {1, 1, 1, 1});
    cairo_fill(cr);
    const Color colours[] = {Hex(0xFF6FA8), Hex(0xFFC02E), Hex(0x4FB3F6), Hex(0x9B7BFF)};
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        // The low bit of i picks the column and i / 2 the row, so i = 2 is the left star of the
        // lower row.
        StarPath(cr, {c.x + (i % 2 ? 16.0f : -16.0f), c.y + (i / 2 ? 16.0f : -16.0f)}, 14, 6.5f, 5);
        SetColor(cr, colours[i]);
        cairo_fill(cr);
    }
}

void ArtIcon(cairo_t* cr, Vector2 c) {
    Rect frame{c.x - 40, c.y - 32, 80, 64};
    cairo_new_path(cr);
    RoundedRectPath(cr, frame, 10);
    SetColor(cr, {1, 1, 1, 1});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    RoundedRectPath(cr, {frame.x + 7, frame.y + 7, frame.width - 14, frame.height - 14}, 5);
    cairo_clip(cr);
    SetLinear(cr, {0, frame.y}, {0, frame.y + frame.height}, {{0, Hex(0x8FD8FF)}, {1, Hex(0xFFE1F0)}});
    cairo_paint(cr);
    cairo_new_path(cr);
    CirclePath(cr, {c.x + 18, c.y - 12}, 8);
    SetColor(cr, Hex(0xFFC02E));
    cairo_fill(cr);
    // The hills' lower corners sit on the outer frame, beyond the inset clip, so the clip trims
    // them flush with the picture's edge.
    PolygonPath(cr, {{frame.x, frame.y + frame.height},
                     {c.x - 14, c.y - 8},
                     {c.x + 6, c.y + 14},
                     {c.x + 18, c.y + 4},
                     {frame.x + frame.width, frame.y + frame.height}});
    SetColor(cr, Hex(0x54C08A));
    cairo_fill(cr);
    cairo_restore(cr);
}

void TextureIcon(cairo_t* cr, Vector2 c) {
    std::vector<Vector2> edge;
    // Nine points 9.5 apart span 76 pixels, with the odd ones pulled 6 inwards for a zigzag. The
    // bottom edge is walked from right to left so the polygon closes without crossing itself.
    for (int i = 0; i <= 8; ++i) edge.push_back({c.x - 38 + i * 9.5f, c.y - 34 + (i % 2 ? 6.0f : 0)});
    for (int i = 8; i >= 0; --i) edge.push_back({c.x - 38 + i * 9.5f, c.y + 34 - (i % 2 ? 6.0f : 0)});
    cairo_new_path(cr);
    PolygonPath(cr, edge);
    SetLinear(cr, {c.x - 38, c.y - 34}, {c.x + 38, c.y + 34}, {{0, Hex(0x5C86C8)}, {1, Hex(0x2A4D86)}});
    cairo_fill_preserve(cr);
    IconOutline(cr);
    double dash[] = {6, 5};
    // The dash setting belongs to the cairo state, so it is bracketed by save and restore to keep
    // it off later strokes.
    cairo_save(cr);
    cairo_set_dash(cr, dash, 2, 0);
    cairo_new_path(cr);
    RoundedRectPath(cr, {c.x - 28, c.y - 20, 56, 40}, 6);
    SetColor(cr, Hex(0xFFC15E));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void StickerTabIcon(cairo_t* cr, Vector2 c) {
    cairo_new_path(cr);
    StarPath(cr, {c.x, c.y + 4}, 44, 21, 5);
    SetLinear(cr, {0, c.y - 40}, {0, c.y + 44}, {{0, Hex(0xFFF2A0)}, {1, Hex(0xFFB21F)}});
    cairo_fill_preserve(cr);
    IconOutline(cr);
    DrawGlyph(cr, Glyph::Heart, {c.x, c.y + 8}, 26, Hex(0xFF5A8A));
}

void CharmTabIcon(cairo_t* cr, Vector2 c) {
    cairo_new_path(cr);
    CirclePath(cr, {c.x, c.y - 30}, 11);
    SetColor(cr, Hex(0xFFE28A));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // Starts where the ring's centre line ends, -30 + 11 = -19, and reuses the ring's colour and
    // line width.
    cairo_move_to(cr, c.x, c.y - 19);
    cairo_line_to(cr, c.x, c.y - 8);
    cairo_stroke(cr);
    GlossyHeart(cr, {c.x, c.y + 16}, 56, Hex(0xFF4F86));
}

void CategoryButton(cairo_t* cr, Color base, void (*icon)(cairo_t*, Vector2)) {
    PillButton(cr, {4, 4, 162, 162}, 40, base);
    // The pill's centre is (85, 85); icons sit 7 pixels higher.
    icon(cr, {85, 78});
}

}  // namespace

void QueueItemThumbnails(ItemArt& out, ArtJobs& jobs) {
    // Called at once, so capturing by reference is fine here. The job inside copies its values
    // instead, since it runs after these locals are gone.
    auto thumbs = [&](SpriteList& list, LayerKind kind, float span, Color base) {
        list.resize(size_t(LayerCount(kind)));
        for (int i = 0; i < LayerCount(kind); ++i)
            Queue(jobs, list[size_t(i)], kThumb, kThumb,
                  {std::string("thumb-") + LayerKindName(kind) + "-" + std::to_string(i)},
                  [kind, i, span, base](cairo_t* cr) { Thumbnail(cr, kind, i, span, base); });
    };
    thumbs(out.solid, LayerKind::Solid, 200, {});
    thumbs(out.glitter, LayerKind::Glitter, 160, {});
    thumbs(out.mixColor, LayerKind::MixColor, 330, {});
    thumbs(out.art, LayerKind::Art, 300, {});
    thumbs(out.pattern, LayerKind::PatternDropped, 200, Hex(0xFFF6EC));
    // Slot 0 is the remove button, which shifts the textures by one: texture 0 goes in slot 1 but
    // is still named "thumb-texture-0".
    out.texture.resize(kTextureCount + 1);
    Queue(jobs, out.texture[0], kThumb, kThumb, {"thumb-texture-remove"}, RemoveThumbnail);
    for (int i = 0; i < kTextureCount; ++i)
        Queue(jobs, out.texture[size_t(i) + 1], kThumb, kThumb, {"thumb-texture-" + std::to_string(i)},
              [i](cairo_t* cr) { Thumbnail(cr, LayerKind::Texture, i, 220); });

    Queue(jobs, out.slot, 180, 180, {"item-slot"}, [](cairo_t* cr) { Slot(cr, false); });
    Queue(jobs, out.slotSelected, 180, 180, {"item-slot-selected"}, [](cairo_t* cr) { Slot(cr, true); });

    struct Category {
        Color colour;
        void (*icon)(cairo_t*, Vector2);
    };
    // The order here fixes each button's index and name; pattern comes before art, so they are 3
    // and 4.
    const Category categories[] = {{ui::kPink, SolidIcon},   {ui::kOrange, GlitterIcon}, {ui::kLilac, MixIcon},
                                   {ui::kMint, PatternIcon}, {ui::kSky, ArtIcon},        {Hex(0xFF9466), TextureIcon}};
    out.categories.resize(6);
    for (int i = 0; i < 6; ++i) {
        // Copied so the job does not refer to the local table, which is gone by the time it runs.
        Category c = categories[i];
        Queue(jobs, out.categories[size_t(i)], 170, 170, {"category-" + std::to_string(i)},
              [c](cairo_t* cr) { CategoryButton(cr, c.colour, c.icon); });
    }
    Queue(jobs, out.stickerTab, 170, 170, {"category-stickers"},
          [](cairo_t* cr) { CategoryButton(cr, ui::kLilac, StickerTabIcon); });
    Queue(jobs, out.charmTab, 170, 170, {"category-charms"},
          [](cairo_t* cr) { CategoryButton(cr, ui::kSky, CharmTabIcon); });
}

}  // namespace content::art
