/*
 * Turns shapes, gradients, text and per-pixel colour functions into cairo calls on a context that
 * the caller owns. The path builders append closed subpaths and leave painting to the caller,
 * while the effects, DrawText and RasterFill paint at once. Effects take a shape as a callback, so
 * they can replay it as a clip or a mask under a transform they choose. Text goes through one
 * route: SelectFont sets the font, TextWidth measures, FitText scales the look, and DrawText fills
 * and strokes the outlines from TextPath.
 */
#include "content/art/kit/CairoKit.h"

#include "content/art/kit/AlphaMask.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/ui/TextRasterizer.h"

namespace content::art {

using engine::Color;
using engine::Rect;
using engine::Vector2;

namespace {

void AddStops(cairo_pattern_t* p, Stops stops) {
    for (const auto& [at, c] : stops) cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, c.a);
}

// cairo_set_source takes its own reference, so dropping the creating one here leaves the context
// as the pattern's holder. Stops have to be added before this call, since p must not be used
// afterwards.
void UseAndRelease(cairo_t* cr, cairo_pattern_t* p) {
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// Device-space bounds of a user-space box under the current transform.
void DeviceBounds(cairo_t* cr, double x0, double y0, double x1, double y1, double out[4]) {
    // All four corners are needed because under a rotation any of them can become the extreme one;
    // two opposite corners would give too small a box.
    double xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
    out[0] = out[1] = 1e30;
    out[2] = out[3] = -1e30;
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(cr, &xs[i], &ys[i]);
        out[0] = std::min(out[0], xs[i]);
        out[1] = std::min(out[1], ys[i]);
        out[2] = std::max(out[2], xs[i]);
        out[3] = std::max(out[3], ys[i]);
    }
}

}  // namespace

void SetColor(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void SetLinear(cairo_t* cr, Vector2 from, Vector2 to, Stops stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    AddStops(p, stops);
    UseAndRelease(cr, p);
}

void SetRadial(cairo_t* cr, Vector2 centre, float innerRadius, float outerRadius, Stops stops) {
    SetRadial(cr, centre, innerRadius, centre, outerRadius, stops);
}

void SetRadial(cairo_t* cr, Vector2 innerCentre, float innerRadius, Vector2 outerCentre, float outerRadius,
               Stops stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(innerCentre.x, innerCentre.y, innerRadius, outerCentre.x,
                                                     outerCentre.y, outerRadius);
    AddStops(p, stops);
    UseAndRelease(cr, p);
}

void RoundedRectPath(cairo_t* cr, Rect r, float radius, float kappa) {
    // The radius stops at half the shorter side so that opposite corners cannot overlap: a 100 by
    // 40 box asked for 30 gets 20, which makes its short ends round.
    float rad = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2);
    double x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    // With radius 10 and kappa 0.5523 this is about 4.48. At kappa 1 it is 0, which puts both
    // control points on the corner itself and fills the corner out.
    double k = rad * (1 - kappa);  // how far the control points sit from the corner
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x0 + rad, y0);
    cairo_line_to(cr, x1 - rad, y0);
    cairo_curve_to(cr, x1 - k, y0, x1, y0 + k, x1, y0 + rad);
    cairo_line_to(cr, x1, y1 - rad);
    cairo_curve_to(cr, x1, y1 - k, x1 - k, y1, x1 - rad, y1);
    cairo_line_to(cr, x0 + rad, y1);
    cairo_curve_to(cr, x0 + k, y1, x0, y1 - k, x0, y1 - rad);
    cairo_line_to(cr, x0, y0 + rad);
    cairo_curve_to(cr, x0, y0 + k, x0 + k, y0, x0 + rad, y0);
    cairo_close_path(cr);
}

void CirclePath(cairo_t* cr, Vector2 c, float radius) {
    // Without a new subpath cairo_arc would draw a line from the current point to the start of the
    // circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, std::max(0.0f, radius), 0, 2 * engine::kPi);
    cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, Rect b) {
    // A zero scale cannot be inverted and would put the context into an error state, so a flat or
    // negative box adds nothing to the path.
    if (b.width <= 0 || b.height <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, b.x + b.width / 2, b.y + b.height / 2);
    cairo_scale(cr, b.width / 2, b.height / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * engine::kPi);
    cairo_close_path(cr);
    // The path keeps its points when the transform is restored, so a later stroke has an even
    // width instead of one stretched with the ellipse.
    cairo_restore(cr);
}

void PolygonPath(cairo_t* cr, const std::vector<Vector2>& pts) {
    if (pts.empty()) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    cairo_close_path(cr);
}

