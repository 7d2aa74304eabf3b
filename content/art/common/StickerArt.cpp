// The stickers: cute die-cut pictures with a white border and a soft shadow.
// Each is 240 x 240 pixels, 2.4 world units at 100 pixels per unit.
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "content/art/common/CommonArtJobs.h"
#include "content/art/common/StickerMotifs.h"
#include "content/art/kit/AlphaMask.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/UiKit.h"

namespace content::art {

using engine::Color;
using engine::Rect;
using engine::Vector2;

namespace {

// Draws the sticker motifs and turns them into die-cut stickers. QueueStickers queues one job per
// index; the job runs DieCut, which has DrawStickerMotif paint the bare motif on a surface of its
// own, derives border and shadow from that picture's alpha, and stacks the three on the target.
// DrawStickerMotif is also the entry for callers that want a motif without its border. It picks
// the function from a table, so the position in the table is the sticker's identity. The motif
// functions share a 240 pixel box and small helpers that fill or stroke the current path and leave
// it empty.
constexpr int kSize = 240;
// The middle of the kSize box. Many motifs spell out 120 and other pixel positions themselves, so
// changing kSize does not rescale them.
constexpr Vector2 kC{120, 120};

// Expects a finished path on cr and uses it up, so a caller that needs the shape again must
// rebuild it. The stroke is centred on the path: a width of 5 adds 2.5 pixels outside the shape
// and covers 2.5 inside.
void FillOutlined(cairo_t* cr, Color fill, Color ink, float width = 5) {
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
    SetColor(cr, ink);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Works like FillOutlined but with a vertical gradient. top and bottom are y positions in the
// current coordinates, not measured from the shape, so under a translation they must be given
// relative to the moved origin, as ButterflySticker does.
void GradientOutlined(cairo_t* cr, float top, float bottom, Color light, Color deep, Color ink, float width = 5) {
    SetLinear(cr, {0, top}, {0, bottom}, {{0, light}, {1, deep}});
    cairo_fill_preserve(cr);
    SetColor(cr, ink);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Two shiny eyes, a smile and rosy cheeks.
void Face(cairo_t* cr, Vector2 c, float s) {
    // The sizes are fractions of s, so the face scales as one. The rectangles start at their top
    // left corner, hence the subtracted half widths: with s = 100 and c.x = 0 the left eye is
    // centred on x = -32 and runs from -41 to -23.
    for (float side : {-1.0f, 1.0f}) {
        cairo_new_path(cr);
        EllipsePath(cr, {c.x + side * s * 0.32f - s * 0.09f, c.y - s * 0.18f, s * 0.18f, s * 0.24f});
        SetColor(cr, Hex(0x2B1F33));
        cairo_fill(cr);
        cairo_new_path(cr);
        // The shift of 0.02 is not multiplied by side, so both glints move to the left, as if lit
        // from one direction, instead of mirroring each other.
        CirclePath(cr, {c.x + side * s * 0.32f - s * 0.02f, c.y - s * 0.1f}, s * 0.045f);
        SetColor(cr, {1, 1, 1, 1});
        cairo_fill(cr);
        cairo_new_path(cr);
        EllipsePath(cr, {c.x + side * s * 0.55f - s * 0.1f, c.y + s * 0.1f, s * 0.2f, s * 0.1f});
        SetColor(cr, {1, 0.4f, 0.5f, 0.5f});
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    // With y pointing down, the angles from 0.15 to 0.85 pi pass through the lowest point of the
    // circle, which makes the curve a smile.
    cairo_arc(cr, c.x, c.y + s * 0.08f, s * 0.13f, 0.15 * engine::kPi, 0.85 * engine::kPi);
    SetColor(cr, Hex(0x2B1F33));
    cairo_set_line_width(cr, s * 0.06f);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// One sprinkle of sugar on icing.
void Sprinkle(cairo_t* cr, Vector2 at, float turn, float length, Color colour) {
    cairo_new_path(cr);
    // The transform is needed just while the path is built. Cairo keeps path points as already
    // transformed and does not include the path in save and restore, so the turned shape survives
    // the restore and is filled afterwards.
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, turn);
    // Centred on the origin so that it turns about its own middle. A length of 12 gives a bar 4.32
    // high with a corner radius of 2.16, which rounds the ends fully.
    RoundedRectPath(cr, {-length / 2, -length * 0.18f, length, length * 0.36f}, length * 0.18f);
    cairo_restore(cr);
    SetColor(cr, colour);
    cairo_fill(cr);
}

void Shine(cairo_t* cr, Rect r) {
    cairo_new_path(cr);
    EllipsePath(cr, r);
    SetColor(cr, {1, 1, 1, 0.65f});
    cairo_fill(cr);
}

void HeartSticker(cairo_t* cr) { GlossyHeart(cr, {120, 124}, 180, Hex(0xFF3D6E)); }

void StarSticker(cairo_t* cr) {
    cairo_new_path(cr);
    StarPath(cr, {120, 128}, 96, 50, 5);
    GradientOutlined(cr, 30, 220, Hex(0xFFF3A0), Hex(0xFFB81F), Hex(0xD9830C), 6);
    Face(cr, {120, 134}, 70);
}

void Cloud(cairo_t* cr, Vector2 c, float s) {
    cairo_new_path(cr);
    CirclePath(cr, {c.x - s * 0.35f, c.y + s * 0.05f}, s * 0.28f);
    CirclePath(cr, {c.x, c.y - s * 0.12f}, s * 0.36f);
    CirclePath(cr, {c.x + s * 0.36f, c.y + s * 0.06f}, s * 0.26f);
    RoundedRectPath(cr, {c.x - s * 0.6f, c.y, s * 1.2f, s * 0.32f}, s * 0.16f);
    SetColor(cr, Hex(0xB9C7E8));
    cairo_set_line_width(cr, 10);
    // Stroke first, then fill: the white fill hides the inner half of the line and the seams where
    // the circles and the bar overlap, leaving a rim 5 pixels wide around the joined outline. The
    // other order would show the seams.
    cairo_stroke_preserve(cr);
    SetColor(cr, {1, 1, 1, 1});
    cairo_fill(cr);
}

void RainbowSticker(cairo_t* cr) {
    const Color bands[] = {Hex(0xFF5A6E), Hex(0xFFA53D), Hex(0xFFE04F), Hex(0x5ED39A), Hex(0x5AB4FF), Hex(0xA88BFF)};
    // Flat caps end the bands exactly on y = 160. The clouds come last and cover the feet of the
    // outer bands.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        // The angles from pi to 2 pi are the upper half, as y points down. The radii shrink by 13
        // from 96 to 31 while the line is 14 wide, so neighbouring bands overlap by a pixel and no
        // gap shows between them.
        cairo_arc(cr, 120, 160, 96 - i * 13, engine::kPi, 2 * engine::kPi);
        SetColor(cr, bands[i]);
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
    }
    Cloud(cr, {44, 168}, 70);
    Cloud(cr, {196, 168}, 70);
}

void SmileySticker(cairo_t* cr) {
    cairo_new_path(cr);
    CirclePath(cr, kC, 92);
    // The inner circle lies up and left of the centre, which moves the light spot there. The outer
    // radius 96 exceeds the disc's 92, so the gradient spans the whole disc.
    SetRadial(cr, {96, 90}, 10, kC, 96, {{0, Hex(0xFFF3A0)}, {1, Hex(0xFFC21F)}});
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xE0960C));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    Face(cr, {120, 124}, 120);
    Shine(cr, {62, 50, 44, 24});
}

void CherrySticker(cairo_t* cr) {
    cairo_new_path(cr);
    // Two separate curves in one path, both ending at (136, 40), where the leaf is attached. They
    // are stroked before the cherries so that the fruit covers their lower ends.
    cairo_move_to(cr, 78, 150);
    cairo_curve_to(cr, 90, 100, 110, 70, 136, 40);
    cairo_move_to(cr, 164, 160);
    cairo_curve_to(cr, 160, 110, 150, 70, 136, 40);
    SetColor(cr, Hex(0x5B8A2E));
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 136, 42);
    cairo_curve_to(cr, 160, 20, 196, 26, 206, 44);
    cairo_curve_to(cr, 184, 62, 152, 60, 136, 42);
    FillOutlined(cr, Hex(0x7BCB4E), Hex(0x3F7A22), 4);
    for (Vector2 c : {Vector2{76, 168}, Vector2{164, 176}}) {
        cairo_new_path(cr);
        CirclePath(cr, c, 44);
        SetRadial(cr, {c.x - 14, c.y - 14}, 4, c, 46, {{0, Hex(0xFF7A8A)}, {1, Hex(0xC4133C)}});
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(0x8A0F2C));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        Shine(cr, {c.x - 26, c.y - 26, 18, 12});
    }
}

