/*
 * Draws small single-colour symbols as cairo paths, so one description serves at whatever size is
 * asked for. DrawGlyph moves and scales the context so that the unit box lands on the wanted spot,
 * sets the colour, and then picks the shape: simple ones are written out in its switch, longer
 * ones are helpers above it. The helpers rely on that transform and colour, and on starting with
 * an empty path. Each shape ends in a fill or stroke that empties the path again, which is why
 * shapes such as Slash can be laid over another.
 */
#include "content/art/kit/Glyphs.h"

#include <cairo.h>

#include <cmath>

#include "content/art/kit/CairoKit.h"

namespace content::art {

using engine::kPi;

namespace {

// All glyphs are drawn in a unit box centred on the origin.
void Stroke(cairo_t* cr, double width) {
    // The width is a share of the glyph's box, since cairo scales the pen with the transform in
    // force when it strokes: 0.16 in a glyph of size 50 is 8 pixels. Round caps reach half a width
    // past each end point.
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void Arrow(cairo_t* cr, bool right) {
    // Multiplying each x by d mirrors the arrow, so both directions share one set of points.
    double d = right ? 1 : -1;
    cairo_move_to(cr, -0.3 * d, 0);
    cairo_line_to(cr, 0.28 * d, 0);
    Stroke(cr, 0.16);
    cairo_move_to(cr, 0.02 * d, -0.27);
    cairo_line_to(cr, 0.3 * d, 0);
    cairo_line_to(cr, 0.02 * d, 0.27);
    Stroke(cr, 0.16);
}

void Speaker(cairo_t* cr) {
    cairo_move_to(cr, -0.38, -0.12);
    cairo_line_to(cr, -0.2, -0.12);
    cairo_line_to(cr, 0.02, -0.32);
    cairo_line_to(cr, 0.02, 0.32);
    cairo_line_to(cr, -0.2, 0.12);
    cairo_line_to(cr, -0.38, 0.12);
    cairo_close_path(cr);
    // Stroking the outline before filling it grows the shape by half the line width, 0.03, and
    // rounds its corners. Video, Rotate and Play use the same trick.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 0.06);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

// Meant to follow a finished glyph, whose last fill or stroke has left no path behind for the
// diagonal to join up with.
void Slash(cairo_t* cr) {
    cairo_move_to(cr, -0.36, -0.36);
    cairo_line_to(cr, 0.36, 0.36);
    Stroke(cr, 0.1);
}

// Each stem stands 0.11 to the right of its head's centre, at -0.09 and 0.31. The right head is
// 0.08 higher than the left, and both beams climb by the same 0.08, so the stems come out nearly
// equal in length.
void Note(cairo_t* cr) {
    for (auto [x, y] : {std::pair{-0.2, 0.22}, {0.2, 0.14}}) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -0.4);
        cairo_scale(cr, 1, 0.75);
        cairo_arc(cr, 0, 0, 0.13, 0, 2 * kPi);
        // Undoing the tilt and squash leaves the ellipse as it is, because points are transformed
        // when they are added to the path.
        cairo_restore(cr);
        cairo_fill(cr);
    }
    cairo_move_to(cr, -0.09, 0.2);
    cairo_line_to(cr, -0.09, -0.3);
    cairo_line_to(cr, 0.31, -0.38);
    cairo_line_to(cr, 0.31, 0.12);
    Stroke(cr, 0.08);
    cairo_move_to(cr, -0.09, -0.2);
    cairo_line_to(cr, 0.31, -0.28);
    Stroke(cr, 0.1);
}

void Phone(cairo_t* cr, bool waves) {
    RoundedRectPath(cr, {-0.15f, -0.32f, 0.3f, 0.64f}, 0.07f);
    Stroke(cr, 0.08);
    cairo_arc(cr, 0, 0.22, 0.035, 0, 2 * kPi);
    cairo_fill(cr);
    if (!waves) return;
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, side * 0.27, -0.16);
        cairo_line_to(cr, side * 0.34, -0.08);
        cairo_line_to(cr, side * 0.27, 0.0);
        cairo_line_to(cr, side * 0.34, 0.08);
        cairo_line_to(cr, side * 0.27, 0.16);
        Stroke(cr, 0.06);
    }
}

