// Particle pictures: the cleaning star and sparkle, hearts, spray droplets,
// the paint dot, laser smoke, bubbles and confetti.
#include <cairo.h>

#include <cmath>

#include "content/art/common/CommonArtJobs.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/UiKit.h"

namespace content::art {

using engine::Color;
using engine::Vector2;

namespace {

// Paints small pictures with cairo in fixed pixel coordinates, one function per picture, and hands
// each to the job list. QueueEffectArt pairs a function with a canvas size, and the two must
// agree: Star centres on x 32 because its canvas is 64 wide. Nothing is drawn while queueing; the
// sprites are filled in when the jobs run. The drawing functions share no mutable state, so the
// jobs do not depend on each other's order.
void Star(cairo_t* cr) {
    Vector2 c{32, 33};
    cairo_new_path(cr);
    CirclePath(cr, c, 31);
    SetRadial(cr, c, 4, 31, {{0, {1, 0.95f, 0.6f, 0.6f}}, {1, {1, 0.9f, 0.5f, 0}}});
    cairo_fill(cr);
    cairo_new_path(cr);
    StarPath(cr, c, 24, 11, 5);
    // The gradient runs exactly from tip height to the lowest reach of the radius: 33 - 24 = 9 and
    // 33 + 24 = 57.
    SetLinear(cr, {0, 9}, {0, 57}, {{0, Hex(0xFFF6B0)}, {0.5f, Hex(0xFFD23F)}, {1, Hex(0xFFA51F)}});
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xE98A0C));
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_new_path(cr);
    EllipsePath(cr, {24, 20, 8, 5});
    SetColor(cr, {1, 1, 1, 0.85f});
    cairo_fill(cr);
}

void Sparkle(cairo_t* cr) {
    Vector2 c{32, 32};
    cairo_new_path(cr);
    CirclePath(cr, c, 30);
    SetRadial(cr, c, 0, 30, {{0, {1, 1, 1, 0.8f}}, {0.3f, {0.9f, 0.95f, 1, 0.35f}}, {1, {0.8f, 0.9f, 1, 0}}});
    cairo_fill(cr);
    cairo_new_path(cr);
    TwinklePath(cr, c, 30, 0.1f);
    SetColor(cr, {1, 1, 1, 1});
    cairo_fill(cr);
    cairo_save(cr);
    // Moving the origin to the centre first makes the 45 degree turn spin the smaller twinkle in
    // place, so its points fall between those of the big one.
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, engine::kPi / 4);
    cairo_new_path(cr);
    TwinklePath(cr, {0, 0}, 14, 0.12f);
    SetColor(cr, {1, 1, 1, 0.8f});
    cairo_fill(cr);
    cairo_restore(cr);
}

void Droplet(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 1);
    cairo_curve_to(cr, 18, 9, 21, 13, 21, 16);
    cairo_curve_to(cr, 21, 21, 17, 23, 12, 23);
    cairo_curve_to(cr, 7, 23, 3, 21, 3, 16);
    cairo_curve_to(cr, 3, 13, 6, 9, 12, 1);
    SetRadial(cr, {9, 14}, 1, {12, 15}, 11, {{0, Hex(0xFFFFFF)}, {0.5f, Hex(0xBFE6FF)}, {1, Hex(0x5DB2F0)}});
    cairo_fill(cr);
}

void PaintDot(cairo_t* cr) {
    cairo_new_path(cr);
    CirclePath(cr, {16, 16}, 15);
    SetRadial(cr, {16, 16}, 0, 15, {{0, {1, 1, 1, 1}}, {0.55f, {1, 1, 1, 0.85f}}, {1, {1, 1, 1, 0}}});
    cairo_fill(cr);
}

void Smoke(cairo_t* cr) {
    Scatter rnd(61);
    for (int i = 0; i < 9; ++i) {
        // Centres and radii are bounded so no puff is cut off: 32 - 26 = 6 on the left, 68 + 26 =
        // 94 on the right of a 100 pixel canvas.
        Vector2 c{rnd.Range(32, 68), rnd.Range(34, 66)};
        float r = rnd.Range(16, 26);
        cairo_new_path(cr);
        CirclePath(cr, c, r);
        SetRadial(cr, {c.x - r * 0.3f, c.y - r * 0.3f}, 0, c, r,
                  {{0, {0.97f, 0.96f, 0.98f, 0.55f}}, {1, {0.75f, 0.72f, 0.78f, 0}}});
        cairo_fill(cr);
    }
}

void Confetti(cairo_t* cr, int kind) {
    static const Color colours[] = {Hex(0xFF6FA8), Hex(0xFFD23F), Hex(0x4FB3F6), Hex(0x54D3A0), Hex(0xB388FF)};
    // Colours repeat after five kinds but shapes do not: kind 5 would be pink again, yet falls to
    // the default star.
    Color c = colours[kind % 5];
    SetColor(cr, c);
    cairo_new_path(cr);
    switch (kind) {
        case 0:
            cairo_save(cr);
            cairo_translate(cr, 15, 15);
            cairo_rotate(cr, 0.5);
            RoundedRectPath(cr, {-11, -6, 22, 12}, 2);
            // Restoring here leaves the tilted path intact, since cairo keeps path points already
            // transformed.
            cairo_restore(cr);
            break;
        case 1: CirclePath(cr, {15, 15}, 9); break;
        case 2: PolygonPath(cr, {{15, 3}, {27, 25}, {3, 25}}); break;
        case 3:
            // An open squiggle has no inside to fill, so it is stroked in its own colour and
            // returns before the shared fill and edge below.
            cairo_move_to(cr, 4, 20);
            cairo_curve_to(cr, 9, 4, 14, 28, 19, 12);
            cairo_curve_to(cr, 21, 6, 24, 8, 26, 10);
            cairo_set_line_width(cr, 5);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            return;
        default: StarPath(cr, {15, 16}, 13, 6, 5); break;
    }
    cairo_fill_preserve(cr);
    SetColor(cr, Darker(c, 0.2f));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

}  // namespace

void QueueEffectArt(EffectArt& out, ArtJobs& jobs) {
    Queue(jobs, out.star, 64, 64, {"fx-star"}, Star);
    Queue(jobs, out.sparkle, 64, 64, {"fx-sparkle"}, Sparkle);
    Queue(jobs, out.heart, 56, 56, {"fx-heart"}, [](cairo_t* cr) { GlossyHeart(cr, {28, 29}, 50, Hex(0xFF4F86)); });
    Queue(jobs, out.droplet, 24, 24, {"fx-droplet"}, Droplet);
    Queue(jobs, out.paintDot, 32, 32, {"fx-paint-dot"}, PaintDot);
    Queue(jobs, out.smoke, 100, 100, {"fx-smoke"}, Smoke);
    Queue(jobs, out.bubble, 50, 50, {"fx-bubble"}, [](cairo_t* cr) { SoapBubble(cr, {25, 25}, 22); });
    // Sized before queueing, because each job keeps a reference to its element and a later resize
    // could move it.
    out.confetti.resize(kConfettiCount);
    for (int i = 0; i < kConfettiCount; ++i)
        Queue(jobs, out.confetti[size_t(i)], 30, 30, {"fx-confetti-" + std::to_string(i)},
              [i](cairo_t* cr) { Confetti(cr, i); });
}

}  // namespace content::art
