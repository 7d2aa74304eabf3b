/*
 * Paints interface pieces in layers from back to front: typically a soft shadow, a darker lip or
 * border, a gradient body, then translucent white gloss. Y grows downwards, so a larger y puts a
 * lip or shadow lower. Cairo keeps its path, source colour and line settings between calls, so
 * shapes begin with a new path to avoid joining on to leftovers. GlyphButton is built from
 * RoundButton and ShadowedGlyph; the other pieces stand alone.
 */
#include "content/art/kit/UiKit.h"

#include <cairo.h>

#include <cmath>

#include "content/art/kit/Palette.h"

namespace content::art {

using engine::Color;
using engine::Rect;
using engine::Vector2;

// Lip and body are equal circles of radius r - lip / 2, moved half a lip down and up, so together
// they span exactly 2r. With r = 100 the lip is 10, both radii are 95 and the centres sit 5 either
// side of c. The shadow circle reaches 1.02r below c even before softening, so the picture needs
// some room around the button.
void RoundButton(cairo_t* cr, Vector2 c, float r, Color base) {
    float lip = r * 0.1f;
    Vector2 body{c.x, c.y - lip / 2};
    SoftShadow(cr,
               [=](cairo_t* g) {
                   CirclePath(g, {c.x, c.y + lip * 0.6f}, r * 0.96f);
               },
               r * 0.12f, {0, 0}, {0.25f, 0.1f, 0.25f, 0.4f});
    cairo_new_path(cr);
    CirclePath(cr, {c.x, c.y + lip / 2}, r - lip / 2);
    SetColor(cr, Darker(base, 0.3f));
    cairo_fill(cr);
    cairo_new_path(cr);
    CirclePath(cr, body, r - lip / 2);
    SetLinear(cr, {0, body.y - r}, {0, body.y + r},
              {{0, Lighter(base, 0.35f)}, {0.55f, base}, {1, Darker(base, 0.1f)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    // The rim light stays inside the body: for r = 100 the stroke covers radii 88.5 to 93.5, and
    // the body ends at 95.
    CirclePath(cr, body, r - lip / 2 - r * 0.04f);
    SetColor(cr, {1, 1, 1, 0.35f});
    cairo_set_line_width(cr, r * 0.05f);
    cairo_stroke(cr);
    cairo_new_path(cr);
    EllipsePath(cr, {body.x - r * 0.55f, body.y - r * 0.78f, r * 1.1f, r * 0.6f});
    // The fade ends at 0.15r above the body's centre, just past the ellipse's lower edge at 0.18r,
    // so the gloss has no visible lower border.
    SetLinear(cr, {0, body.y - r * 0.8f}, {0, body.y - r * 0.15f}, {{0, {1, 1, 1, 0.55f}}, {1, {1, 1, 1, 0.02f}}});
    cairo_fill(cr);
}

void ShadowedGlyph(cairo_t* cr, Glyph g, Vector2 c, float size, Color colour) {
    // The dark copy goes first, 5% of the size lower, so that the coloured one covers all but its
    // lower edge.
    DrawGlyph(cr, g, {c.x, c.y + size * 0.05f}, size, {0.2f, 0.1f, 0.25f, 0.3f});
    DrawGlyph(cr, g, c, size, colour);
}

void GlyphButton(cairo_t* cr, Vector2 c, float r, Color base, Glyph g) {
    RoundButton(cr, c, r, base);
    // Raised by 0.05r, which is half of RoundButton's lip, so the glyph is centred on the body and
    // not on the whole button.
    ShadowedGlyph(cr, g, {c.x, c.y - r * 0.05f}, r * 1.15f, {1, 1, 1, 1});
}

void PillButton(cairo_t* cr, Rect rect, float radius, Color base) {
    // The lip is a tenth of the height, capped at 12 so that tall buttons don't get a thick one.
    // For a 400 x 120 rect it is 12: the body is 376 x 84 starting 6 below the top, the lip shape
    // ends at 102, and the last 18 are left for the shadow. The width must exceed two lips.
    float lip = std::min(rect.height * 0.1f, 12.0f);
    float shadow = lip;
    Rect body{rect.x + shadow, rect.y + shadow * 0.5f, rect.width - 2 * shadow, rect.height - 2 * shadow - lip};
    Rect under{body.x, body.y + lip, body.width, body.height};
    SoftShadow(cr, [&](cairo_t* g) { RoundedRectPath(g, under, radius); }, shadow * 0.9f, {0, shadow * 0.3f},
               {0.25f, 0.1f, 0.25f, 0.4f});
    cairo_new_path(cr);
    RoundedRectPath(cr, under, radius);
    SetColor(cr, Darker(base, 0.3f));
    cairo_fill(cr);
    cairo_new_path(cr);
    RoundedRectPath(cr, body, radius);
    SetLinear(cr, {0, body.y}, {0, body.y + body.height},
              {{0, Lighter(base, 0.3f)}, {0.6f, base}, {1, Darker(base, 0.08f)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    // The gloss has a tighter corner than the body because it is inset; the floor of 1 keeps the
    // radius positive when the lip is thicker than the corner.
    RoundedRectPath(cr, {body.x + lip * 0.8f, body.y + lip * 0.5f, body.width - lip * 1.6f, body.height * 0.42f},
                    std::max(1.0f, radius - lip));
    SetLinear(cr, {0, body.y}, {0, body.y + body.height * 0.5f}, {{0, {1, 1, 1, 0.5f}}, {1, {1, 1, 1, 0.06f}}});
    cairo_fill(cr);
}

void ButtonLabel(cairo_t* cr, Rect rect, const std::string& text, Color outline, float size) {
    TextLook look{.size = size,
                  .fill = {1, 1, 1, 1},
                  .outline = Darker(outline, 0.35f),
                  .outlineWidth = size * 0.16f,
                  .shadow = WithAlpha(Darker(outline, 0.5f), 0.5f),
                  .shadowDrop = size * 0.07f};
    // The fitted look replaces the requested one, so the position below must be worked out
    // afterwards, from look.size and not from size.
    look = FitText(cr, text, look, rect.width * 0.84f);
    // The last term lifts the label by 4% of the height, towards the raised face. For a rect 120
    // high and a fitted size of 50, y is 60 + 18 - 4.8 = 73.2 below the top.
    DrawText(cr, text, {rect.x + rect.width / 2, rect.y + rect.height / 2 + look.size * 0.36f - rect.height * 0.04f},
             look);
}

void PanelFace(cairo_t* cr, Rect r, float radius, Color border) {
    // Blur and drop are fixed amounts, not scaled with the panel, and fall outside r, so the
    // caller must leave space around it, most of all below.
    SoftShadow(cr, [&](cairo_t* g) { RoundedRectPath(g, r, radius); }, 18, {0, 10}, {0.25f, 0.1f, 0.25f, 0.45f});
    cairo_new_path(cr);
    RoundedRectPath(cr, r, radius);
    SetLinear(cr, {0, r.y}, {0, r.y + r.height}, {{0, Lighter(border, 0.15f)}, {1, Darker(border, 0.15f)}});
    cairo_fill(cr);
    // The border is at least 8 thick. A radius of 40 gives 11.2 and an inner corner of 33.28, so
    // the inner curve follows the outer one.
    float inset = std::max(8.0f, radius * 0.28f);
    Rect face{r.x + inset, r.y + inset, r.width - 2 * inset, r.height - 2 * inset};
    cairo_new_path(cr);
    RoundedRectPath(cr, face, radius - inset * 0.6f);
    SetLinear(cr, {0, face.y}, {0, face.y + face.height}, {{0, ui::kPanel}, {1, ui::kCream}});
    cairo_fill(cr);
    cairo_new_path(cr);
    RoundedRectPath(cr, {r.x + inset * 0.35f, r.y + inset * 0.3f, r.width - inset * 0.7f, inset * 1.2f}, inset * 0.6f);
    SetColor(cr, {1, 1, 1, 0.3f});
    cairo_fill(cr);
}

void Coin(cairo_t* cr, Vector2 c, float r) {
    // The dark edge is the same circle lowered by 0.1r, so the coin reaches 1.1r below c but only
    // r above it.
    cairo_new_path(cr);
    CirclePath(cr, {c.x, c.y + r * 0.1f}, r);
    SetColor(cr, Hex(0xC9861A));
    cairo_fill(cr);
    cairo_new_path(cr);
    CirclePath(cr, c, r);
    SetLinear(cr, {c.x - r, c.y - r}, {c.x + r, c.y + r},
              {{0, Hex(0xFFF1A0)}, {0.5f, Hex(0xFFC93C)}, {1, Hex(0xF0A020)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    CirclePath(cr, c, r * 0.74f);
    SetColor(cr, Hex(0xE39A1E));
    cairo_set_line_width(cr, r * 0.08f);
    cairo_stroke(cr);
    cairo_new_path(cr);
    StarPath(cr, {c.x, c.y + r * 0.03f}, r * 0.46f, r * 0.22f, 5);
    SetLinear(cr, {0, c.y - r * 0.5f}, {0, c.y + r * 0.5f}, {{0, Hex(0xFFFBE0)}, {1, Hex(0xFFD35C)}});
    // Preserving the path lets the stroke below outline the same star without building it again.
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xD98C14));
    cairo_set_line_width(cr, r * 0.05f);
    cairo_stroke(cr);
    cairo_new_path(cr);
    EllipsePath(cr, {c.x - r * 0.62f, c.y - r * 0.7f, r * 0.5f, r * 0.3f});
    SetColor(cr, {1, 1, 1, 0.6f});
    cairo_fill(cr);
}

void GlossyHeart(cairo_t* cr, Vector2 c, float size, Color colour) {
    SoftShadow(cr,
               [=](cairo_t* g) {
                   HeartPath(g, {c.x, c.y + size * 0.04f}, size);
               },
               size * 0.06f, {0, 0}, {0.4f, 0.05f, 0.15f, 0.4f});
    cairo_new_path(cr);
    HeartPath(cr, c, size);
    SetLinear(cr, {0, c.y - size / 2}, {0, c.y + size / 2}, {{0, Lighter(colour, 0.3f)}, {1, Darker(colour, 0.15f)}});
    cairo_fill_preserve(cr);
    SetColor(cr, Darker(colour, 0.3f));
    // Round joins stop the outline from spiking at sharp corners. The setting stays on cr after
    // this returns.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, size * 0.03f);
    cairo_stroke(cr);
    cairo_new_path(cr);
    EllipsePath(cr, {c.x - size * 0.36f, c.y - size * 0.36f, size * 0.24f, size * 0.15f});
    SetColor(cr, {1, 1, 1, 0.75f});
    cairo_fill(cr);
    cairo_new_path(cr);
    CirclePath(cr, {c.x - size * 0.16f, c.y - size * 0.36f}, size * 0.035f);
    // The small dot has no colour of its own: it reuses the translucent white set for the ellipse
    // above.
    cairo_fill(cr);
}

// The tails and folds reach outside r: at a height of 100, each tail sticks out 60 beyond its side
// and hangs 25 below. They are drawn before the band, which then covers their inner ends.
void Ribbon(cairo_t* cr, Rect r, Color colour) {
    float tail = r.height * 0.6f, fold = r.height * 0.25f;
    Color dark = Darker(colour, 0.3f);
    for (float side : {-1.0f, 1.0f}) {
        // Multiplying by side mirrors one set of points: plus side goes outwards and minus side
        // goes inwards, under the band.
        float x = side < 0 ? r.x : r.x + r.width;
        cairo_new_path(cr);
        cairo_move_to(cr, x - side * tail * 0.2f, r.y + fold);
        cairo_line_to(cr, x + side * tail, r.y + fold);
        // This point lies at only 0.6 of the tail's length, halfway down, and cuts the V-shaped
        // notch.
        cairo_line_to(cr, x + side * tail * 0.6f, r.y + fold + r.height * 0.5f);
        cairo_line_to(cr, x + side * tail, r.y + fold + r.height);
        cairo_line_to(cr, x - side * tail * 0.2f, r.y + fold + r.height);
        cairo_close_path(cr);
        SetColor(cr, Darker(colour, 0.15f));
        cairo_fill(cr);
        cairo_new_path(cr);
        // The small dark triangle joins the band's bottom corner to the lower tail, so the ribbon
        // seems to fold behind itself.
        cairo_move_to(cr, x, r.y + r.height);
        cairo_line_to(cr, x - side * tail * 0.2f, r.y + fold + r.height);
        cairo_line_to(cr, x - side * tail * 0.2f, r.y + r.height);
        cairo_close_path(cr);
        SetColor(cr, dark);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, r.x, r.y);
    // Both edges arch by the same amount, so the band keeps its thickness. Control points 12% up
    // lift the middle by three quarters of that, or 9 for a height of 100.
    cairo_curve_to(cr, r.x + r.width * 0.3f, r.y - r.height * 0.12f, r.x + r.width * 0.7f, r.y - r.height * 0.12f,
                   r.x + r.width, r.y);
    cairo_line_to(cr, r.x + r.width, r.y + r.height);
    cairo_curve_to(cr, r.x + r.width * 0.7f, r.y + r.height * 0.88f, r.x + r.width * 0.3f, r.y + r.height * 0.88f, r.x,
                   r.y + r.height);
    cairo_close_path(cr);
    SetLinear(cr, {0, r.y}, {0, r.y + r.height}, {{0, Lighter(colour, 0.2f)}, {1, Darker(colour, 0.05f)}});
    cairo_fill(cr);
}

}  // namespace content::art