void IceCreamSticker(cairo_t* cr) {
    cairo_new_path(cr);
    PolygonPath(cr, {{70, 120}, {170, 120}, {120, 228}});
    GradientOutlined(cr, 120, 228, Hex(0xF5C27A), Hex(0xD08A3C), Hex(0x9A5A22));
    // GradientOutlined has used up the triangle, so it is built again as a clip for the waffle
    // lines. The save matters because a cairo clip can only shrink; without the restore after the
    // loop the scoop would be cut to the cone.
    cairo_save(cr);
    cairo_new_path(cr);
    PolygonPath(cr, {{70, 120}, {170, 120}, {120, 228}});
    cairo_clip(cr);
    // The range runs past both sides on purpose, as the lines lean 100 pixels over their height
    // and the clip trims them. The two families start 20 pixels apart and lean opposite ways,
    // which gives the lattice.
    for (int i = -6; i < 8; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 40 + i * 20, 110);
        cairo_line_to(cr, 140 + i * 20, 240);
        cairo_move_to(cr, 200 - i * 20, 110);
        cairo_line_to(cr, 100 - i * 20, 240);
        SetColor(cr, {0.6f, 0.35f, 0.12f, 0.5f});
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    // Drawn after the cone, so the wavy lower edge hangs over its rim at y = 120.
    cairo_move_to(cr, 62, 124);
    cairo_curve_to(cr, 40, 80, 80, 30, 120, 34);
    cairo_curve_to(cr, 160, 30, 200, 80, 178, 124);
    cairo_curve_to(cr, 166, 136, 158, 120, 150, 132);
    cairo_curve_to(cr, 142, 150, 130, 126, 120, 132);
    cairo_curve_to(cr, 108, 140, 98, 124, 88, 134);
    cairo_curve_to(cr, 78, 142, 70, 130, 62, 124);
    GradientOutlined(cr, 34, 140, Hex(0xFFC9DD), Hex(0xFF7FAE), Hex(0xD44A82));
    cairo_new_path(cr);
    CirclePath(cr, {120, 32}, 16);
    FillOutlined(cr, Hex(0xE8213F), Hex(0x8A0F2C), 4);
    const Color sprinkles[] = {Hex(0xFFFFFF), Hex(0x6EC8FF), Hex(0xFFE04F), Hex(0x7BDE9C)};
    // x moves on steadily while y cycles through three rows. For i = 5 that is (136, 102), a turn
    // of 3.5 radians and colour 1.
    for (int i = 0; i < 8; ++i) Sprinkle(cr, {76 + i * 12.0f, 70 + (i % 3) * 16.0f}, i * 0.7f, 12, sprinkles[i % 4]);
}