void StarPath(cairo_t* cr, Vector2 c, float outer, float inner, int points, float rotation) {
    std::vector<Vector2> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate in equal steps, 36 degrees for five points. The -90 turns the
        // first tip upwards because y grows downwards. With points at 0 the loop never runs, and
        // PolygonPath ignores the empty list.
        float a = (rotation - 90 + 180.0f * i / points) * engine::kDeg2Rad;
        float r = i % 2 == 0 ? outer : inner;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    PolygonPath(cr, pts);
}

void HeartPath(cairo_t* cr, Vector2 c, float size) {
    // Every coordinate below is a share of half the width: the sides reach x - s and x + s, the
    // bottom tip lies at y + 0.95 s and the notch between the lobes at y - 0.6 s. The left and
    // right halves mirror each other, so change their numbers in pairs.
    double s = size / 2;
    double x = c.x, y = c.y - s * 0.15;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y + s * 0.95);
    cairo_curve_to(cr, x - s * 0.35, y + s * 0.62, x - s * 1.0, y + s * 0.25, x - s * 1.0, y - s * 0.3);
    cairo_curve_to(cr, x - s * 1.0, y - s * 0.78, x - s * 0.55, y - s * 0.98, x - s * 0.3, y - s * 0.98);
    cairo_curve_to(cr, x - s * 0.12, y - s * 0.98, x, y - s * 0.82, x, y - s * 0.6);
    cairo_curve_to(cr, x, y - s * 0.82, x + s * 0.12, y - s * 0.98, x + s * 0.3, y - s * 0.98);
    cairo_curve_to(cr, x + s * 0.55, y - s * 0.98, x + s * 1.0, y - s * 0.78, x + s * 1.0, y - s * 0.3);
    cairo_curve_to(cr, x + s * 1.0, y + s * 0.25, x + s * 0.35, y + s * 0.62, x, y + s * 0.95);
    cairo_close_path(cr);
}

void TwinklePath(cairo_t* cr, Vector2 c, float r, float waist) {
    // Both control points of a side share one spot w away from the centre on each axis, which
    // pulls the side inwards. With r 10 and waist 0.18 they sit at 1.8, and the middle of the side
    // passes 2.6 from the centre on each axis. A smaller waist gives thinner rays.
    double w = r * waist;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, c.x, c.y - r);
    cairo_curve_to(cr, c.x + w, c.y - w, c.x + w, c.y - w, c.x + r, c.y);
    cairo_curve_to(cr, c.x + w, c.y + w, c.x + w, c.y + w, c.x, c.y + r);
    cairo_curve_to(cr, c.x - w, c.y + w, c.x - w, c.y + w, c.x - r, c.y);
    cairo_curve_to(cr, c.x - w, c.y - w, c.x - w, c.y - w, c.x, c.y - r);
    cairo_close_path(cr);
}

void BlobPath(cairo_t* cr, const std::vector<Vector2>& p) {
    size_t n = p.size();
    // Fewer than three points enclose no area, so they fall back to straight lines, and an empty
    // list adds nothing.
    if (n < 3) return PolygonPath(cr, p);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i < n; ++i) {
        // Neighbours wrap round the ends so the curve closes without a kink. Adding n before
        // subtracting 1 keeps the unsigned index from going below zero at i = 0.
        Vector2 p0 = p[(i + n - 1) % n], p1 = p[i], p2 = p[(i + 1) % n], p3 = p[(i + 2) % n];
        // The tangent at a point is half the distance between its neighbours, and a Bezier control
        // point lies a third of the tangent away, hence the sixth. Neighbours 60 apart put the
        // control point 10 from its point.
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    cairo_close_path(cr);
}

void SoftShadow(cairo_t* cr, const PathFn& path, float blur, Vector2 offset, Color color) {
    cairo_save(cr);
    cairo_translate(cr, offset.x, offset.y);
    // The offset is already in the transform here, so Paint below needs none. The margin of one
    // and a half blurs gives the blur room to spread before it meets the mask's edge.
    AlphaMask mask = AlphaMask::Of(cr, path, blur * 1.5f);
    cairo_restore(cr);
    // Blur works in device pixels. Measuring after the restore gives the same length, as a
    // translation does not change distances.
    mask.Blur(DeviceLength(cr, blur));
    mask.Paint(cr, color);
}

