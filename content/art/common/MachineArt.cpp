// The laser machine that burns patterns in, and the art printer shown while
// an art layer is being made.
#include <cairo.h>

#include <cmath>

#include "content/art/common/CommonArtJobs.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/UiKit.h"

namespace content::art {

using engine::Color;
using engine::Rect;
using engine::Vector2;

namespace {

// Draws the parts of two machines, plus a wand, as separate sprites. Panel, Metal and Light supply
// the shared look, and Outline inks the shapes they fill. The laser's body, head and beam are
// separate pictures, so QueueMachineArt also computes the offsets that join them. Those offsets
// come from pixel positions in the drawings, kHeadMount and kNozzleY, so moving the mount or
// nozzle means updating the constant too. Offsets are set immediately, while the sprites wait for
// the jobs.
const Color kInk = Hex(0x3A3050);

// Strokes and uses up the current path, so it must follow a fill that preserves the path.
void Outline(cairo_t* cr, float width = 4) {
    SetColor(cr, kInk);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void Panel(cairo_t* cr, Rect r, float radius, Color c) {
    cairo_new_path(cr);
    RoundedRectPath(cr, r, radius);
    SetLinear(cr, {0, r.y}, {0, r.y + r.height}, {{0, Lighter(c, 0.35f)}, {0.5f, c}, {1, Darker(c, 0.2f)}});
    cairo_fill_preserve(cr);
    Outline(cr);
}

void Metal(cairo_t* cr, Rect r, float radius) {
    cairo_new_path(cr);
    RoundedRectPath(cr, r, radius);
    SetLinear(cr, {0, r.y}, {0, r.y + r.height},
              {{0, Hex(0xF4F6FB)}, {0.4f, Hex(0xC3C8D6)}, {0.6f, Hex(0xA7ADBF)}, {1, Hex(0xDADEE8)}});
    cairo_fill_preserve(cr);
    Outline(cr, 3.5f);
}

// Paints a halo of twice the radius, then the ball over it. A lamp of radius 11 therefore touches
// pixels up to 22 away, and whatever is drawn later can cut into its glow.
void Light(cairo_t* cr, Vector2 c, float r, Color colour) {
    cairo_new_path(cr);
    CirclePath(cr, c, r * 2);
    SetRadial(cr, c, 0, r * 2, {{0, WithAlpha(colour, 0.6f)}, {1, WithAlpha(colour, 0)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    CirclePath(cr, c, r);
    // The inner circle is shifted up and left by 0.3 r, which puts the white highlight off centre
    // and makes the disc look round.
    SetRadial(cr, {c.x - r * 0.3f, c.y - r * 0.3f}, 0, c, r,
              {{0, {1, 1, 1, 1}}, {0.4f, colour}, {1, Darker(colour, 0.3f)}});
    cairo_fill_preserve(cr);
    Outline(cr, 2);
}

constexpr int kBodyW = 640, kBodyH = 260;
// In body pixels from the top left: the middle of the mount plate (290 + 60 / 2 = 320), 4 pixels
// above its lower edge at 186.
constexpr Vector2 kHeadMount{320, 182};

void LaserBody(cairo_t* cr) {
    // The rail with its two towers, and the carriage that runs along it.
    Metal(cr, {70, 52, 500, 44}, 22);
    // Marks run from 110 to 506 in steps of 36. The carriage is painted later and hides those
    // behind it.
    for (float x = 110; x < 540; x += 36) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 60);
        cairo_line_to(cr, x, 88);
        SetColor(cr, {0.3f, 0.3f, 0.4f, 0.25f});
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // The towers mirror each other, 16 pixels from either side: 640 - 16 - 92 = 532. Painted after
    // the rail, they cover its ends at 70 and 570.
    for (float x : {16.0f, 532.0f}) {
        Panel(cr, {x, 20, 92, 214}, 26, Hex(0xFF7EB0));
        cairo_new_path(cr);
        RoundedRectPath(cr, {x + 14, 36, 64, 100}, 16);
        SetColor(cr, {1, 1, 1, 0.85f});
        cairo_fill(cr);
        // x < 100 is true only for the left tower, which gets the green lamp; the right one gets
        // yellow.
        Light(cr, {x + 46, 70}, 11, x < 100 ? Hex(0x54D3A0) : Hex(0xFFD23F));
        Light(cr, {x + 46, 108}, 9, Hex(0xFF5A5F));
        cairo_new_path(cr);
        RoundedRectPath(cr, {x + 10, 208, 72, 18}, 8);
        SetColor(cr, Darker(Hex(0xFF7EB0), 0.35f));
        cairo_fill(cr);
    }
    Panel(cr, {236, 40, 168, 118}, 26, Hex(0xFFFFFF));
    cairo_new_path(cr);
    RoundedRectPath(cr, {252, 58, 136, 40}, 12);
    SetColor(cr, Hex(0x2B2440));
    cairo_fill(cr);
    DrawText(cr, "LASER", {320, 88}, {.size = 26, .fill = Hex(0xFF6FA8), .fillBottom = Hex(0xFFB14F)});
    for (int i = 0; i < 3; ++i) Light(cr, {286 + i * 34.0f, 126}, 7, i == 1 ? Hex(0xFF5A5F) : Hex(0x6EC8FF));
    // The mount the head hangs from.
    Metal(cr, {290, 154, 60, 32}, 8);
}

constexpr int kHeadW = 160, kHeadH = 200;
// Measured in head pixels from the top, near the bottom of the lens, which is centred at 182. The
// beam starts here.
constexpr float kNozzleY = 192;

void LaserHead(cairo_t* cr) {
    // The neck goes first so that the panel, starting at y 20, covers its lower end.
    Metal(cr, {66, 2, 28, 24}, 6);
    Panel(cr, {22, 20, 116, 102}, 24, Hex(0xFFFFFF));
    cairo_new_path(cr);
    RoundedRectPath(cr, {22, 60, 116, 22}, 4);
    SetColor(cr, Hex(0xFF7EB0));
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        RoundedRectPath(cr, {40 + i * 22.0f, 32, 10, 20}, 5);
        SetColor(cr, {0.3f, 0.3f, 0.45f, 0.35f});
        cairo_fill(cr);
    }
    // The cone and the lens.
    cairo_new_path(cr);
    cairo_move_to(cr, 44, 120);
    cairo_line_to(cr, 116, 120);
    cairo_line_to(cr, 94, 178);
    cairo_line_to(cr, 66, 178);
    cairo_close_path(cr);
    SetLinear(cr, {44, 0}, {116, 0}, {{0, Hex(0x8C92A8)}, {0.35f, Hex(0xE8EBF3)}, {1, Hex(0x7A8098)}});
    cairo_fill_preserve(cr);
    Outline(cr, 3.5f);
    Light(cr, {80, 182}, 12, Hex(0xFF3D6E));
}

constexpr int kBeamW = 50, kBeamH = 600;

void LaserBeam(cairo_t* cr) {
    // The stops are symmetric about the middle, giving a near-white core at x 25 that fades to
    // nothing at both sides.
    SetLinear(cr, {0, 0}, {kBeamW, 0},
              {{0, {1, 0.2f, 0.4f, 0}},
               {0.3f, {1, 0.3f, 0.5f, 0.45f}},
               {0.5f, {1, 0.95f, 0.97f, 1}},
               {0.7f, {1, 0.3f, 0.5f, 0.45f}},
               {1, {1, 0.2f, 0.4f, 0}}});
    cairo_rectangle(cr, 0, 0, kBeamW, kBeamH);
    cairo_fill(cr);
    // Fade out towards the bottom end.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    SetLinear(cr, {0, 0}, {0, kBeamH}, {{0, {1, 1, 1, 1}}, {0.85f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0.3f}}});
    cairo_paint(cr);
    // Back to normal painting, since the operator would otherwise stay set on the context.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void LaserSpot(cairo_t* cr) {
    Vector2 c{60, 60};
    cairo_new_path(cr);
    CirclePath(cr, c, 58);
    SetRadial(cr, c, 0, 58,
              {{0, {1, 1, 0.9f, 1}},
               {0.2f, {1, 0.75f, 0.4f, 0.9f}},
               {0.5f, {1, 0.3f, 0.3f, 0.45f}},
               {1, {1, 0.2f, 0.3f, 0}}});
    cairo_fill(cr);
    Scatter rnd(91);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 10; ++i) {
        // Rays begin inside the glow and end at most 54 from the centre, so even with round caps
        // they stay within its radius of 58.
        float a = rnd.Range(0, 6.28f), r0 = rnd.Range(12, 20), r1 = rnd.Range(32, 54);
        cairo_new_path(cr);
        cairo_move_to(cr, c.x + std::cos(a) * r0, c.y + std::sin(a) * r0);
        cairo_line_to(cr, c.x + std::cos(a) * r1, c.y + std::sin(a) * r1);
        SetColor(cr, {1, 0.9f, 0.5f, 0.9f});
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

// The hold button: a big red push button in a metal ring, "HOLD" under a
// laser bolt; pressed, it sits lower and glows.
void HoldButton(cairo_t* cr, bool pressed) {
    Vector2 c{120, 112};
    SoftShadow(cr, [&](cairo_t* g) { CirclePath(g, {c.x, c.y + 8}, 104); }, 10, {0, 0}, {0.25f, 0.1f, 0.25f, 0.45f});
    cairo_new_path(cr);
    CirclePath(cr, {c.x, c.y + 6}, 104);
    SetLinear(cr, {0, 10}, {0, 220}, {{0, Hex(0xF4F6FB)}, {0.5f, Hex(0xA7ADBF)}, {1, Hex(0xDADEE8)}});
    cairo_fill_preserve(cr);
    Outline(cr, 4);
    if (pressed) {
        cairo_new_path(cr);
        // Must come before the cap, which hides the middle of this glow and leaves only the part
        // over the ring.
        CirclePath(cr, {c.x, c.y + 6}, 96);
        SetRadial(cr, {c.x, c.y + 6}, 60, 100, {{0, {1, 0.3f, 0.4f, 0.8f}}, {1, {1, 0.3f, 0.4f, 0}}});
        cairo_fill(cr);
    }
    // Only the cap moves. Its centre is at y 106 when up and 116 when pressed, while the dark disc
    // behind it stays at 120, so the visible side shrinks from 14 pixels to 4. The bolt and the
    // word are placed from top and move with the cap.
    float drop = pressed ? 10 : 0;
    Vector2 top{c.x, c.y - 6 + drop};
    cairo_new_path(cr);
    CirclePath(cr, {c.x, c.y + 8}, 84);
    SetColor(cr, Hex(0x9C1A3A));
    cairo_fill(cr);
    RoundButton(cr, top, 84, pressed ? Hex(0xFF6A85) : Hex(0xFF3D62));
    // A lightning bolt for the laser.
    cairo_new_path(cr);
    PolygonPath(cr, {{top.x + 8, top.y - 56},
                     {top.x - 22, top.y - 14},
                     {top.x - 2, top.y - 14},
                     {top.x - 12, top.y + 14},
                     {top.x + 22, top.y - 26},
                     {top.x + 2, top.y - 26}});
    SetColor(cr, {1, 1, 1, 1});
    cairo_fill(cr);
    DrawText(cr, "HOLD", {top.x, top.y + 50},
             {.size = 40, .fill = {1, 1, 1, 1}, .outline = Hex(0x9C1A3A), .outlineWidth = 7});
}

constexpr int kPrinterW = 700, kPrinterH = 160;

void Printer(cairo_t* cr) {
    SoftShadow(cr,
               [](cairo_t* g) {
                   RoundedRectPath(g, {14, 20, 672, 110}, 40);
               },
               10, {0, 8}, {0.2f, 0.1f, 0.3f, 0.3f});
    Panel(cr, {14, 18, 672, 108}, 40, Hex(0xB79CFF));
    cairo_new_path(cr);
    RoundedRectPath(cr, {40, 34, 620, 20}, 10);
    SetColor(cr, {1, 1, 1, 0.5f});
    cairo_fill(cr);
    // Four ink windows.
    const Color inks[] = {Hex(0x35D0F5), Hex(0xFF4FA0), Hex(0xFFE14F), Hex(0x3A3050)};
    for (int i = 0; i < 4; ++i) {
        Rect w{210 + i * 72.0f, 60, 56, 44};
        cairo_new_path(cr);
        RoundedRectPath(cr, w, 10);
        SetColor(cr, Hex(0xFFFFFF));
        cairo_fill_preserve(cr);
        Outline(cr, 3);
        cairo_new_path(cr);
        // The ink starts 14 pixels below the window's top but stops 6 above its bottom, leaving
        // more white above it.
        RoundedRectPath(cr, {w.x + 6, w.y + 14, w.width - 12, w.height - 20}, 6);
        SetColor(cr, inks[i]);
        cairo_fill(cr);
    }
    for (float x : {70.0f, 630.0f}) Light(cr, {x, 82}, 12, x < 100 ? Hex(0x54D3A0) : Hex(0xFFD23F));
    // The print slot along the bottom edge.
    cairo_new_path(cr);
    // Reaches from 120 to 136, past the panel's lower edge at 126, so the slot overhangs the body.
    RoundedRectPath(cr, {60, 120, 580, 16}, 8);
    SetColor(cr, Hex(0x2B2440));
    cairo_fill(cr);
}

void PrintLight(cairo_t* cr) {
    SetLinear(cr, {0, 0}, {0, 60},
              {{0, {0.6f, 0.95f, 1, 0}},
               {0.45f, {0.8f, 1, 1, 0.8f}},
               {0.5f, {1, 1, 1, 1}},
               {0.55f, {0.8f, 1, 1, 0.8f}},
               {1, {0.6f, 0.95f, 1, 0}}});
    cairo_rectangle(cr, 0, 0, 600, 60);
    cairo_fill(cr);
    // Multiplies the bar by a sideways fade, so its first and last 60 pixels taper off without
    // changing the bright line's colours.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    SetLinear(cr, {0, 0}, {600, 0}, {{0, {1, 1, 1, 0}}, {0.1f, {1, 1, 1, 1}}, {0.9f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}});
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void Wand(cairo_t* cr) {
    // The handle is drawn first, because its top at y 90 has to disappear behind the star, whose
    // radius reaches 58 + 44 = 102.
    cairo_new_path(cr);
    cairo_move_to(cr, 56, 90);
    cairo_line_to(cr, 66, 90);
    cairo_line_to(cr, 70, 292);
    cairo_line_to(cr, 52, 292);
    cairo_close_path(cr);
    SetLinear(cr, {52, 0}, {70, 0}, {{0, Hex(0xB57CE0)}, {0.4f, Hex(0xE8C9FF)}, {1, Hex(0x7A45B0)}});
    cairo_fill_preserve(cr);
    Outline(cr, 3);
    cairo_new_path(cr);
    CirclePath(cr, {60, 56}, 56);
    SetRadial(cr, {60, 56}, 0, 56, {{0, {1, 0.95f, 0.6f, 0.7f}}, {1, {1, 0.9f, 0.6f, 0}}});
    cairo_fill(cr);
    cairo_new_path(cr);
    StarPath(cr, {60, 58}, 44, 20, 5);
    SetLinear(cr, {0, 14}, {0, 100}, {{0, Hex(0xFFF6B0)}, {1, Hex(0xFFB21F)}});
    cairo_fill_preserve(cr);
    Outline(cr, 3.5f);
    for (auto [x, y, r] : {std::tuple{18.0f, 22.0f, 9.0f}, {104, 30, 7}, {100, 100, 8}}) {
        cairo_new_path(cr);
        TwinklePath(cr, {x, y}, r, 0.15f);
        SetColor(cr, {1, 1, 1, 1});
        cairo_fill(cr);
    }
}

}  // namespace

void QueueMachineArt(MachineArt& out, ArtJobs& jobs) {
    Queue(jobs, out.laserBody, kBodyW, kBodyH, {"laser-body"}, LaserBody);
    // The offsets below treat the top middle of the head and beam as their origin, matching the
    // {0.5f, 1} given here, so both hang down from their joints.
    Queue(jobs, out.laserHead, kHeadW, kHeadH, {"laser-head", 100, {0.5f, 1}}, LaserHead);
    Queue(jobs, out.laserBeam, kBeamW, kBeamH, {"laser-beam", 100, {0.5f, 1}}, LaserBeam);
    Queue(jobs, out.laserSpot, 120, 120, {"laser-spot"}, LaserSpot);
    Queue(jobs, out.laserButton, 240, 240, {"laser-button"}, [](cairo_t* cr) { HoldButton(cr, false); });
    Queue(jobs, out.laserButtonPressed, 240, 240, {"laser-button-pressed"}, [](cairo_t* cr) { HoldButton(cr, true); });
    Queue(jobs, out.printer, kPrinterW, kPrinterH, {"art-printer"}, Printer);
    Queue(jobs, out.printLight, 600, 60, {"art-print-light"}, PrintLight);
    Queue(jobs, out.printBrush, 120, 300, {"art-wand"}, Wand);
    // Turns pixels from the body's top left into hundredths from its centre, flipping y because
    // pictures count downwards. Here x is (320 - 320) / 100 = 0 and y is (130 - 182) / 100 =
    // -0.52.
    out.laserHeadOffset = {(kHeadMount.x - kBodyW / 2.0f) / 100, (kBodyH / 2.0f - kHeadMount.y) / 100};
    // Relative to the head rather than the body: 192 pixels below the head's top gives -1.92.
    out.laserBeamOffset = {0, -kNozzleY / 100};
}

}  // namespace content::art