// Sixteen arcs of 22.5 degrees alternate between the tooth radius 0.42 and the gap radius 0.32.
// The sides of the teeth are not written out: cairo_arc draws a line from the current point to the
// start of its arc.
void Gear(cairo_t* cr) {
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        double a0 = (i - 0.5) * kPi / teeth, a1 = (i + 0.5) * kPi / teeth;
        double r = i % 2 == 0 ? 0.42 : 0.32;
        if (i == 0) cairo_move_to(cr, r * std::cos(a0), r * std::sin(a0));
        cairo_arc(cr, 0, 0, r, a0, a1);
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // The hub is traced the opposite way round to the teeth, so under cairo's default winding rule
    // it cancels out and leaves a hole. The new sub-path before it prevents a line from the rim to
    // the hub.
    cairo_arc_negative(cr, 0, 0, 0.14, 2 * kPi, 0);
    cairo_fill(cr);
}

void Lock(cairo_t* cr) {
    // With y pointing down, the angles from pi to 2 pi pass over the top. The legs run to 0.02,
    // and the body, whose top is at -0.02, covers their ends.
    cairo_arc(cr, 0, -0.1, 0.19, kPi, 2 * kPi);
    cairo_line_to(cr, 0.19, 0.02);
    cairo_move_to(cr, -0.19, 0.02);
    cairo_line_to(cr, -0.19, -0.1);
    Stroke(cr, 0.1);
    RoundedRectPath(cr, {-0.32f, -0.02f, 0.64f, 0.44f}, 0.08f);
    cairo_fill(cr);
}

void Gift(cairo_t* cr) {
    // The lid ends at 0.06 and the box starts at 0.08; that slit is what separates them, both
    // being the same colour.
    RoundedRectPath(cr, {-0.36f, -0.12f, 0.72f, 0.18f}, 0.04f);
    RoundedRectPath(cr, {-0.3f, 0.08f, 0.6f, 0.32f}, 0.04f);
    cairo_fill(cr);
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, side * 0.11, -0.2);
        cairo_rotate(cr, side * 0.5);
        cairo_scale(cr, 1, 0.6);
        cairo_arc(cr, 0, 0, 0.12, 0, 2 * kPi);
        // Restored before the stroke on purpose: under the 0.6 squash the pen would be flattened
        // too, and the loops would have uneven lines.
        cairo_restore(cr);
        Stroke(cr, 0.07);
    }
}

void Grid(cairo_t* cr) {
    // Column is i % 2 and row is i / 2, so i = 2 is the lower left tile. Tiles span -0.36 to -0.04
    // and 0.04 to 0.36, which leaves a gap of 0.08.
    for (int i = 0; i < 4; ++i)
        RoundedRectPath(cr, {i % 2 ? 0.04f : -0.36f, i / 2 ? 0.04f : -0.36f, 0.32f, 0.32f}, 0.08f);
    cairo_fill(cr);
}