void CatSticker(cairo_t* cr) {
    const Color fur = Hex(0xFFB45E), ink = Hex(0x8A4A14);
    // The ears come before the head, whose ellipse then hides their lower parts. side mirrors them
    // about x = 120: the outer tips land on 36 and 204.
    for (float side : {-1.0f, 1.0f}) {
        cairo_new_path(cr);
        PolygonPath(cr, {{120 + side * 84, 38}, {120 + side * 92, 124}, {120 + side * 30, 84}});
        FillOutlined(cr, fur, ink);
        cairo_new_path(cr);
        PolygonPath(cr, {{120 + side * 78, 56}, {120 + side * 82, 110}, {120 + side * 44, 88}});
        SetColor(cr, Hex(0xFF9EB5));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    EllipsePath(cr, {26, 70, 188, 150});
    GradientOutlined(cr, 70, 220, Lighter(fur, 0.3f), fur, ink);
    // Stripes on the forehead.
    for (float dx : {-18.0f, 0.0f, 18.0f}) {
        cairo_new_path(cr);
        RoundedRectPath(cr, {116 + dx, 76, 8, 26}, 4);
        SetColor(cr, Darker(fur, 0.2f));
        cairo_fill(cr);
    }
    Face(cr, {120, 150}, 110);
    cairo_new_path(cr);
    // The nose goes on after Face, at the same centre height, and so sits between the eyes and the
    // smile.
    PolygonPath(cr, {{112, 150}, {128, 150}, {120, 160}});
    SetColor(cr, Hex(0xFF6F91));
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (float side : {-1.0f, 1.0f})
        for (float dy : {-6.0f, 8.0f}) {
            cairo_new_path(cr);
            // dy counts for 0.3 at the root and fully at the end, so a pair fans out: the roots
            // are 4.2 pixels apart and the ends 14. The ends at x = 20 and 220 reach past the
            // head, which spans 26 to 214.
            cairo_move_to(cr, 120 + side * 56, 162 + dy * 0.3f);
            cairo_line_to(cr, 120 + side * 100, 156 + dy);
            SetColor(cr, ink);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
}

void ButterflySticker(cairo_t* cr) {
    const Color ink = Hex(0x5A2C80);
    for (float side : {-1.0f, 1.0f}) {
        cairo_save(cr);
        cairo_translate(cr, 120, 120);
        // The wings are written once for the right side, with x measured from the body, and a
        // scale of -1 mirrors them. The save and restore in each pass keep the two transforms from
        // adding up.
        cairo_scale(cr, side, 1);
        cairo_new_path(cr);
        cairo_move_to(cr, 6, -10);
        cairo_curve_to(cr, 30, -100, 112, -104, 104, -40);
        cairo_curve_to(cr, 100, -10, 40, 0, 6, -4);
        GradientOutlined(cr, -100, 0, Hex(0xFFB3E0), Hex(0xB66BFF), ink);
        cairo_new_path(cr);
        cairo_move_to(cr, 6, 4);
        cairo_curve_to(cr, 60, 6, 96, 40, 78, 76);
        cairo_curve_to(cr, 60, 104, 14, 60, 6, 4);
        GradientOutlined(cr, 0, 100, Hex(0x9EE3FF), Hex(0x5A8BFF), ink);
        cairo_new_path(cr);
        CirclePath(cr, {62, -52}, 16);
        CirclePath(cr, {50, 42}, 12);
        SetColor(cr, {1, 1, 1, 0.8f});
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    // The body is 20 wide and is drawn after the wings, so it covers the gap left by their roots,
    // 6 pixels from the middle on either side.
    RoundedRectPath(cr, {110, 70, 20, 110}, 10);
    FillOutlined(cr, Hex(0x5A2C80), Hex(0x3A1860), 3);
    cairo_new_path(cr);
    cairo_move_to(cr, 114, 74);
    cairo_curve_to(cr, 108, 50, 96, 40, 86, 40);
    cairo_move_to(cr, 126, 74);
    cairo_curve_to(cr, 132, 50, 144, 40, 154, 40);
    SetColor(cr, ink);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void FlowerSticker(cairo_t* cr) {
    for (int i = 0; i < 6; ++i) {
        float a = i * engine::kPi / 3;
        cairo_new_path(cr);
        CirclePath(cr, {120 + std::cos(a) * 58, 120 + std::sin(a) * 58}, 44);
        // The gradient is fixed to the picture, not to the petal, so upper petals come out lighter
        // than lower ones. The petals reach inwards to 14 pixels from the centre, and the disc of
        // radius 50 drawn afterwards hides those ends.
        GradientOutlined(cr, 40, 200, Hex(0xFFC2DA), Hex(0xFF6FA8), Hex(0xD23F7E));
    }
    cairo_new_path(cr);
    CirclePath(cr, kC, 50);
    GradientOutlined(cr, 70, 170, Hex(0xFFF0A0), Hex(0xFFC21F), Hex(0xD9830C));
    Face(cr, {120, 124}, 64);
}

void CrownSticker(cairo_t* cr) {
    cairo_new_path(cr);
    PolygonPath(cr, {{28, 186}, {20, 70}, {74, 118}, {120, 44}, {166, 118}, {220, 70}, {212, 186}});
    GradientOutlined(cr, 44, 186, Hex(0xFFF09A), Hex(0xF0A81E), Hex(0xB9740C), 6);
    cairo_new_path(cr);
    RoundedRectPath(cr, {28, 168, 184, 36}, 10);
    GradientOutlined(cr, 168, 204, Hex(0xFFE27A), Hex(0xE2981A), Hex(0xB9740C), 5);
    const Color gems[] = {Hex(0xFF4F86), Hex(0x4FB3F6), Hex(0x54D3A0)};
    for (int i = 0; i < 3; ++i) {
        // 186 is the middle of the band, which runs from 168 to 204; the gems stand at x = 70, 120
        // and 170.
        Vector2 c{70 + i * 50.0f, 186};
        cairo_new_path(cr);
        PolygonPath(cr, {{c.x, c.y - 12}, {c.x + 11, c.y}, {c.x, c.y + 12}, {c.x - 11, c.y}});
        FillOutlined(cr, gems[i], Darker(gems[i], 0.4f), 3);
    }
    // The balls sit 4 pixels above the three points of the crown polygon, so they have to move
    // along with it.
    for (Vector2 c : {Vector2{20, 66}, Vector2{120, 40}, Vector2{220, 66}}) {
        cairo_new_path(cr);
        CirclePath(cr, c, 12);
        FillOutlined(cr, Hex(0xFFFFFF), Hex(0xB9740C), 4);
    }
}

void StrawberrySticker(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 120, 222);
    cairo_curve_to(cr, 60, 200, 26, 130, 40, 92);
    cairo_curve_to(cr, 60, 60, 180, 60, 200, 92);
    cairo_curve_to(cr, 214, 130, 180, 200, 120, 222);
    cairo_close_path(cr);
    SetRadial(cr, {96, 100}, 10, {120, 130}, 110, {{0, Hex(0xFF7A85)}, {1, Hex(0xD81E3C)}});
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0x8A0F2C));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    for (int row = 0; row < 5; ++row)
        for (int i = 0; i < 5 - row / 2; ++i) {
            float x = 70 + i * 25.0f + row * 6.0f, y = 104 + row * 22.0f;
            // Rows shift right by 6 while the limit falls by 8, which follows the narrowing fruit.
            // In row 1 the limit is 167, so the seed at 151 stays and the one at 176 is dropped.
            if (x > 175 - row * 8) continue;
            cairo_new_path(cr);
            EllipsePath(cr, {x - 3, y - 5, 6, 10});
            SetColor(cr, Hex(0xFFE9A0));
            cairo_fill(cr);
        }
    for (int i = 0; i < 5; ++i) {
        // Five leaves, 45 degrees apart, from left over the top to right. The sine is zero or
        // negative there, so the tips point sideways or up: (58, 74) for i = 0 and (120, 50) for i
        // = 2.
        float a = engine::kPi + i * engine::kPi / 4;
        cairo_new_path(cr);
        cairo_move_to(cr, 120, 70);
        cairo_curve_to(cr, 120 + std::cos(a) * 30, 66 + std::sin(a) * 10 - 10, 120 + std::cos(a) * 60,
                       70 + std::sin(a) * 20, 120 + std::cos(a) * 62, 74 + std::sin(a) * 24);
        cairo_curve_to(cr, 120 + std::cos(a) * 40, 82, 120 + std::cos(a) * 20, 80, 120, 74);
        FillOutlined(cr, Hex(0x6CC24A), Hex(0x3A7A22), 3.5f);
    }
    Shine(cr, {66, 96, 22, 14});
}

void BoltSticker(cairo_t* cr) {
    cairo_new_path(cr);
    PolygonPath(cr, {{146, 16}, {52, 136}, {112, 136}, {86, 226}, {190, 96}, {128, 96}});
    GradientOutlined(cr, 16, 226, Hex(0xFFF6A0), Hex(0xFFB01F), Hex(0xD9730C), 7);
    cairo_new_path(cr);
    PolygonPath(cr, {{136, 36}, {72, 124}, {86, 124}});
    SetColor(cr, {1, 1, 1, 0.6f});
    cairo_fill(cr);
}

void MoonSticker(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_arc(cr, 110, 124, 92, 0.35 * engine::kPi, 1.75 * engine::kPi);
    // The outer arc runs through the bottom, left and top; this one comes back along the left side
    // of a second circle and cuts the bite. Cairo joins the arcs with straight lines, so both
    // directions and the order matter.
    cairo_arc_negative(cr, 150, 100, 74, 1.62 * engine::kPi, 0.52 * engine::kPi);
    cairo_close_path(cr);
    GradientOutlined(cr, 30, 220, Hex(0xFFF6C0), Hex(0xFFD24F), Hex(0xD9960C), 6);
    // A sleeping face.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_arc(cr, 64, 120, 10, 0.1 * engine::kPi, 0.9 * engine::kPi);
    SetColor(cr, Hex(0x2B1F33));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The mouth reuses the eye's colour, width and cap: a stroke clears the path but keeps those
    // settings.
    cairo_arc(cr, 78, 160, 12, 0.2 * engine::kPi, 0.8 * engine::kPi);
    cairo_stroke(cr);
    cairo_new_path(cr);
    EllipsePath(cr, {40, 136, 22, 12});
    SetColor(cr, {1, 0.45f, 0.5f, 0.5f});
    cairo_fill(cr);
    cairo_new_path(cr);
    StarPath(cr, {184, 150}, 30, 14, 5, 12);
    GradientOutlined(cr, 120, 180, Hex(0xFFFFFF), Hex(0xBFD8FF), Hex(0x6A8AD0), 4);
}

void DonutSticker(cairo_t* cr) {
    cairo_new_path(cr);
    CirclePath(cr, kC, 96);
    // Starts the hole without a line from the outer circle. The hole is wound with
    // cairo_arc_negative because, under cairo's default winding rule, an inner path is cut out if
    // it runs against the outer one and filled if it runs the same way.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 120, 120, 30, 2 * engine::kPi, 0);
    GradientOutlined(cr, 24, 216, Hex(0xF2C27C), Hex(0xC9853C), Hex(0x8A5220));
    cairo_new_path(cr);
    std::vector<Vector2> icing;
    for (int i = 0; i < 16; ++i) {
        float a = i * 2 * engine::kPi / 16;
        // Even points lie at 88 and odd ones at 74, which gives the icing eight bulges. Its hole
        // has radius 36 against 30 in the dough, so a ring of dough stays visible.
        float r = 82 + (i % 2 ? -8.0f : 6.0f);
        icing.push_back({120 + std::cos(a) * r, 116 + std::sin(a) * r});
    }
    BlobPath(cr, icing);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 120, 118, 36, 2 * engine::kPi, 0);
    GradientOutlined(cr, 30, 200, Hex(0xFFC9E0), Hex(0xFF78AE), Hex(0xD44A82), 4);
    const Color sprinkles[] = {Hex(0xFFFFFF), Hex(0x6EC8FF), Hex(0xFFE04F), Hex(0x7BDE9C), Hex(0xB388FF)};
    for (int i = 0; i < 18; ++i) {
        // A turn of 2.4 radians, about 137.5 degrees, spreads the sprinkles without lining them up
        // in spokes. The radius cycles through 52, 61 and 70, between the icing's hole and its
        // edge.
        float a = i * 2.4f, r = 52 + (i % 3) * 9.0f;
        Sprinkle(cr, {120 + std::cos(a) * r, 118 + std::sin(a) * r}, a * 1.7f, 14, sprinkles[i % 5]);
    }
}

