// The stickers: cute die-cut pictures with a white border and a soft shadow.
// Each is 240 x 240 pixels, 2.4 world units at 100 pixels per unit.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "content/art/common/CommonArtJobs.h"
#include "content/art/common/StickerMotifs.h"
#include "content/art/kit/AlphaMask.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/UiKit.h"

namespace content::art {

using engine::Color;
using engine::Rect;
using engine::Vector2;

namespace {

// Paints a fixed set of pictures with cairo, each by its own function on a 240 by 240 canvas where
// y grows downwards. QueueStickers queues one job per picture; the job runs DieCut, which has
// DrawStickerMotif look the function up in kStickers and draw it on a separate surface, then adds
// shadow and border beneath. The functions hold their positions as plain numbers, so changing
// kSize alone would resize the surface but not the drawings. Within a function later shapes cover
// earlier ones, so the order of the blocks matters.
constexpr int kSize = 240;
constexpr Vector2 kC{120, 120};

// Works on the path the caller has already built and leaves it empty, because the fill keeps the
// path and the stroke uses it up. The stroke is centred on the edge, so a width of 5 covers 2.5 of
// the fill and reaches 2.5 outside it.
void FillOutlined(cairo_t* cr, Color fill, Color ink, float width = 5) {
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
    SetColor(cr, ink);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Shades from light at the top value to deep at the bottom value, both y positions in the current
// coordinates, so under a translate they must be given in the moved system. Like FillOutlined it
// uses up the path, so a shape needed again has to be built again.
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
    // All sizes are fractions of s, so the face scales as a whole. With c at (120, 134) and s =
    // 70, as on the star, the eyes are centred 22.4 either side of x = 120 and run from y = 121.4
    // to 138.2.
    for (float side : {-1.0f, 1.0f}) {
        cairo_new_path(cr);
        EllipsePath(cr, {c.x + side * s * 0.32f - s * 0.09f, c.y - s * 0.18f, s * 0.18f, s * 0.24f});
        SetColor(cr, Hex(0x2B1F33));
        cairo_fill(cr);
        cairo_new_path(cr);
        // The glint is moved left by the same amount in both eyes rather than mirrored with side,
        // so the light seems to come from one direction.
        CirclePath(cr, {c.x + side * s * 0.32f - s * 0.02f, c.y - s * 0.1f}, s * 0.045f);
        SetColor(cr, {1, 1, 1, 1});
        cairo_fill(cr);
        cairo_new_path(cr);
        // The cheeks are half transparent, so the colour of the skin below tints them and one
        // colour works on every face.
        EllipsePath(cr, {c.x + side * s * 0.55f - s * 0.1f, c.y + s * 0.1f, s * 0.2f, s * 0.1f});
        SetColor(cr, {1, 0.4f, 0.5f, 0.5f});
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    // With y pointing down, angles grow clockwise on screen, so going from 0.15 to 0.85 of pi
    // passes through the bottom of the circle and gives a smile. The new path before it matters,
    // because cairo_arc would otherwise draw a line from the last point to the start of the arc.
    cairo_arc(cr, c.x, c.y + s * 0.08f, s * 0.13f, 0.15 * engine::kPi, 0.85 * engine::kPi);
    SetColor(cr, Hex(0x2B1F33));
    cairo_set_line_width(cr, s * 0.06f);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// One sprinkle of sugar on icing.
void Sprinkle(cairo_t* cr, Vector2 at, float turn, float length, Color colour) {
    // The path is built under the move and turn, and the matrix is put back before the fill. Cairo
    // stores path points already transformed and does not include the path in save and restore, so
    // the bar stays in place. A length of 12 gives a bar 4.32 thick with corners of 2.16, which
    // makes the ends fully round.
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, turn);
    RoundedRectPath(cr, {-length / 2, -length * 0.18f, length, length * 0.36f}, length * 0.18f);
    cairo_restore(cr);
    SetColor(cr, colour);
    cairo_fill(cr);
}

// Has to come after the shape it lights, since it is only a white ellipse at 65% opacity laid on
// top.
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

// The parts scale with s while the outline width does not. For s = 70 at (44, 168) the flat base
// runs from x = 2 to 86 and from y = 168 to 190.4.
void Cloud(cairo_t* cr, Vector2 c, float s) {
    cairo_new_path(cr);
    CirclePath(cr, {c.x - s * 0.35f, c.y + s * 0.05f}, s * 0.28f);
    CirclePath(cr, {c.x, c.y - s * 0.12f}, s * 0.36f);
    CirclePath(cr, {c.x + s * 0.36f, c.y + s * 0.06f}, s * 0.26f);
    RoundedRectPath(cr, {c.x - s * 0.6f, c.y, s * 1.2f, s * 0.32f}, s * 0.16f);
    SetColor(cr, Hex(0xB9C7E8));
    cairo_set_line_width(cr, 10);
    // Stroking before filling lets the white fill cover the inner half of the line and the arcs
    // where the puffs overlap. About 5 of the 10 stays visible, around the outside only.
    cairo_stroke_preserve(cr);
    SetColor(cr, {1, 1, 1, 1});
    cairo_fill(cr);
}

void RainbowSticker(cairo_t* cr) {
    const Color bands[] = {Hex(0xFF5A6E), Hex(0xFFA53D), Hex(0xFFE04F), Hex(0x5ED39A), Hex(0x5AB4FF), Hex(0xA88BFF)};
    // Butt caps make every band end exactly at y = 160; round caps would bulge below it.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        // The radii go 96, 83, 70, 57, 44, 31. Bands are 14 wide but only 13 apart, so neighbours
        // overlap by 1 and no gap shows between them. The arc from pi to two pi is the upper half,
        // because y points down.
        cairo_arc(cr, 120, 160, 96 - i * 13, engine::kPi, 2 * engine::kPi);
        SetColor(cr, bands[i]);
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
    }
    // The clouds come last so that they lie over the feet of the bands.
    Cloud(cr, {44, 168}, 70);
    Cloud(cr, {196, 168}, 70);
}

void SmileySticker(cairo_t* cr) {
    cairo_new_path(cr);
    CirclePath(cr, kC, 92);
    // The inner circle of the gradient sits up and to the left of the centre, which makes the disc
    // look round. GradientOutlined shades only from top to bottom, so the fill and stroke are
    // written out here.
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
    // Both stalks are drawn before the fruit, so the cherries cover their lower ends: the left
    // stalk starts at (78, 150), inside the circle of radius 44 around (76, 168). The second move
    // starts a separate line, which lets one stroke draw both stalks up to their shared tip at
    // (136, 40).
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
    // The clip can only be widened again by restoring, so the save and restore keep it to the
    // waffle lines; without them the scoop and cherry would be cut to the cone as well. The
    // triangle is built a second time because the outline stroke used up the first.
    cairo_save(cr);
    cairo_new_path(cr);
    PolygonPath(cr, {{70, 120}, {170, 120}, {120, 228}});
    cairo_clip(cr);
    // Each pass draws one slanted line and its mirror image about x = 120, such as 40 to 140 and
    // 200 to 100 for i = 0. The lines run well past the cone on purpose and the clip trims them.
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
    // The lower edge is made of four uneven curves from x = 178 back to 62, which read as drips
    // and hide the straight top edge of the cone at y = 120.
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
    // Heights repeat every 3 and colours every 4, so the same pair would come back only after 12
    // sprinkles and the 8 drawn here show no repeat. They run from x = 76 to 160 at heights 70, 86
    // and 102.
    for (int i = 0; i < 8; ++i) Sprinkle(cr, {76 + i * 12.0f, 70 + (i % 3) * 16.0f}, i * 0.7f, 12, sprinkles[i % 4]);
}

void CatSticker(cairo_t* cr) {
    const Color fur = Hex(0xFFB45E), ink = Hex(0x8A4A14);
    // The ears go first so the head covers their lower parts. Multiplying the offsets by side
    // mirrors them about x = 120: the tips land at x = 36 and 204.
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
        // The 116 is the middle, 120, less half the stripe width of 8, so the stripes are centred
        // on 102, 120 and 138.
        RoundedRectPath(cr, {116 + dx, 76, 8, 26}, 4);
        SetColor(cr, Darker(fur, 0.2f));
        cairo_fill(cr);
    }
    Face(cr, {120, 150}, 110);
    cairo_new_path(cr);
    // With the face at y = 150 and s = 110, the smile begins at about y = 165, so the nose from
    // 150 to 160 fits above it. Moving or scaling the face means moving the nose too.
    PolygonPath(cr, {{112, 150}, {128, 150}, {120, 160}});
    SetColor(cr, Hex(0xFF6F91));
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (float side : {-1.0f, 1.0f})
        for (float dy : {-6.0f, 8.0f}) {
            cairo_new_path(cr);
            // The two whiskers on a side start 4.2 apart and end 14 apart, so they fan outwards:
            // one goes from y = 160.2 to 150, the other from 164.4 to 164.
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
        // A scale of -1 flips x, so a single set of wing coordinates around the centre serves both
        // sides. The save and restore for each side keep the moves from adding up. As the factor
        // has size 1, the outlines keep their width.
        cairo_scale(cr, side, 1);
        cairo_new_path(cr);
        cairo_move_to(cr, 6, -10);
        cairo_curve_to(cr, 30, -100, 112, -104, 104, -40);
        cairo_curve_to(cr, 100, -10, 40, 0, 6, -4);
        // These y values are relative to the moved origin, so -100 to 0 means 20 to 120 on the
        // canvas.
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
    // The body spans x = 110 to 130 and is drawn after the wings, so it covers their roots, which
    // start 6 from the centre line. The feelers follow and start at y = 74, just inside the top of
    // the body.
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
        // Petals stand 60 degrees apart with centres 58 from the middle and thus 58 from each
        // other. With a radius of 44 they overlap, each over the one before it, and the last also
        // lies over the first.
        float a = i * engine::kPi / 3;
        cairo_new_path(cr);
        CirclePath(cr, {120 + std::cos(a) * 58, 120 + std::sin(a) * 58}, 44);
        // The gradient range is the same for every petal, so the flower is shaded as one object
        // and the upper petals come out lighter than the lower ones.
        GradientOutlined(cr, 40, 200, Hex(0xFFC2DA), Hex(0xFF6FA8), Hex(0xD23F7E));
    }
    cairo_new_path(cr);
    CirclePath(cr, kC, 50);
    GradientOutlined(cr, 70, 170, Hex(0xFFF0A0), Hex(0xFFC21F), Hex(0xD9830C));
    Face(cr, {120, 124}, 64);
}

void CrownSticker(cairo_t* cr) {
    cairo_new_path(cr);
    // The lower edge at y = 186 is hidden by the band drawn next, which runs from 168 to 204. The
    // gems share the middle of that band, y = 186, and the balls sit 4 above the three points.
    PolygonPath(cr, {{28, 186}, {20, 70}, {74, 118}, {120, 44}, {166, 118}, {220, 70}, {212, 186}});
    GradientOutlined(cr, 44, 186, Hex(0xFFF09A), Hex(0xF0A81E), Hex(0xB9740C), 6);
    cairo_new_path(cr);
    RoundedRectPath(cr, {28, 168, 184, 36}, 10);
    GradientOutlined(cr, 168, 204, Hex(0xFFE27A), Hex(0xE2981A), Hex(0xB9740C), 5);
    const Color gems[] = {Hex(0xFF4F86), Hex(0x4FB3F6), Hex(0x54D3A0)};
    for (int i = 0; i < 3; ++i) {
        Vector2 c{70 + i * 50.0f, 186};
        cairo_new_path(cr);
        PolygonPath(cr, {{c.x, c.y - 12}, {c.x + 11, c.y}, {c.x, c.y + 12}, {c.x - 11, c.y}});
        FillOutlined(cr, gems[i], Darker(gems[i], 0.4f), 3);
    }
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
    // Later rows start 6 further right and their right limit moves in by 8, which follows the
    // fruit as it narrows. The rows try 5, 5, 4, 4 and 3 seeds, and the check leaves 5, 4, 4, 3
    // and 2. In row 1, for example, x = 176 is past the limit of 167 and is skipped.
    for (int row = 0; row < 5; ++row)
        for (int i = 0; i < 5 - row / 2; ++i) {
            float x = 70 + i * 25.0f + row * 6.0f, y = 104 + row * 22.0f;
            if (x > 175 - row * 8) continue;
            cairo_new_path(cr);
            EllipsePath(cr, {x - 3, y - 5, 6, 10});
            SetColor(cr, Hex(0xFFE9A0));
            cairo_fill(cr);
        }
    for (int i = 0; i < 5; ++i) {
        // The angles go from pi to two pi in steps of an eighth of a turn, the upper half of a
        // circle, so the leaves spread sideways and up from the top of the fruit. The first tip is
        // at (58, 74), the second near (76, 57) and the last at (182, 74).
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
    // This sliver follows the long left edge of the bolt, set far enough in to leave the 7 wide
    // outline uncovered.
    PolygonPath(cr, {{136, 36}, {72, 124}, {86, 124}});
    SetColor(cr, {1, 1, 1, 0.6f});
    cairo_fill(cr);
}

void MoonSticker(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_arc(cr, 110, 124, 92, 0.35 * engine::kPi, 1.75 * engine::kPi);
    // The outer arc runs clockwise and this one runs back the other way around a circle shifted to
    // the right, cutting out the hollow of the crescent. Cairo joins the two arcs with a straight
    // line, and closing the path adds the one at the other tip.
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
    cairo_arc(cr, 78, 160, 12, 0.2 * engine::kPi, 0.8 * engine::kPi);
    // Uses the colour, width and round caps set for the eye above, since a stroke clears the path
    // but not those settings.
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
    // Starts a new part of the path so that no line joins the outer circle to the hole.
    cairo_new_sub_path(cr);
    // The hole runs in the negative direction because cairo by default fills by winding: turns in
    // opposite directions cancel and leave the middle empty. If both circles ran the same way, the
    // hole would be filled in.
    cairo_arc_negative(cr, 120, 120, 30, 2 * engine::kPi, 0);
    GradientOutlined(cr, 24, 216, Hex(0xF2C27C), Hex(0xC9853C), Hex(0x8A5220));
    cairo_new_path(cr);
    std::vector<Vector2> icing;
    for (int i = 0; i < 16; ++i) {
        float a = i * 2 * engine::kPi / 16;
        // Points alternate between radius 88 and 74 for a wavy edge. The icing is centred at y =
        // 116 and the dough at 120, so at these points about 4 of dough shows at the top and 12 at
        // the bottom.
        float r = 82 + (i % 2 ? -8.0f : 6.0f);
        icing.push_back({120 + std::cos(a) * r, 116 + std::sin(a) * r});
    }
    BlobPath(cr, icing);
    cairo_new_sub_path(cr);
    // The icing hole has a radius of 36 against 30 for the dough, which leaves a rim of dough
    // visible around the hole.
    cairo_arc_negative(cr, 120, 118, 36, 2 * engine::kPi, 0);
    GradientOutlined(cr, 30, 200, Hex(0xFFC9E0), Hex(0xFF78AE), Hex(0xD44A82), 4);
    const Color sprinkles[] = {Hex(0xFFFFFF), Hex(0x6EC8FF), Hex(0xFFE04F), Hex(0x7BDE9C), Hex(0xB388FF)};
    for (int i = 0; i < 18; ++i) {
        // A step of 2.4 radians is about 137.5 degrees, close to the golden angle, so successive
        // sprinkles land far apart and never line up in spokes. The radii cycle through 52, 61 and
        // 70, which keeps the centres on the icing.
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
    // Only the first entry names its type; the loop deduces a tuple of four floats from it and the
    // plain braces convert to that. The values are centre and half sizes, so the first toe fills
    // the box from (26, 70) to (74, 130).
    for (auto [x, y, rx, ry] :
         {std::tuple{50.0f, 100.0f, 24.0f, 30.0f}, {94, 58, 26, 34}, {146, 58, 26, 34}, {190, 100, 24, 30}}) {
        cairo_new_path(cr);
        EllipsePath(cr, {x - rx, y - ry, rx * 2, ry * 2});
        // Each toe passes its own top and bottom, so each one goes through the full range from
        // light to deep.
        GradientOutlined(cr, y - ry, y + ry, Lighter(pad, 0.3f), pad, ink, 6);
    }
}

void WowSticker(cairo_t* cr) {
    cairo_new_path(cr);
    std::vector<Vector2> burst;
    for (int i = 0; i < 24; ++i) {
        float a = i * 2 * engine::kPi / 24;
        // Twelve spikes at 104 alternate with twelve notches at 82. Heights are scaled by 0.8, so
        // the burst is 208 wide but only about 166 high, to suit a line of text.
        float r = i % 2 ? 82.0f : 104.0f;
        burst.push_back({120 + std::cos(a) * r, 116 + std::sin(a) * r * 0.8f});
    }
    PolygonPath(cr, burst);
    GradientOutlined(cr, 30, 200, Hex(0xFFF09A), Hex(0xFF9F3D), Hex(0xD9530C), 6);
    DrawText(cr, "WOW!", {120, 136}, {.size = 58, .fill = Hex(0xFF3D6E), .outline = {1, 1, 1, 1}, .outlineWidth = 10});
}

// ---- space

void RocketSticker(cairo_t* cr) {
    const Color ink = Hex(0x3A2A6B);
    // Flame first, so the body covers its root.
    cairo_new_path(cr);
    cairo_move_to(cr, 96, 176);
    cairo_curve_to(cr, 92, 206, 110, 222, 120, 236);
    cairo_curve_to(cr, 130, 222, 148, 206, 144, 176);
    cairo_close_path(cr);
    GradientOutlined(cr, 176, 236, Hex(0xFFF08A), Hex(0xFF6A2A), Hex(0xD9430C), 4);
    // The fins come before the hull, which then covers their inner edges.
    for (float side : {-1.0f, 1.0f}) {
        cairo_new_path(cr);
        PolygonPath(cr,
                    {{120 + side * 30, 120}, {120 + side * 66, 168}, {120 + side * 62, 196}, {120 + side * 28, 176}});
        FillOutlined(cr, Hex(0xFF4F6E), ink);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 120, 14);
    cairo_curve_to(cr, 164, 50, 166, 120, 150, 184);
    cairo_line_to(cr, 90, 184);
    cairo_curve_to(cr, 74, 120, 76, 50, 120, 14);
    cairo_close_path(cr);
    // Both ends have the same y, so the shading runs from left to right and makes the hull look
    // like a cylinder. The stop at 0.7 falls at x = 136, which keeps the shadow to the right side.
    SetLinear(cr, {80, 0}, {160, 0}, {{0, Hex(0xFFFFFF)}, {0.7f, Hex(0xE4E8F4)}, {1, Hex(0xB8C0DA)}});
    cairo_fill_preserve(cr);
    SetColor(cr, ink);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    CirclePath(cr, {120, 92}, 22);
    SetRadial(cr, {112, 84}, 2, {120, 92}, 22, {{0, Hex(0xBFF0FF)}, {1, Hex(0x3D8BFF)}});
    cairo_fill_preserve(cr);
    SetColor(cr, ink);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

void PlanetSticker(cairo_t* cr) {
    const Color ink = Hex(0x6A2A7A);
    // Draws one half of the ring so that the ball can be painted between the halves. With y down,
    // the arc from 0 to pi is the lower half, which passes in front.
    auto ring = [&](bool front) {
        cairo_save(cr);
        cairo_translate(cr, 120, 124);
        cairo_rotate(cr, -0.35);
        cairo_scale(cr, 1, 0.3);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 108, front ? 0 : engine::kPi, front ? engine::kPi : 2 * engine::kPi);
        // The matrix is restored before stroking so the line keeps an even width. Under the 0.3
        // scale, the 22 wide line would shrink to 6.6 in the squashed direction.
        cairo_restore(cr);
        SetColor(cr, ink);
        cairo_set_line_width(cr, 22);
        // The wide ink line stays visible by 4 on each side of the 14 wide ring colour. The path
        // is kept so that the second stroke can follow the same arc.
        cairo_stroke_preserve(cr);
        SetColor(cr, Hex(0xFFD27A));
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
    };
    ring(false);
    cairo_new_path(cr);
    CirclePath(cr, {120, 124}, 70);
    SetRadial(cr, {96, 98}, 6, {120, 124}, 74, {{0, Hex(0xFFC2E6)}, {1, Hex(0xC050B8)}});
    cairo_fill_preserve(cr);
    SetColor(cr, ink);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    Face(cr, {120, 130}, 70);
    ring(true);
}

void AlienSticker(cairo_t* cr) {
    const Color skin = Hex(0x7BE07A), ink = Hex(0x2E7A34);
    // The stalks are drawn before the head, which covers their feet at y = 60, and each ball then
    // covers the upper end of its stalk.
    for (float side : {-1.0f, 1.0f}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 120 + side * 30, 60);
        cairo_line_to(cr, 120 + side * 52, 24);
        SetColor(cr, ink);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        cairo_new_path(cr);
        CirclePath(cr, {120 + side * 54, 22}, 12);
        FillOutlined(cr, Hex(0xFFE14D), ink, 4);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 120, 48);
    cairo_curve_to(cr, 200, 48, 214, 120, 180, 176);
    cairo_curve_to(cr, 160, 212, 80, 212, 60, 176);
    cairo_curve_to(cr, 26, 120, 40, 48, 120, 48);
    cairo_close_path(cr);
    GradientOutlined(cr, 48, 210, Lighter(skin, 0.35f), skin, ink, 6);
    for (float side : {-1.0f, 1.0f}) {
        cairo_save(cr);
        cairo_translate(cr, 120 + side * 38, 128);
        // Opposite turns slant the eyes as mirror images, with the outer ends lower. The glint
        // below keeps the same offset in both eyes, so it stays on the left in each.
        cairo_rotate(cr, side * 0.45);
        cairo_new_path(cr);
        EllipsePath(cr, {-24, -15, 48, 30});
        SetColor(cr, Hex(0x1E1A2E));
        cairo_fill(cr);
        cairo_new_path(cr);
        CirclePath(cr, {-8, -5}, 6);
        SetColor(cr, {1, 1, 1, 1});
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 120, 168, 14, 0.2 * engine::kPi, 0.8 * engine::kPi);
    SetColor(cr, Hex(0x1E1A2E));
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void UfoSticker(cairo_t* cr) {
    const Color ink = Hex(0x37406B);
    cairo_new_path(cr);
    // The beam comes first so the saucer covers its upper end, and the saucer later covers the
    // lower part of the dome. It has no outline, as its opacity falls from 0.85 to 0.15 towards
    // the ground.
    PolygonPath(cr, {{96, 150}, {144, 150}, {190, 232}, {50, 232}});
    SetLinear(cr, {0, 150}, {0, 232}, {{0, {1, 0.95f, 0.5f, 0.85f}}, {1, {1, 0.95f, 0.5f, 0.15f}}});
    cairo_fill(cr);
    cairo_new_path(cr);
    EllipsePath(cr, {72, 44, 96, 90});
    SetRadial(cr, {104, 70}, 4, {120, 90}, 56, {{0, {0.9f, 1, 1, 0.95f}}, {1, {0.45f, 0.85f, 1, 0.9f}}});
    cairo_fill_preserve(cr);
    SetColor(cr, ink);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    EllipsePath(cr, {18, 100, 204, 64});
    GradientOutlined(cr, 100, 164, Hex(0xE8ECF8), Hex(0x9AA4C8), ink, 6);
    const Color lights[] = {Hex(0xFF5A8A), Hex(0xFFE14D), Hex(0x5AE0A0), Hex(0x5AB4FF), Hex(0xFF5A8A)};
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        // Lights are 34 apart from x = 52 to 188, and the middle three sit 4 higher than the two
        // at the ends.
        CirclePath(cr, {52 + i * 34.0f, 134 - (i == 0 || i == 4 ? 0 : 4.0f)}, 8);
        FillOutlined(cr, lights[i], ink, 3);
    }
}

// ---- sea

void FishSticker(cairo_t* cr) {
    const Color ink = Hex(0xB8480C);
    cairo_new_path(cr);
    // The tail is drawn before the body so that the body covers the point where they meet.
    PolygonPath(cr, {{160, 120}, {226, 70}, {212, 120}, {226, 170}});
    GradientOutlined(cr, 70, 170, Hex(0xFFD16B), Hex(0xFF8A2A), ink, 5);
    cairo_new_path(cr);
    cairo_move_to(cr, 20, 120);
    cairo_curve_to(cr, 50, 40, 150, 40, 180, 120);
    cairo_curve_to(cr, 150, 200, 50, 200, 20, 120);
    cairo_close_path(cr);
    GradientOutlined(cr, 50, 190, Hex(0xFFC07A), Hex(0xFF7A1E), ink, 6);
    for (float x : {96.0f, 130.0f}) {
        cairo_new_path(cr);
        // The angles lie evenly around zero, so only the right side of each circle is drawn and
        // the stripes bulge towards the tail.
        cairo_arc(cr, x, 120, 40, -0.35 * engine::kPi, 0.35 * engine::kPi);
        SetColor(cr, {1, 1, 1, 0.9f});
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    CirclePath(cr, {58, 108}, 12);
    SetColor(cr, Hex(0x2B1F33));
    cairo_fill(cr);
    cairo_new_path(cr);
    CirclePath(cr, {62, 104}, 4);
    SetColor(cr, {1, 1, 1, 1});
    cairo_fill(cr);
    for (auto [x, y, r] : {std::tuple{40.0f, 40.0f, 10.0f}, {22, 70, 6}}) {
        cairo_new_path(cr);
        CirclePath(cr, {x, y}, r);
        SetColor(cr, Hex(0x6EC8FF));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
}

void ShellSticker(cairo_t* cr) {
    const Color ink = Hex(0xC2557A);
    std::vector<Vector2> edge;
    // The loop includes 14 so that the fan has a point at both ends of its half circle, (16, 150)
    // and (224, 150). The points run left to right over the top, so the base corners that follow
    // must go right, then left, or the outline would cross itself.
    for (int i = 0; i <= 14; ++i) {
        const float a = engine::kPi + i * engine::kPi / 14;
        const float r = i % 2 ? 96.0f : 104.0f;
        edge.push_back({120 + std::cos(a) * r, 150 + std::sin(a) * r});
    }
    edge.push_back({148, 196});
    edge.push_back({92, 196});
    cairo_new_path(cr);
    PolygonPath(cr, edge);
    GradientOutlined(cr, 46, 196, Hex(0xFFE6EE), Hex(0xFF9EBB), ink, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 1; i < 7; ++i) {
        // A rib step is twice an edge step, so rib i points at edge point 2i, always one of the
        // outer ones at 104. The ribs reach only 92 and stay clear of the outline. Starting at 1
        // and stopping before 7 leaves out the two level ones.
        const float a = engine::kPi + i * engine::kPi / 7;
        cairo_new_path(cr);
        cairo_move_to(cr, 120, 190);
        cairo_line_to(cr, 120 + std::cos(a) * 92, 150 + std::sin(a) * 92);
        SetColor(cr, WithAlpha(ink, 0.7f));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    // Drawn last to hide the spot at (120, 190) where the ribs come together.
    RoundedRectPath(cr, {94, 188, 52, 24}, 10);
    FillOutlined(cr, Hex(0xFFB3C8), ink, 5);
}

void WhaleSticker(cairo_t* cr) {
    const Color body = Hex(0x4A8FE8), ink = Hex(0x1F4C9A);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (float dx : {-14.0f, 0.0f, 14.0f}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 92, 70);
        // The offset grows along the curve, from half of dx to 2.2 times dx, so the jets share a
        // foot and bend apart. The outer ones end about 31 either side of the straight middle one.
        cairo_curve_to(cr, 92 + dx * 0.5f, 50, 92 + dx * 1.5f, 36, 92 + dx * 2.2f, 30);
        SetColor(cr, Hex(0x8FD8FF));
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    // Back, tail and underside form one closed path, so the outline has no seam where the tail
    // joins the body. The pale belly and the face are added on top.
    cairo_move_to(cr, 24, 140);
    cairo_curve_to(cr, 24, 80, 140, 60, 184, 118);
    cairo_curve_to(cr, 196, 100, 216, 84, 230, 88);
    cairo_curve_to(cr, 222, 110, 214, 130, 200, 146);
    cairo_curve_to(cr, 214, 160, 222, 176, 226, 192);
    cairo_curve_to(cr, 206, 190, 192, 178, 182, 166);
    cairo_curve_to(cr, 150, 206, 40, 214, 24, 140);
    cairo_close_path(cr);
    GradientOutlined(cr, 70, 210, Lighter(body, 0.3f), body, ink, 6);
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 150);
    cairo_curve_to(cr, 70, 168, 130, 168, 172, 150);
    cairo_curve_to(cr, 140, 200, 50, 200, 30, 150);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xD6ECFF));
    cairo_fill(cr);
    Face(cr, {80, 126}, 60);
}

void AnchorSticker(cairo_t* cr) {
    const Color rope = Hex(0xE8384F), ink = Hex(0x1F2D5C);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Builds the whole shape as one path of separate lines and is called again for the second
    // stroke because the first one clears it. Stroking everything at 24 before anything at 14
    // leaves 5 of ink on each side, with no dark lines across the crossings.
    auto anchor = [&] {
        cairo_new_path(cr);
        CirclePath(cr, {120, 44}, 20);
        cairo_move_to(cr, 120, 64);
        cairo_line_to(cr, 120, 210);
        cairo_move_to(cr, 76, 94);
        cairo_line_to(cr, 164, 94);
        cairo_move_to(cr, 36, 150);
        cairo_curve_to(cr, 40, 196, 90, 214, 120, 212);
        cairo_curve_to(cr, 150, 214, 200, 196, 204, 150);
    };
    anchor();
    SetColor(cr, ink);
    cairo_set_line_width(cr, 24);
    cairo_stroke(cr);
    anchor();
    SetColor(cr, Hex(0x3D6FD8));
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    for (float side : {-1.0f, 1.0f}) {
        cairo_new_path(cr);
        PolygonPath(cr, {{120 + side * 84, 130}, {120 + side * 100, 160}, {120 + side * 68, 154}});
        FillOutlined(cr, Hex(0x3D6FD8), ink, 5);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 120, 44);
    cairo_curve_to(cr, 180, 40, 200, 100, 150, 120);
    cairo_curve_to(cr, 100, 140, 60, 120, 70, 170);
    SetColor(cr, rope);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
}

// ---- sweets

void CupcakeSticker(cairo_t* cr) {
    const Color ink = Hex(0x9A4A6A);
    cairo_new_path(cr);
    PolygonPath(cr, {{56, 128}, {184, 128}, {166, 220}, {74, 220}});
    GradientOutlined(cr, 128, 220, Hex(0x8FD3FF), Hex(0x3D8BE0), Hex(0x1F4C9A), 5);
    for (int i = 1; i < 6; ++i) {
        cairo_new_path(cr);
        // The steps are a sixth of the cup width at each end, 128 / 6 at the top and 92 / 6 at the
        // bottom, so the five lines lean with the sides. For i = 3 both ends are at x = 119.9.
        cairo_move_to(cr, 56 + i * 21.3f, 132);
        cairo_line_to(cr, 74 + i * 15.3f, 216);
        SetColor(cr, {1, 1, 1, 0.45f});
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 44, 134);
    cairo_curve_to(cr, 20, 110, 50, 80, 74, 88);
    cairo_curve_to(cr, 74, 50, 120, 40, 134, 62);
    cairo_curve_to(cr, 150, 40, 200, 56, 186, 92);
    cairo_curve_to(cr, 214, 96, 220, 126, 196, 134);
    // Closing draws the straight lower edge at y = 134, which overlaps the top of the cup at 128.
    cairo_close_path(cr);
    GradientOutlined(cr, 40, 134, Hex(0xFFF2F6), Hex(0xFFB3CF), ink, 5);
    cairo_new_path(cr);
    CirclePath(cr, {124, 42}, 16);
    FillOutlined(cr, Hex(0xE8213F), Hex(0x8A0F2C), 4);
    const Color sprinkles[] = {Hex(0x6EC8FF), Hex(0xFFE04F), Hex(0x7BDE9C), Hex(0xB388FF)};
    for (int i = 0; i < 9; ++i) Sprinkle(cr, {58 + i * 15.0f, 96 + (i % 3) * 10.0f}, i * 0.9f, 12, sprinkles[i % 4]);
}

void LollipopSticker(cairo_t* cr) {
    cairo_new_path(cr);
    // The stick starts at y = 130, well inside the disc, which ends at 180 and is painted over it.
    RoundedRectPath(cr, {112, 130, 16, 104}, 8);
    FillOutlined(cr, Hex(0xFFFFFF), Hex(0xB9A8C8), 4);
    cairo_new_path(cr);
    CirclePath(cr, {120, 96}, 84);
    SetColor(cr, Hex(0xFFE0F0));
    cairo_fill(cr);
    // A spiral of two colours.
    cairo_new_path(cr);
    for (float t = 0; t < 5.2f * engine::kPi; t += 0.1f) {
        const float r = 6 + t * 4.6f;
        const float x = 120 + std::cos(t) * r, y = 96 + std::sin(t) * r;
        // The exact comparison works because t starts at literal zero and only grows, so this is
        // true for the first point alone.
        if (t == 0) cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    SetColor(cr, Hex(0xFF3D8B));
    cairo_set_line_width(cr, 13);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The rim is stroked after the spiral so that it covers the outer end of the spiral line.
    CirclePath(cr, {120, 96}, 84);
    SetColor(cr, Hex(0xC2186B));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    Shine(cr, {70, 40, 36, 20});
}

void CandySticker(cairo_t* cr) {
    const Color ink = Hex(0x2E7A6A);
    for (float side : {-1.0f, 1.0f}) {
        cairo_new_path(cr);
        // The inner points lie 60 from the centre, inside the sweet's half width of 72, so the
        // body drawn next covers them.
        PolygonPath(cr,
                    {{120 + side * 60, 120}, {120 + side * 108, 76}, {120 + side * 100, 120}, {120 + side * 108, 164}});
        GradientOutlined(cr, 76, 164, Hex(0xC8FFF0), Hex(0x4FD8B8), ink, 5);
    }
    cairo_new_path(cr);
    EllipsePath(cr, {48, 74, 144, 92});
    GradientOutlined(cr, 74, 166, Hex(0xC8FFF0), Hex(0x2FC4A0), ink, 6);
    cairo_save(cr);
    cairo_new_path(cr);
    EllipsePath(cr, {48, 74, 144, 92});
    cairo_clip(cr);
    // At mid height the stripes cross at x = 70 + 34i, from -32 to 240, which more than spans the
    // sweet from 48 to 192. They also run past it above and below, and the clip trims the ends.
    for (int i = -3; i < 6; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 40 + i * 34, 180);
        cairo_line_to(cr, 100 + i * 34, 60);
        SetColor(cr, {1, 1, 1, 0.75f});
        cairo_set_line_width(cr, 11);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    Shine(cr, {70, 86, 30, 14});
}

void CookieSticker(cairo_t* cr) {
    std::vector<Vector2> edge;
    for (int i = 0; i < 18; ++i) {
        const float a = i * 2 * engine::kPi / 18;
        // Every third point is pulled in to 86 while the rest are at 94, which gives six shallow
        // dents.
        const float r = 92 + (i % 3 == 0 ? -6.0f : 2.0f);
        edge.push_back({120 + std::cos(a) * r, 120 + std::sin(a) * r});
    }
    cairo_new_path(cr);
    BlobPath(cr, edge);
    SetRadial(cr, {100, 96}, 10, kC, 100, {{0, Hex(0xF2C98A)}, {1, Hex(0xC98A45)}});
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0x8A5220));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    Scatter chips(991);
    for (int i = 0; i < 11; ++i) {
        // The angle is drawn before the radius, as separate declarations are evaluated in order;
        // as two arguments of one call the order would be unspecified. The radius stops at 70, so
        // a chip with its half width of 9 stays inside the edge.
        const float a = chips.Range(0, 6.28f), r = chips.Range(10, 70);
        cairo_new_path(cr);
        EllipsePath(cr, {120 + std::cos(a) * r - 9, 120 + std::sin(a) * r - 7, 18, 14});
        SetColor(cr, Hex(0x4A2A14));
        cairo_fill(cr);
    }
}

// ---- words

void WordSticker(cairo_t* cr, const char* word, Color light, Color deep, Color ink, int shape) {
    cairo_new_path(cr);
    // Each case only adds to the path, and the painting is done once below. A value other than 0,
    // 1 or 2 gives the banner, which YaySticker asks for with 3.
    switch (shape) {
        case 0: RoundedRectPath(cr, {18, 64, 204, 112}, 40); break;  // a badge
        case 1: {                                                    // a cloud
            for (auto [x, y, r] : {std::tuple{66.0f, 128.0f, 46.0f}, {112, 100, 54}, {166, 112, 48}, {178, 150, 36}})
                CirclePath(cr, {x, y}, r);
            RoundedRectPath(cr, {30, 120, 180, 64}, 32);
            break;
        }
        case 2:  // a speech bubble
            RoundedRectPath(cr, {16, 48, 208, 120}, 44);
            cairo_move_to(cr, 70, 160);
            cairo_line_to(cr, 54, 214);
            cairo_line_to(cr, 116, 164);
            cairo_close_path(cr);
            break;
        default:  // a ribbon banner
            PolygonPath(cr, {{8, 76}, {232, 76}, {212, 120}, {232, 164}, {8, 164}, {28, 120}});
            break;
    }
    if (shape == 1 || shape == 2) {
        // Overlapping parts: stroke first, fill after, so no seams show inside.
        SetColor(cr, ink);
        // The fill covers the inner half of this line, leaving 6 visible. That matches the outline
        // of the other branch, which is 6 wide and stroked on top.
        cairo_set_line_width(cr, 12);
        cairo_stroke_preserve(cr);
        SetLinear(cr, {0, 48}, {0, 200}, {{0, light}, {1, deep}});
        cairo_fill(cr);
    } else {
        GradientOutlined(cr, 64, 176, light, deep, ink, 6);
    }
    // The text position follows the main body of each shape: 12 below its middle for the badge and
    // banner at 120 and for the bubble at 108. The cloud has its own value because its bulk lies
    // lower.
    const float y = shape == 2 ? 120 : shape == 1 ? 144 : 132;
    DrawText(cr, word, {120, y}, {.size = 56, .fill = {1, 1, 1, 1}, .outline = ink, .outlineWidth = 9});
}

void LoveSticker(cairo_t* cr) { WordSticker(cr, "LOVE", Hex(0xFF9EC4), Hex(0xFF3D7F), Hex(0xB0124E), 0); }
void CoolSticker(cairo_t* cr) { WordSticker(cr, "COOL", Hex(0x9EE3FF), Hex(0x3D9BFF), Hex(0x1F4C9A), 1); }
void OmgSticker(cairo_t* cr) { WordSticker(cr, "OMG", Hex(0xE2C8FF), Hex(0x9B5CFF), Hex(0x4A2291), 2); }
void YaySticker(cairo_t* cr) { WordSticker(cr, "YAY!", Hex(0xB8F5A0), Hex(0x3DBE5A), Hex(0x1E6B2E), 3); }

// The position in this table is the sticker's index, which also forms its name in QueueStickers,
// so reordering changes which picture an index shows. Add an entry and raise kStickerCount
// together: too many entries do not compile, but too few leave null pointers at the end that would
// crash when called.
void (*const kStickers[kStickerCount])(cairo_t*) = {
    HeartSticker,     StarSticker,   RainbowSticker, SmileySticker,     CherrySticker,   IceCreamSticker, CatSticker,
    ButterflySticker, FlowerSticker, CrownSticker,   StrawberrySticker, BoltSticker,     MoonSticker,     DonutSticker,
    PawSticker,       WowSticker,    RocketSticker,  PlanetSticker,     AlienSticker,    UfoSticker,      FishSticker,
    ShellSticker,     WhaleSticker,  AnchorSticker,  CupcakeSticker,    LollipopSticker, CandySticker,    CookieSticker,
    LoveSticker,      CoolSticker,   OmgSticker,     YaySticker};

// Draws the picture apart, then backs it with a white die-cut border and a shadow.
void DieCut(cairo_t* cr, int index) {
    const float inset = 0.8f;  // room for the border inside the picture
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
    cairo_t* p = cairo_create(picture);
    // The margin is 240 * 0.2 / 2 = 24 on each side, so the drawing fills 24 to 216 and its middle
    // stays at 120. That margin must hold the 8 of border and the blurred, shifted shadow.
    // Outlines shrink as well, from 5 to 4.
    cairo_translate(p, kSize * (1 - inset) / 2, kSize * (1 - inset) / 2);
    cairo_scale(p, inset, inset);
    DrawStickerMotif(p, index);
    // Only the context is finished here; the surface has its own reference and is still needed for
    // the mask and the final paint. It is released at the end.
    cairo_destroy(p);
    AlphaMask border = AlphaMask::OfPicture(picture);
    border.Grow(8);
    // The shadow is a copy taken after growing, so it has the outline of the border, and blurring
    // it leaves the border itself sharp.
    AlphaMask shadow = border.Copy();
    shadow.Blur(6);
    // Painting goes from back to front: shadow, white border, picture. The shadow is shifted by 2
    // across and 4 down so that it shows beyond the border.
    shadow.Paint(cr, {0.25f, 0.1f, 0.25f, 0.45f}, {2, 4});
    border.Paint(cr, {1, 1, 1, 1});
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(picture);
}

}  // namespace

void QueueStickers(SpriteList& out, ArtJobs& jobs) {
    // The list gets its full size first because every job is handed its own element, which must
    // already exist.
    out.resize(kStickerCount);
    // The index is captured by value, so a job that runs after the loop has moved on still draws
    // its own sticker.
    for (int i = 0; i < kStickerCount; ++i)
        Queue(jobs, out[size_t(i)], kSize, kSize, {"sticker-" + std::to_string(i)},
              [i](cairo_t* cr) { DieCut(cr, i); });
}

void DrawStickerMotif(cairo_t* cr, int index) {
    // The motifs change colour, line width, caps and sometimes the clip without putting them back,
    // so this pair keeps those changes from the caller. The current path is not part of what cairo
    // saves.
    cairo_save(cr);
    // An index out of range is pulled to the nearest valid one, so -1 draws the heart and a number
    // that is too large draws the last entry. The picture comes without border or shadow, in 240
    // by 240 coordinates that the caller may scale, as DieCut does.
    kStickers[std::clamp(index, 0, kStickerCount - 1)](cr);
    cairo_restore(cr);
}

}  // namespace content::art