void SoapBubble(cairo_t* cr, Vector2 c, float r) {
    cairo_new_path(cr);
    CirclePath(cr, c, r);
    // Inside 0.55 r the gradient holds its first stop, so the middle stays at 0.05 alpha, and the
    // tints gather between there and the edge.
    SetRadial(
        cr, c, r * 0.55f, r,
        {{0, {1, 1, 1, 0.05f}}, {0.75f, {0.8f, 0.9f, 1, 0.35f}}, {0.9f, {1, 0.8f, 1, 0.6f}}, {1, {1, 1, 1, 0.9f}}});
    cairo_fill(cr);
    cairo_new_path(cr);
    EllipsePath(cr, {c.x - r * 0.55f, c.y - r * 0.58f, r * 0.45f, r * 0.3f});
    SetColor(cr, {1, 1, 1, 0.9f});
    cairo_fill(cr);
}

void TopGloss(cairo_t* cr, const PathFn& path, Rect b, float alpha, float share) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    // The clip narrows whatever clip the caller had and uses up the path, leaving it empty for the
    // rectangle below. The restore at the end brings the caller's clip back.
    cairo_clip(cr);
    // For a height of 100 with the default alpha and share, white starts at 0.45, falls to about
    // 0.07 at 42.5 and reaches 0 at 50, where the rectangle ends, so no edge shows.
    SetLinear(cr, {b.x, b.y}, {b.x, b.y + b.height * share},
              {{0, {1, 1, 1, alpha}}, {0.85f, {1, 1, 1, alpha * 0.15f}}, {1, {1, 1, 1, 0}}});
    cairo_rectangle(cr, b.x, b.y, b.width, b.height * share);
    cairo_fill(cr);
    cairo_restore(cr);
}

namespace {
void SelectFont(cairo_t* cr, const TextLook& look) {
    cairo_set_font_face(cr, engine::TextFontFace(look.bold));
    // The floor of 1 keeps a zero or negative size from giving the font a transform that cannot be
    // inverted.
    cairo_set_font_size(cr, std::max(1.0f, look.size));
}

// Adds the glyph outlines of text to the path, letter by letter when tracked.
void TextPath(cairo_t* cr, const std::string& text, double x, double y, const TextLook& look) {
    if (look.tracking == 0) {
        cairo_move_to(cr, x, y);
        cairo_text_path(cr, text.c_str());
        return;
    }
    for (size_t i = 0; i < text.size();) {
        // The lead byte tells how many bytes a UTF-8 letter takes, so a letter is never cut apart:
        // 0xC3 starts two bytes and 0xE2 three. substr stops at the end of the text if the last
        // letter is cut short.
        size_t len = 1;
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0xF0) len = 4;
        else if (c >= 0xE0)
            len = 3;
        else if (c >= 0xC0)
            len = 2;
        std::string letter = text.substr(i, len);
        cairo_text_extents_t te;
        cairo_text_extents(cr, letter.c_str(), &te);
        cairo_move_to(cr, x, y);
        cairo_text_path(cr, letter.c_str());
        // The pen moves by the letter's advance, not its ink width, so a space moves it too.
        // TextWidth adds up the same spacing for centring.
        x += te.x_advance + look.tracking;
        i += len;
    }
}
}  // namespace

float TextWidth(cairo_t* cr, const std::string& text, const TextLook& look) {
    cairo_save(cr);
    SelectFont(cr, look);
    cairo_text_extents_t te;
    cairo_text_extents(cr, text.c_str(), &te);
    cairo_restore(cr);
    size_t letters = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, which counts letters
    // instead of bytes. Tracking lies between letters, so three letters with tracking 2 add 4.
    for (unsigned char c : text) letters += (c & 0xC0) != 0x80;
    return float(te.x_advance) + look.tracking * float(letters > 0 ? letters - 1 : 0);
}

TextLook FitText(cairo_t* cr, const std::string& text, TextLook look, float width) {
    // Half of the outline sticks out on each side, so one full outline width is added.
    float w = TextWidth(cr, text, look) + look.outlineWidth;
    if (w > width && w > 0) {
        // Scaling every length by one factor keeps the look's proportions: text 240 wide in a
        // space of 180 gets 0.75, so size 48 becomes 36.
        float f = width / w;
        look.size *= f;
        look.outlineWidth *= f;
        look.shadowDrop *= f;
        look.tracking *= f;
    }
    return look;
}