void PawSticker(cairo_t* cr) {
    const Color pad = Hex(0xFF8FB8), ink = Hex(0xC2407A);
    cairo_new_path(cr);
    cairo_move_to(cr, 120, 120);
    cairo_curve_to(cr, 168, 120, 196, 170, 184, 196);
    cairo_curve_to(cr, 172, 222, 142, 206, 120, 206);
    cairo_curve_to(cr, 98, 206, 68, 222, 56, 196);
    cairo_curve_to(cr, 44, 170, 72, 120, 120, 120);
    GradientOutlined(cr, 120, 220, Lighter(pad, 0.3f), pad, ink, 6);
    for (auto [x, y, rx, ry] :
         {std::tuple{50.0f, 100.0f, 24.0f, 30.0f}, {94, 58, 26, 34}, {146, 58, 26, 34}, {190, 100, 24, 30}}) {
        cairo_new_path(cr);
        // The entries are centre and half size: the first one covers x 26 to 74 and y 70 to 130.
        // The gradient follows the same bounds, so every toe shows its full range, unlike the
        // petals of the flower.
        EllipsePath(cr, {x - rx, y - ry, rx * 2, ry * 2});
        GradientOutlined(cr, y - ry, y + ry, Lighter(pad, 0.3f), pad, ink, 6);
    }
}