// The left half repeats the right half's control points in reverse order with x negated; change
// both together to keep the shield symmetrical.
void Shield(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.4);
    cairo_curve_to(cr, 0.14, -0.3, 0.26, -0.28, 0.34, -0.28);
    cairo_curve_to(cr, 0.34, 0.08, 0.24, 0.3, 0, 0.42);
    cairo_curve_to(cr, -0.24, 0.3, -0.34, 0.08, -0.34, -0.28);
    cairo_curve_to(cr, -0.26, -0.28, -0.14, -0.3, 0, -0.4);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Thumb(cairo_t* cr) {
    RoundedRectPath(cr, {-0.4f, -0.05f, 0.16f, 0.42f}, 0.04f);
    cairo_fill(cr);
    // The hand starts at -0.18 while the cuff ends at -0.24, so a gap keeps the two parts apart;
    // both end at 0.37 below.
    cairo_move_to(cr, -0.18, -0.04);
    cairo_line_to(cr, -0.04, -0.22);
    cairo_curve_to(cr, 0.0, -0.3, 0.0, -0.42, 0.06, -0.42);
    cairo_curve_to(cr, 0.16, -0.42, 0.18, -0.3, 0.12, -0.1);
    cairo_line_to(cr, 0.3, -0.1);
    cairo_curve_to(cr, 0.42, -0.1, 0.44, 0.02, 0.38, 0.08);
    cairo_curve_to(cr, 0.42, 0.14, 0.4, 0.22, 0.34, 0.24);
    cairo_curve_to(cr, 0.36, 0.3, 0.32, 0.37, 0.26, 0.37);
    cairo_line_to(cr, -0.18, 0.37);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Video(cairo_t* cr) {
    RoundedRectPath(cr, {-0.4f, -0.2f, 0.52f, 0.4f}, 0.08f);
    cairo_fill(cr);
    cairo_move_to(cr, 0.16, -0.04);
    cairo_line_to(cr, 0.4, -0.18);
    cairo_line_to(cr, 0.4, 0.18);
    cairo_line_to(cr, 0.16, 0.04);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 0.06);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

void Calendar(cairo_t* cr) {
    RoundedRectPath(cr, {-0.36f, -0.28f, 0.72f, 0.64f}, 0.08f);
    Stroke(cr, 0.08);
    RoundedRectPath(cr, {-0.36f, -0.28f, 0.72f, 0.18f}, 0.06f);
    cairo_fill(cr);
    for (double x : {-0.18, 0.18}) {
        cairo_move_to(cr, x, -0.38);
        cairo_line_to(cr, x, -0.24);
        Stroke(cr, 0.08);
    }
    for (int i = 0; i < 6; ++i) {
        // Two rows of three dots: i = 4 gives column 1 and row 1, so x = 0 and y = 0.2.
        cairo_arc(cr, -0.18 + (i % 3) * 0.18, 0.04 + (i / 3) * 0.16, 0.045, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

void Wifi(cairo_t* cr) {
    for (double r : {0.14, 0.28, 0.42}) {
        cairo_new_sub_path(cr);
        // Each arc covers the quarter circle facing up, from -135 to -45 degrees, and all share
        // the dot below as their centre.
        cairo_arc(cr, 0, 0.26, r, -0.75 * kPi, -0.25 * kPi);
        Stroke(cr, 0.09);
    }
    cairo_arc(cr, 0, 0.26, 0.055, 0, 2 * kPi);
    cairo_fill(cr);
}

void Gallery(cairo_t* cr) {
    RoundedRectPath(cr, {-0.38f, -0.3f, 0.76f, 0.6f}, 0.08f);
    Stroke(cr, 0.08);
    cairo_arc(cr, 0.16, -0.1, 0.07, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_move_to(cr, -0.28, 0.2);
    cairo_line_to(cr, -0.08, -0.04);
    cairo_line_to(cr, 0.06, 0.1);
    cairo_line_to(cr, 0.14, 0.03);
    cairo_line_to(cr, 0.28, 0.2);
    cairo_close_path(cr);
    cairo_fill(cr);
}

}  // namespace

// The size must not be zero, since cairo refuses a scale it cannot invert and the context stays in
// error. The save and restore hand the caller's transform, source and line settings back
// unchanged.
void DrawGlyph(cairo_t* cr, Glyph g, engine::Vector2 c, float size, engine::Color colour) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, size, size);
    // The current path is not part of what cairo_save keeps, so a path left over from the caller
    // would otherwise be painted with the glyph; it is dropped for good.
    cairo_new_path(cr);
    SetColor(cr, colour);
    switch (g) {
        case Glyph::ArrowRight: Arrow(cr, true); break;
        case Glyph::ArrowLeft: Arrow(cr, false); break;
        case Glyph::Tick:
            cairo_move_to(cr, -0.3, 0.02);
            cairo_line_to(cr, -0.08, 0.24);
            cairo_line_to(cr, 0.32, -0.22);
            Stroke(cr, 0.16);
            break;
        case Glyph::Cross:
            // Both bars go into one path and one stroke, so their crossing is painted once.
            cairo_move_to(cr, -0.24, -0.24);
            cairo_line_to(cr, 0.24, 0.24);
            cairo_move_to(cr, 0.24, -0.24);
            cairo_line_to(cr, -0.24, 0.24);
            Stroke(cr, 0.16);
            break;
        case Glyph::Rotate:
            // The arc sweeps 279 degrees and leaves its gap at the top; the triangle sits over its
            // start, near (0.22, -0.16).
            cairo_arc(cr, 0, 0, 0.27, -0.2 * kPi, 1.35 * kPi);
            Stroke(cr, 0.11);
            cairo_move_to(cr, 0.36, -0.36);
            cairo_line_to(cr, 0.34, -0.06);
            cairo_line_to(cr, 0.06, -0.16);
            cairo_close_path(cr);
            cairo_set_line_width(cr, 0.06);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
            cairo_fill(cr);
            break;
        case Glyph::Home:
            cairo_move_to(cr, -0.38, 0.0);
            cairo_line_to(cr, 0, -0.34);
            cairo_line_to(cr, 0.38, 0.0);
            Stroke(cr, 0.1);
            // The walls and gable reach just under the roof line's stroke, so no gap shows between
            // them. The door is a notch in the outline, not a separate shape.
            cairo_move_to(cr, -0.26, -0.06);
            cairo_line_to(cr, -0.26, 0.36);
            cairo_line_to(cr, -0.07, 0.36);
            cairo_line_to(cr, -0.07, 0.14);
            cairo_line_to(cr, 0.07, 0.14);
            cairo_line_to(cr, 0.07, 0.36);
            cairo_line_to(cr, 0.26, 0.36);
            cairo_line_to(cr, 0.26, -0.06);
            cairo_line_to(cr, 0, -0.28);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case Glyph::Gear: Gear(cr); break;
        case Glyph::SoundOn:
        case Glyph::SoundOff:
            Speaker(cr);
            if (g == Glyph::SoundOff) {
                cairo_move_to(cr, 0.14, -0.14);
                cairo_line_to(cr, 0.38, 0.14);
                cairo_move_to(cr, 0.38, -0.14);
                cairo_line_to(cr, 0.14, 0.14);
                Stroke(cr, 0.08);
            } else {
                for (double r : {0.2, 0.34}) {
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, 0.0, 0, r, -0.28 * kPi, 0.28 * kPi);
                    Stroke(cr, 0.07);
                }
            }
            break;
        case Glyph::MusicOn: Note(cr); break;
        case Glyph::MusicOff:
            Note(cr);
            Slash(cr);
            break;
        case Glyph::VibrationOn: Phone(cr, true); break;
        case Glyph::VibrationOff:
            Phone(cr, false);
            Slash(cr);
            break;
        case Glyph::Lock: Lock(cr); break;
        case Glyph::Gift: Gift(cr); break;
        case Glyph::Star:
            // Moved down by 0.03 because an upright five-pointed star reaches less far below its
            // centre than above: it now spans about -0.39 to 0.37.
            StarPath(cr, {0, 0.03f}, 0.42f, 0.2f, 5);
            cairo_fill(cr);
            break;
        case Glyph::Grid: Grid(cr); break;
        case Glyph::Shield: Shield(cr); break;
        case Glyph::Play:
            // The corners average to about x = 0, which balances the triangle by its weight and
            // not by its bounds, -0.18 to 0.32.
            cairo_move_to(cr, -0.18, -0.3);
            cairo_line_to(cr, 0.32, 0);
            cairo_line_to(cr, -0.18, 0.3);
            cairo_close_path(cr);
            cairo_set_line_width(cr, 0.12);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
            cairo_fill(cr);
            break;
        case Glyph::Heart:
            HeartPath(cr, {0, 0.02f}, 0.8f);
            cairo_fill(cr);
            break;
        case Glyph::ThumbsUp: Thumb(cr); break;
        case Glyph::Video: Video(cr); break;
        case Glyph::Pause:
            RoundedRectPath(cr, {-0.24f, -0.3f, 0.16f, 0.6f}, 0.05f);
            RoundedRectPath(cr, {0.08f, -0.3f, 0.16f, 0.6f}, 0.05f);
            cairo_fill(cr);
            break;
        case Glyph::Calendar: Calendar(cr); break;
        case Glyph::Wifi: Wifi(cr); break;
        case Glyph::NoWifi:
            Wifi(cr);
            Slash(cr);
            break;
        case Glyph::Gallery: Gallery(cr); break;
    }
    cairo_restore(cr);
}

}  // namespace content::art