void DrawText(cairo_t* cr, const std::string& text, Vector2 pos, const TextLook& look) {
    cairo_save(cr);
    SelectFont(cr, look);
    double x = pos.x - TextWidth(cr, text, look) / 2, y = pos.y;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    // Painting runs from back to front: shadow, outline, fill. Each pass builds the path again
    // because a stroke or fill empties it.
    if (look.shadow.a > 0) {
        TextPath(cr, text, x, y + look.shadowDrop, look);
        SetColor(cr, look.shadow);
        if (look.outlineWidth > 0) {
            cairo_set_line_width(cr, look.outlineWidth);
            // The stroke keeps the path for the fill, so the shadow is as wide as the outlined
            // letters.
            cairo_stroke_preserve(cr);
        }
        cairo_fill(cr);
    }
    if (look.outline.a > 0 && look.outlineWidth > 0) {
        TextPath(cr, text, x, y, look);
        SetColor(cr, look.outline);
        cairo_set_line_width(cr, look.outlineWidth);
        cairo_stroke(cr);
    }
    // The fill comes last and covers the inner half of the outline stroke, which leaves the
    // letters at their full weight.
    TextPath(cr, text, x, y, look);
    if (look.fillBottom.a > 0) {
        // The gradient starts three quarters of the size above the baseline, 36 for size 48, and
        // ends on it. Parts that hang below the baseline keep fillBottom.
        SetLinear(cr, {0, float(y - look.size * 0.75)}, {0, float(y)}, {{0, look.fill}, {1, look.fillBottom}});
    } else {
        SetColor(cr, look.fill);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

void RasterFill(cairo_t* cr, const PixelFn& colour, int step, Upscale upscale) {
    step = std::max(1, step);
    cairo_surface_t* target = cairo_get_target(cr);
    // The target must be an image surface; for another kind cairo reports a width and height of 0,
    // and the empty check below returns without painting.
    int tw = cairo_image_surface_get_width(target), th = cairo_image_surface_get_height(target);
    double ux0, uy0, ux1, uy1;
    cairo_clip_extents(cr, &ux0, &uy0, &ux1, &uy1);
    double dev[4];
    DeviceBounds(cr, ux0, uy0, ux1, uy1, dev);
    int x0 = std::max(0, int(std::floor(dev[0]))), y0 = std::max(0, int(std::floor(dev[1])));
    int x1 = std::min(tw, int(std::ceil(dev[2]))), y1 = std::min(th, int(std::ceil(dev[3])));
    if (x1 <= x0 || y1 <= y0) return;
    // The count rounds up and adds one cell, so smooth scaling has a neighbour to blend with at
    // the far edge: 10 pixels at step 4 give 4 cells.
    int w = (x1 - x0 + step - 1) / step + 1, h = (y1 - y0 + step - 1) / step + 1;
    cairo_surface_t* tmp = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    unsigned char* data = cairo_image_surface_get_data(tmp);
    int stride = cairo_image_surface_get_stride(tmp);
    cairo_matrix_t inverse;
    cairo_get_matrix(cr, &inverse);
    cairo_matrix_invert(&inverse);
    for (int j = 0; j < h; ++j) {
        auto* row = reinterpret_cast<uint32_t*>(data + size_t(j) * stride);
        for (int i = 0; i < w; ++i) {
            // A block takes its colour from its own middle, a smooth cell from the centre of its
            // first pixel. At step 4 the first samples lie at 2 and 6, or at 0.5 and 4.5.
            double centre = upscale == Upscale::Blocky ? step * 0.5 : 0.5;
            double dx = x0 + i * step + centre, dy = y0 + j * step + centre;
            cairo_matrix_transform_point(&inverse, &dx, &dy);
            Color c = colour(float(dx), float(dy));
            float a = std::clamp(c.a, 0.0f, 1.0f);
            // ARGB32 holds premultiplied colour, so channels are clamped and multiplied by alpha
            // before rounding: full red at alpha 0.5 is stored as 128 with alpha 128.
            auto ch = [a](float v) { return uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * a * 255)); };
            row[i] = (uint32_t(std::lround(a * 255)) << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
        }
    }
    // Cairo has to be told about pixels written behind its back before it uses the surface.
    cairo_surface_mark_dirty(tmp);
    cairo_save(cr);
    // The picture is laid out in device pixels, so the user transform must not apply again. The
    // clip stays where it is in device space and still trims the paint.
    cairo_identity_matrix(cr);
    cairo_translate(cr, x0, y0);
    cairo_scale(cr, step, step);
    // Smooth samples sit at pixel centres: shift by half a cell when scaling up.
    bool smooth = step > 1 && upscale == Upscale::Smooth;
    // Cairo puts a cell's colour at the cell's middle, while the sample came from its first pixel.
    // At step 4 the shift is -0.375 cells or -1.5 pixels, which moves the first colour from 2 back
    // to 0.5.
    double shift = smooth ? -0.5 + 0.5 / step : 0;
    cairo_set_source_surface(cr, tmp, shift, shift);
    cairo_pattern_set_filter(cairo_get_source(cr), smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    // Padding repeats the border cells, so the edges do not fade into transparency when they are
    // blended.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(tmp);
}

}  // namespace content::art