void WowSticker(cairo_t* cr) {
    cairo_new_path(cr);
    std::vector<Vector2> burst;
    for (int i = 0; i < 24; ++i) {
        float a = i * 2 * engine::kPi / 24;
        float r = i % 2 ? 82.0f : 104.0f;
        // Alternating radii make 12 points, and the factor 0.8 flattens the burst: a long point
        // reaches 104 sideways but at most 83.2 up or down.
        burst.push_back({120 + std::cos(a) * r, 116 + std::sin(a) * r * 0.8f});
    }
    PolygonPath(cr, burst);
    GradientOutlined(cr, 30, 200, Hex(0xFFF09A), Hex(0xFF9F3D), Hex(0xD9530C), 6);
    DrawText(cr, "WOW!", {120, 136}, {.size = 58, .fill = Hex(0xFF3D6E), .outline = {1, 1, 1, 1}, .outlineWidth = 10});
}

// The index into this table also names the sprite and picks its slot, so reordering entries
// changes which picture an index means. With fewer entries than kStickerCount the rest would be
// null and must not be called.
void (*const kStickers[kStickerCount])(cairo_t*) = {HeartSticker,  StarSticker,     RainbowSticker,    SmileySticker,
                                                    CherrySticker, IceCreamSticker, CatSticker,        ButterflySticker,
                                                    FlowerSticker, CrownSticker,    StrawberrySticker, BoltSticker,
                                                    MoonSticker,   DonutSticker,    PawSticker,        WowSticker};

// Draws the picture apart, then backs it with a white die-cut border and a shadow.
void DieCut(cairo_t* cr, int index) {
    const float inset = 0.8f;  // room for the border inside the picture
    // A separate, initially transparent surface, so that the alpha read below belongs to the motif
    // alone.
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
    cairo_t* p = cairo_create(picture);
    // Centres the shrunken motif: 240 * 0.2 / 2 = 24 pixels stay free on each side, and x = 240
    // lands on 216. The grown border and the blurred, shifted shadow have to fit in that margin.
    cairo_translate(p, kSize * (1 - inset) / 2, kSize * (1 - inset) / 2);
    cairo_scale(p, inset, inset);
    DrawStickerMotif(p, index);
    cairo_destroy(p);
    AlphaMask border = AlphaMask::OfPicture(picture);
    border.Grow(8);
    // Copied after the growth, so the shadow follows the border's outline and not the smaller
    // motif's. It needs its own copy because the border must stay sharp.
    AlphaMask shadow = border.Copy();
    shadow.Blur(6);
    shadow.Paint(cr, {0.25f, 0.1f, 0.25f, 0.45f}, {2, 4});
    border.Paint(cr, {1, 1, 1, 1});
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_paint(cr);
    // This gives up the reference held here; cr holds its own through its source pattern.
    cairo_surface_destroy(picture);
}

}  // namespace

void QueueStickers(SpriteList& out, ArtJobs& jobs) {
    // Sized once before the loop, because the jobs are queued with references to the elements.
    out.resize(kStickerCount);
    for (int i = 0; i < kStickerCount; ++i)
        Queue(jobs, out[size_t(i)], kSize, kSize, {"sticker-" + std::to_string(i)},
              [i](cairo_t* cr) { DieCut(cr, i); });
}

void DrawStickerMotif(cairo_t* cr, int index) {
    // Lets a motif change line caps, widths or transforms without affecting the caller. The clamp
    // turns -1 into the first sticker and an index past the end into the last.
    cairo_save(cr);
    kStickers[std::clamp(index, 0, kStickerCount - 1)](cr);
    cairo_restore(cr);
}

}  // namespace content::art
