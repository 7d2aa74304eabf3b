// The hand tools: water sprayer, towel, hair dryer, spray cans and glitter
// brushes. Pictures are 100 pixels per world unit; positions below are pixels
// (y down) unless they are offsets from the pivot.
#include <cairo.h>

#include <cmath>

#include "content/art/cases/LayerDesigns.h"
#include "content/art/common/CommonArtJobs.h"
#include "content/art/kit/Noise.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/UiKit.h"

namespace content::art {

using engine::Color;
using engine::Rect;
using engine::Vector2;

namespace {

// Paints the hand tools and the mist and air that leave them, and places their working points. A
// drawing function works in the pixel box given by the size constants beside it; QueueToolArt
// pairs it with a sprite slot, a name and, where needed, a pivot, then turns nozzle pixels into
// world offsets. The cans share SprayCan, which calls back for the label, and the brushes share
// Brush. Fill and Outline use up the current path, while CylinderShade merely sets the source, so
// a fill must follow it. Pixel positions, pivots and offsets depend on each other and must be
// changed together.
constexpr float kPpu = 100;

// An offset in world units from a picture's centre pivot to a pixel of it.
Vector2 FromCentre(Vector2 pixel, int width, int height) {
    // Flips y, since pixels count down and world units up. The sprayer's nozzle at (14, 64) in a
    // 220 x 340 picture becomes (-0.96, 1.06): left of the centre and above it.
    return {(pixel.x - width / 2.0f) / kPpu, (height / 2.0f - pixel.y) / kPpu};
}

void Fill(cairo_t* cr, Color c) {
    SetColor(cr, c);
    cairo_fill(cr);
}

// Strokes along the middle of the path and clears it. Callers that also fill the shape use
// cairo_fill_preserve beforehand, as a plain fill would leave nothing to stroke.
void Outline(cairo_t* cr, Color c, float width) {
    SetColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A vertical plastic or metal body shaded like a cylinder.
void CylinderShade(cairo_t* cr, float x0, float x1, Color c) {
    // Shades across x alone, from x0 to x1 in the current coordinates, so these should be the
    // body's edges. The highlight lies at 22 percent: for a body from 44 to 180 that is x = 73.92.
    SetLinear(cr, {x0, 0}, {x1, 0},
              {{0, Darker(c, 0.25f)},
               {0.22f, Lighter(c, 0.35f)},
               {0.45f, c},
               {0.85f, Darker(c, 0.18f)},
               {1, Darker(c, 0.35f)}});
}

// ---------------------------------------------------------------- water spray

constexpr int kSprayW = 220, kSprayH = 340;
// The middle height of the nozzle piece at the end of WaterSpray. The drawing has its own numbers
// and does not read this constant, so moving the nozzle means changing both, or the mist starts
// beside it.
constexpr Vector2 kSprayNozzle{14, 64};

void WaterSpray(cairo_t* cr) {
    const Color ink = Hex(0x3D4F7A);
    // Bottle: clear blue plastic with water inside.
    Rect body{44, 128, 136, 200};
    SoftShadow(cr, [&](cairo_t* g) { RoundedRectPath(g, body, 42); }, 8, {4, 6}, {0.1f, 0.2f, 0.4f, 0.35f});
    cairo_new_path(cr);
    RoundedRectPath(cr, body, 42);
    CylinderShade(cr, body.x, body.x + body.width, Hex(0xBFE6FF, 0.95f));
    cairo_fill_preserve(cr);
    Outline(cr, ink, 4);
    cairo_save(cr);
    cairo_new_path(cr);
    // Inset by 6 on all sides, with the corner radius reduced by the same 6 to keep the curves
    // parallel. The clip holds the water and bubbles inside the bottle's outline.
    RoundedRectPath(cr, {body.x + 6, body.y + 6, body.width - 12, body.height - 12}, 36);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, body.x, 196);
    // Steps from the left wall at 44 to the right wall at 180 in exactly 17 steps of 8, so the
    // surface meets both sides. The sine moves it up to 5 pixels around y = 196.
    for (float x = body.x; x <= body.x + body.width; x += 8) cairo_line_to(cr, x, 196 + 5 * std::sin(x / 14));
    cairo_line_to(cr, body.x + body.width, body.y + body.height);
    cairo_line_to(cr, body.x, body.y + body.height);
    cairo_close_path(cr);
    CylinderShade(cr, body.x, body.x + body.width, Hex(0x4FB3F6, 0.9f));
    cairo_fill(cr);
    for (auto [x, y, r] : {std::tuple{90.0f, 250.0f, 7.0f}, {120, 280, 5}, {140, 230, 4}, {100, 300, 4}}) {
        cairo_new_path(cr);
        CirclePath(cr, {x, y}, r);
        Fill(cr, {1, 1, 1, 0.55f});
    }
    // Lifts the clip before the neck, trigger and head, which reach outside the bottle's inner
    // shape.
    cairo_restore(cr);
    cairo_new_path(cr);
    RoundedRectPath(cr, {body.x + 16, body.y + 24, 14, body.height - 60}, 7);
    Fill(cr, {1, 1, 1, 0.6f});
    // A label with a drop on it.
    cairo_new_path(cr);
    RoundedRectPath(cr, {70, 220, 84, 70}, 14);
    Fill(cr, {1, 1, 1, 0.9f});
    cairo_new_path(cr);
    cairo_move_to(cr, 112, 232);
    cairo_curve_to(cr, 128, 252, 132, 262, 128, 270);
    cairo_curve_to(cr, 124, 282, 100, 282, 96, 270);
    cairo_curve_to(cr, 92, 262, 96, 252, 112, 232);
    Fill(cr, Hex(0x3D9BE9));
    // Neck and collar.
    cairo_new_path(cr);
    RoundedRectPath(cr, {82, 108, 60, 28}, 8);
    CylinderShade(cr, 82, 142, Hex(0xF2F4FA));
    cairo_fill_preserve(cr);
    Outline(cr, ink, 4);
    // Trigger lever.
    cairo_new_path(cr);
    // The lever and the neck are drawn before the head, so the head covers their upper ends.
    cairo_move_to(cr, 78, 88);
    cairo_curve_to(cr, 58, 110, 52, 140, 60, 168);
    cairo_curve_to(cr, 66, 174, 74, 172, 76, 164);
    cairo_curve_to(cr, 72, 140, 80, 116, 96, 100);
    cairo_close_path(cr);
    SetLinear(cr, {50, 0}, {96, 0}, {{0, Hex(0xFF8FB8)}, {1, Hex(0xE9558C)}});
    cairo_fill_preserve(cr);
    Outline(cr, ink, 4);
    // Head with the nozzle pointing left.
    cairo_new_path(cr);
    cairo_move_to(cr, 172, 112);
    cairo_line_to(cr, 172, 56);
    cairo_curve_to(cr, 172, 30, 150, 22, 128, 26);
    cairo_line_to(cr, 34, 44);
    cairo_curve_to(cr, 20, 46, 16, 52, 16, 62);
    cairo_curve_to(cr, 16, 74, 24, 80, 36, 80);
    cairo_line_to(cr, 92, 86);
    cairo_line_to(cr, 96, 112);
    cairo_close_path(cr);
    SetLinear(cr, {0, 24}, {0, 112}, {{0, Hex(0xFFB8D2)}, {0.5f, Hex(0xFF7EB0)}, {1, Hex(0xE2528A)}});
    cairo_fill_preserve(cr);
    Outline(cr, ink, 4);
    cairo_new_path(cr);
    RoundedRectPath(cr, {60, 34, 100, 12}, 6);
    Fill(cr, {1, 1, 1, 0.55f});
    cairo_new_path(cr);
    RoundedRectPath(cr, {6, 52, 18, 24}, 6);
    SetColor(cr, Hex(0xF2F4FA));
    cairo_fill_preserve(cr);
    Outline(cr, ink, 3.5f);
}

constexpr int kMistW = 200, kMistH = 170;

void WaterMist(cairo_t* cr) {
    // A cone of droplets fanning out to the left from the right-hand middle.
    cairo_new_path(cr);
    // The tip of the cone is the middle of the right edge, the same point as the pivot {1, 0.5}
    // given when the mist is queued. Move one and the mist no longer starts at its pivot.
    cairo_move_to(cr, kMistW, kMistH / 2.0);
    cairo_line_to(cr, 10, 10);
    cairo_curve_to(cr, -10, kMistH / 2.0, -10, kMistH / 2.0, 10, kMistH - 10);
    cairo_close_path(cr);
    // The gradient is centred on the tip and clear at radius 200, the picture's width, so the mist
    // fades out towards the left.
    SetRadial(cr, {kMistW, kMistH / 2.0f}, 10, kMistW,
              {{0, {0.75f, 0.9f, 1, 0.9f}}, {0.6f, {0.8f, 0.93f, 1, 0.45f}}, {1, {0.8f, 0.93f, 1, 0}}});
    cairo_fill(cr);
    Scatter rnd(41);
    for (int i = 0; i < 90; ++i) {
        float t = rnd.Next();
        float x = kMistW - t * (kMistW - 12);
        // The spread grows with the distance t from the tip, which keeps the droplets inside the
        // cone. At t = 0.5 a droplet has x = 106 and strays at most 36.5 pixels up or down from
        // the middle.
        float spread = (kMistH / 2.0f - 12) * t;
        float y = kMistH / 2.0f + rnd.Range(-spread, spread);
        cairo_new_path(cr);
        CirclePath(cr, {x, y}, rnd.Range(1.5f, 4.5f) * (0.5f + t));
        Fill(cr, {0.95f, 0.98f, 1, 1.0f - t * 0.4f});
        cairo_new_path(cr);
        // A smaller bluish dot over the pale droplet, with a size drawn anew, so the share it
        // covers varies from droplet to droplet.
        CirclePath(cr, {x, y}, rnd.Range(1.5f, 4.5f) * (0.5f + t) * 0.5f);
        Fill(cr, {0.45f, 0.7f, 0.95f, 0.5f});
    }
}

// ---------------------------------------------------------------- towel

constexpr int kTowelW = 300, kTowelH = 220;

void Towel(cairo_t* cr) {
    const Color cloth = Hex(0xFFB3C9), ink = Hex(0x9C3D62);
    // Adds the towel's outline to whichever context it is given. It serves the shadow, the fill,
    // the clip and the final stroke, since cairo clears the path after each fill, clip or stroke
    // that does not preserve it.
    auto body = [](cairo_t* g) {
        cairo_move_to(g, 20, 60);
        cairo_curve_to(g, 90, 40, 200, 36, 280, 50);
        cairo_curve_to(g, 292, 100, 290, 160, 282, 196);
        cairo_curve_to(g, 200, 208, 90, 212, 22, 196);
        cairo_curve_to(g, 12, 150, 12, 100, 20, 60);
        cairo_close_path(g);
    };
    SoftShadow(cr, body, 8, {4, 8}, {0.4f, 0.1f, 0.2f, 0.35f});
    cairo_new_path(cr);
    body(cr);
    SetLinear(cr, {0, 40}, {0, 210}, {{0, Lighter(cloth, 0.25f)}, {1, Darker(cloth, 0.1f)}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    // Terry loops.
    RasterFill(
        cr,
        [](float x, float y) {
            // Dividing by 3 before the cast gives blocks of 3 x 3 pixels one common value, which
            // makes the loops coarser than single pixels.
            float loop = Hash01(int(x / 3), int(y / 3), 51);
            return Color{1, 1, 1, 0.22f * loop};
        },
        1);
    // Stripes near the ends and the fold in the middle.
    for (float x : {52.0f, 66.0f, 232.0f, 246.0f}) {
        cairo_new_path(cr);
        // Spans the full picture height and relies on the clip to end the stripe at the towel's
        // curved edges.
        cairo_rectangle(cr, x, 0, 8, kTowelH);
        Fill(cr, Hex(0xFFFFFF, 0.85f));
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 20, 118);
    cairo_curve_to(cr, 100, 108, 200, 106, 288, 116);
    cairo_line_to(cr, 288, 140);
    cairo_curve_to(cr, 200, 128, 100, 130, 20, 140);
    cairo_close_path(cr);
    // Dark at the upper edge and clear at the lower one, so the strip reads as a fold casting a
    // shadow downwards.
    SetLinear(cr, {0, 110}, {0, 140}, {{0, WithAlpha(Darker(cloth, 0.3f), 0.45f)}, {1, {1, 1, 1, 0}}});
    cairo_fill(cr);
    cairo_restore(cr);
    // Stroked after the restore: under the clip the outer 2 pixels of the 4 pixel line would be
    // cut away.
    cairo_new_path(cr);
    body(cr);
    Outline(cr, ink, 4);
}

// ---------------------------------------------------------------- hair dryer

constexpr int kDryerW = 360, kDryerH = 290;
// Lies at the dryer's mouth, whose dark ellipse is centred on (20, 92). HairDryer does not read
// this constant either, so keep the two in step.
constexpr Vector2 kDryerNozzle{18, 92};

void HairDryer(cairo_t* cr) {
    const Color shell = Hex(0xB79CFF), ink = Hex(0x4A3680);
    // Handle, slanted back under the barrel.
    auto handle = [](cairo_t* g) {
        // The handle starts at y = 140, above the barrel's lower edge there, and is drawn first so
        // that the barrel hides the joint.
        cairo_move_to(g, 210, 140);
        cairo_line_to(g, 268, 140);
        cairo_line_to(g, 292, 262);
        cairo_curve_to(g, 294, 280, 262, 286, 250, 276);
        cairo_close_path(g);
    };
    SoftShadow(cr, handle, 8, {4, 6}, {0.2f, 0.1f, 0.4f, 0.35f});
    cairo_new_path(cr);
    handle(cr);
    SetLinear(cr, {220, 0}, {290, 0}, {{0, Lighter(shell, 0.25f)}, {1, Darker(shell, 0.2f)}});
    cairo_fill_preserve(cr);
    Outline(cr, ink, 4);
    for (float y : {176.0f, 206.0f}) {
        cairo_new_path(cr);
        // The buttons shift right by a fifth of their drop to follow the slanted handle: the one
        // at 206 starts 6 pixels further right than the one at 176. The test against 190 gives the
        // upper one its pink.
        RoundedRectPath(cr, {236 + (y - 176) * 0.2f, y, 26, 18}, 7);
        SetColor(cr, y < 190 ? Hex(0xFF7EB0) : Hex(0xFFFFFF));
        cairo_fill_preserve(cr);
        Outline(cr, ink, 3);
    }
    // Barrel with a rounded back.
    auto barrel = [](cairo_t* g) {
        cairo_move_to(g, 92, 40);
        cairo_line_to(g, 280, 28);
        cairo_curve_to(g, 350, 24, 350, 160, 280, 156);
        cairo_line_to(g, 92, 142);
        cairo_close_path(g);
    };
    SoftShadow(cr, barrel, 8, {4, 6}, {0.2f, 0.1f, 0.4f, 0.35f});
    cairo_new_path(cr);
    barrel(cr);
    SetLinear(cr, {0, 26}, {0, 158}, {{0, Lighter(shell, 0.5f)}, {0.35f, shell}, {1, Darker(shell, 0.25f)}});
    cairo_fill_preserve(cr);
    Outline(cr, ink, 4);
    cairo_new_path(cr);
    RoundedRectPath(cr, {110, 48, 150, 14}, 7);
    Fill(cr, {1, 1, 1, 0.6f});
    // Vents at the back.
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        // The slots lose 2 pixels at both top and bottom per step, so they stay centred on y = 94
        // while shrinking from 64 to 52 with the rounded back.
        RoundedRectPath(cr, {300 + i * 9.0f, 62 + i * 2.0f, 5, 64 - i * 4.0f}, 2.5f);
        Fill(cr, WithAlpha(ink, 0.55f));
    }
    // The nozzle.
    cairo_new_path(cr);
    cairo_move_to(cr, 96, 50);
    cairo_line_to(cr, 24, 64);
    cairo_curve_to(cr, 14, 66, 14, 118, 24, 120);
    cairo_line_to(cr, 96, 132);
    cairo_close_path(cr);
    SetLinear(cr, {0, 50}, {0, 132}, {{0, Hex(0xFFD0E2)}, {0.5f, Hex(0xFF8FB8)}, {1, Hex(0xD9517F)}});
    cairo_fill_preserve(cr);
    Outline(cr, ink, 4);
    cairo_new_path(cr);
    EllipsePath(cr, {10, 64, 20, 56});
    Fill(cr, Hex(0x3B2A5A));
    // Three glowing bars inside the mouth; they come after the dark ellipse, which would otherwise
    // cover them.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 20, 76 + i * 14.0f);
        cairo_line_to(cr, 20, 82 + i * 14.0f);
        Outline(cr, Hex(0xFF9B6B), 3);
    }
}

constexpr int kAirW = 200, kAirH = 150;

void HairDryerAir(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 5; ++i) {
        float y = 25 + i * 25.0f;
        cairo_new_path(cr);
        // The streams start close together and fan out to the left: for i = 0 the start is y = 60
        // and the end y = 25, while the middle stream begins and ends at 75.
        cairo_move_to(cr, kAirW - 6, kAirH / 2.0 + (y - kAirH / 2.0) * 0.3);
        cairo_curve_to(cr, kAirW * 0.6, y - 12, kAirW * 0.4, y + 12, 12, y);
        // Runs from right to left, so the air is strongest at the dryer and has faded to nothing
        // at x = 0.
        SetLinear(cr, {kAirW, 0}, {0, 0}, {{0, {1, 0.8f, 0.6f, 0.9f}}, {1, {1, 0.6f, 0.5f, 0}}});
        // The middle stream is 8 wide, its neighbours 6.5 and the outer two 5.
        cairo_set_line_width(cr, 8 - std::abs(i - 2) * 1.5);
        cairo_stroke(cr);
    }
}

// ---------------------------------------------------------------- spray cans

constexpr int kCanW = 140, kCanH = 320;
// Read by both SprayCan, which draws the nozzle around it, and QueueToolArt, which makes it the
// pivot, so the two stay together when it moves.
constexpr Vector2 kCanNozzle{40, 46};

// label(cr, rect) paints the can's label band.
void SprayCan(cairo_t* cr, Color cap, const std::function<void(cairo_t*, Rect)>& label) {
    const Color ink = Hex(0x3A3050);
    Rect body{20, 84, 100, 226};
    auto can = [&](cairo_t* g) { RoundedRectPath(g, body, 22, 0.7f); };
    SoftShadow(cr, can, 7, {4, 6}, {0.2f, 0.1f, 0.3f, 0.35f});
    cairo_new_path(cr);
    can(cr);
    CylinderShade(cr, body.x, body.x + body.width, Hex(0xE8EAF2));
    cairo_fill(cr);
    // Label band.
    Rect band{body.x, 132, body.width, 136};
    cairo_save(cr);
    cairo_new_path(cr);
    // Two clips in a row intersect: the label is limited to the can's outline here and to the
    // band's height by the rectangle after it.
    can(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, band.x, band.y, band.width, band.height);
    cairo_clip(cr);
    // The callback may flood its background with cairo_paint, since the clip is in force. It must
    // put back any transform it sets, because the shading below uses the can's coordinates.
    label(cr, band);
    CylinderShade(cr, band.x, band.x + band.width, {1, 1, 1, 0.0f});
    // Translucent dark edges and a light streak at a quarter of the width go over the finished
    // label, so one shading bends any design around the can.
    SetLinear(cr, {band.x, 0}, {band.x + band.width, 0},
              {{0, {0, 0, 0, 0.25f}}, {0.25f, {1, 1, 1, 0.35f}}, {0.5f, {1, 1, 1, 0}}, {1, {0, 0, 0, 0.3f}}});
    cairo_paint(cr);
    cairo_restore(cr);
    // The outline waits until the clip is gone and the label is in place, so the label cannot
    // paint over it and the line keeps its full width.
    cairo_new_path(cr);
    can(cr);
    Outline(cr, ink, 4);
    // Shoulder ring and the cap with its nozzle.
    cairo_new_path(cr);
    RoundedRectPath(cr, {34, 66, 72, 26}, 10);
    CylinderShade(cr, 34, 106, Hex(0xC9CCD8));
    cairo_fill_preserve(cr);
    Outline(cr, ink, 3.5f);
    cairo_new_path(cr);
    RoundedRectPath(cr, {46, 26, 48, 46}, 10);
    CylinderShade(cr, 46, 94, cap);
    cairo_fill_preserve(cr);
    Outline(cr, ink, 3.5f);
    cairo_new_path(cr);
    RoundedRectPath(cr, {kCanNozzle.x - 4, kCanNozzle.y - 7, 14, 14}, 4);
    Fill(cr, ink);
}

void LabelText(cairo_t* cr, Rect band, const std::string& text, Color colour) {
    TextLook look{.size = 26, .fill = {1, 1, 1, 1}, .outline = Darker(colour, 0.45f), .outlineWidth = 5};
    // Leaves 8 pixels on either side of the band. With the band used here the limit is 84, and the
    // text is placed at (70, 250), 18 above the band's lower edge.
    look = FitText(cr, text, look, band.width - 16);
    DrawText(cr, text, {band.x + band.width / 2, band.y + band.height - 18}, look);
}

void PaintCan(cairo_t* cr, Color colour) {
    SprayCan(cr, colour, [&](cairo_t* g, Rect band) {
        SetLinear(g, {0, band.y}, {0, band.y + band.height}, {{0, Lighter(colour, 0.2f)}, {1, Darker(colour, 0.1f)}});
        cairo_paint(g);
        // Three paint splashes.
        for (auto [x, y, r] : {std::tuple{52.0f, 170.0f, 16.0f}, {86, 190, 11}, {70, 214, 8}}) {
            cairo_new_path(g);
            CirclePath(g, {x, y}, r);
            SetColor(g, {1, 1, 1, 0.85f});
            cairo_fill(g);
            cairo_new_path(g);
            // Covers the middle of the white circle in nearly the label's own colour, which leaves
            // a white ring: 16 outside and 9.92 inside for the largest.
            CirclePath(g, {x, y}, r * 0.62f);
            SetColor(g, Darker(colour, 0.1f));
            cairo_fill(g);
        }
        LabelText(g, band, "PAINT", colour);
    });
}

void MixCan(cairo_t* cr, int index) {
    SprayCan(cr, MixColorOf(index, 1), [&](cairo_t* g, Rect band) {
        cairo_save(g);
        cairo_translate(g, band.x, band.y);
        // Maps the design's width onto the band but makes it 2.4 times as tall as the band. The
        // clip then shows the top 42 percent or so, which squeezes the pattern less than fitting
        // the whole height would.
        cairo_scale(g, band.width / float(kCaseTextureWidth), band.height / float(kCaseTextureHeight) * 2.4f);
        DrawMixColorDesign(g, index, {float(kCaseTextureWidth), float(kCaseTextureHeight)});
        // Back to the can's pixels, which LabelText and the shading in SprayCan expect.
        cairo_restore(g);
        LabelText(g, band, "MIX", MixColorOf(index, 2));
    });
}

void GlueCan(cairo_t* cr) {
    SprayCan(cr, Hex(0xFFD84D), [](cairo_t* g, Rect band) {
        SetLinear(g, {0, band.y}, {0, band.y + band.height}, {{0, Hex(0xFFFFFF)}, {1, Hex(0xEDE7FF)}});
        cairo_paint(g);
        cairo_new_path(g);
        // The drop is built from offsets to the band, mirrored about cx, so it follows the band if
        // that moves.
        float cx = band.x + band.width / 2;
        cairo_move_to(g, cx, band.y + 18);
        cairo_curve_to(g, cx + 22, band.y + 46, cx + 26, band.y + 60, cx + 20, band.y + 72);
        cairo_curve_to(g, cx + 14, band.y + 86, cx - 14, band.y + 86, cx - 20, band.y + 72);
        cairo_curve_to(g, cx - 26, band.y + 60, cx - 22, band.y + 46, cx, band.y + 18);
        SetLinear(g, {0, band.y + 18}, {0, band.y + 86}, {{0, Hex(0xCDE9FF)}, {1, Hex(0x7FB8FF)}});
        cairo_fill(g);
        LabelText(g, band, "GLUE", Hex(0x7A5CFF));
    });
}

// ---------------------------------------------------------------- brushes

constexpr int kBrushW = 90, kBrushH = 400;
// The lowest point of BristlesPath and also the source of the brushes' pivot, which keeps the
// pivot on the painted tip.
constexpr float kBrushTipY = 394;

// Adds to the current path without clearing it, so callers start with cairo_new_path. Brush needs
// the shape three times: for the fill, the glitter clip and the outline.
void BristlesPath(cairo_t* cr) {
    cairo_move_to(cr, 22, 300);
    cairo_curve_to(cr, 18, 340, 30, 372, 45, kBrushTipY);
    cairo_curve_to(cr, 60, 372, 72, 340, 68, 300);
    cairo_close_path(cr);
}

// A negative glitter means the plain brush, with a pink handle and clean bristles; 0 and up choose
// a glitter for both handle and tip.
void Brush(cairo_t* cr, int glitter) {
    const Color ink = Hex(0x4A3048);
    // Handle: lacquered, tapering to the top.
    cairo_new_path(cr);
    cairo_move_to(cr, 36, 12);
    cairo_curve_to(cr, 40, 6, 50, 6, 54, 12);
    cairo_line_to(cr, 62, 250);
    cairo_line_to(cr, 28, 250);
    cairo_close_path(cr);
    CylinderShade(cr, 28, 62, glitter < 0 ? Hex(0xFF8FB8) : GlitterColorOf(glitter, 1));
    cairo_fill_preserve(cr);
    Outline(cr, ink, 3.5f);
    cairo_new_path(cr);
    RoundedRectPath(cr, {38, 30, 6, 200}, 3);
    Fill(cr, {1, 1, 1, 0.5f});
    // Metal ferrule.
    cairo_new_path(cr);
    RoundedRectPath(cr, {24, 246, 42, 58}, 6);
    CylinderShade(cr, 24, 66, Hex(0xD4D8E4));
    cairo_fill_preserve(cr);
    Outline(cr, ink, 3.5f);
    for (float y : {262.0f, 286.0f}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 26, y);
        cairo_line_to(cr, 64, y);
        Outline(cr, WithAlpha(ink, 0.5f), 2);
    }
    // Bristles: plain, or dipped in glitter towards the tip.
    cairo_new_path(cr);
    BristlesPath(cr);
    CylinderShade(cr, 20, 70, Hex(0xF3E2C4));
    cairo_fill(cr);
    if (glitter >= 0) {
        cairo_save(cr);
        cairo_new_path(cr);
        BristlesPath(cr);
        cairo_clip(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, 10, 330);
        cairo_curve_to(cr, 30, 320, 60, 340, 80, 326);
        cairo_line_to(cr, 80, kBrushH);
        cairo_line_to(cr, 10, kBrushH);
        cairo_close_path(cr);
        // Narrows the bristle clip to the part below the wavy line, so the glitter looks dipped
        // and the upper bristles stay plain.
        cairo_clip(cr);
        // Set after the clips, which keep their place. The design of 220 x 340 shrinks to 66 x 102
        // and covers x 14 to 80 and y 300 to 402, enough to reach past the tip at 394.
        cairo_translate(cr, 14, 300);
        cairo_scale(cr, 0.3, 0.3);
        DrawGlitterDesign(cr, glitter, {220, 340});
        cairo_restore(cr);
    }
    for (float x : {34.0f, 45.0f, 56.0f}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 306);
        // The three hairs start apart and meet at x = 45 near the tip. The factor 0.4 draws the
        // second control point inwards: for x = 34 it lies at 40.6.
        cairo_curve_to(cr, x, 340, 45 + (x - 45) * 0.4f, 370, 45, 388);
        Outline(cr, {0.4f, 0.3f, 0.2f, 0.25f}, 1.5f);
    }
    cairo_new_path(cr);
    BristlesPath(cr);
    Outline(cr, ink, 3.5f);
}

}  // namespace

void QueueToolArt(ToolArt& out, ArtJobs& jobs) {
    Queue(jobs, out.waterSpray, kSprayW, kSprayH, {"tool-water-spray"}, WaterSpray);
    // The pivot is the right-hand middle, the tip of the cone, so a mist placed at waterMistOffset
    // starts at the sprayer's nozzle. The dryer's air uses the same pivot for the same reason.
    Queue(jobs, out.waterMist, kMistW, kMistH, {"tool-water-mist", kPpu, {1, 0.5f}}, WaterMist);
    Queue(jobs, out.towel, kTowelW, kTowelH, {"tool-towel"}, Towel);
    Queue(jobs, out.hairDryer, kDryerW, kDryerH, {"tool-hair-dryer"}, HairDryer);
    Queue(jobs, out.hairDryerAir, kAirW, kAirH, {"tool-hair-dryer-air", kPpu, {1, 0.5f}}, HairDryerAir);
    // The cans hang from their nozzle: the bottle puts its pivot under the
    // finger, so the spray leaves right there.
    const engine::Vector2 nozzlePivot{kCanNozzle.x / kCanW, (kCanH - kCanNozzle.y) / kCanH};
    Queue(jobs, out.glueBottle, kCanW, kCanH, {"tool-glue-can", kPpu, nozzlePivot}, GlueCan);
    // Pivots are fractions of the picture with y counted up, so the tip at pixel 394 of 400
    // becomes 0.015.
    const engine::Vector2 tipPivot{0.5f, (kBrushH - kBrushTipY) / kBrushH};
    Queue(jobs, out.glitterBrush, kBrushW, kBrushH, {"tool-brush", kPpu, tipPivot}, [](cairo_t* cr) { Brush(cr, -1); });
    // This list and the two below are sized before their loops, because Queue is handed references
    // to their elements. The jobs take i by value, as the loop variable is gone once the loop
    // ends.
    out.solidSprayBottles.resize(kSolidColorCount);
    for (int i = 0; i < kSolidColorCount; ++i)
        Queue(jobs, out.solidSprayBottles[size_t(i)], kCanW, kCanH,
              {"tool-paint-can-" + std::to_string(i), kPpu, nozzlePivot},
              [i](cairo_t* cr) { PaintCan(cr, SolidColorOf(i)); });
    out.mixColorSprayBottles.resize(kMixColorCount);
    for (int i = 0; i < kMixColorCount; ++i)
        Queue(jobs, out.mixColorSprayBottles[size_t(i)], kCanW, kCanH,
              {"tool-mix-can-" + std::to_string(i), kPpu, nozzlePivot}, [i](cairo_t* cr) { MixCan(cr, i); });
    out.glitterBrushes.resize(kGlitterCount);
    for (int i = 0; i < kGlitterCount; ++i)
        Queue(jobs, out.glitterBrushes[size_t(i)], kBrushW, kBrushH,
              {"tool-glitter-brush-" + std::to_string(i), kPpu, tipPivot}, [i](cairo_t* cr) { Brush(cr, i); });

    // Measured from the picture's centre, so it holds while the sprayer is queued without a pivot
    // of its own.
    out.waterMistOffset = FromCentre(kSprayNozzle, kSprayW, kSprayH);
    // The hit areas sit in the thick of the mist and the air, where the tool
    // is held (the scene's grip box is centred on them), so they act under
    // the finger.
    out.waterSprayHit = out.waterMistOffset + engine::Vector2{-0.5f, 0};
    out.towelHit = {0, 0};
    out.hairDryerAirOffset = FromCentre(kDryerNozzle, kDryerW, kDryerH);
    // Half a unit, or 50 pixels, further out than the nozzle: -1.62 becomes -2.12 in x, and y
    // stays at 0.53.
    out.hairDryerHit = out.hairDryerAirOffset + engine::Vector2{-0.5f, 0};
    out.bottleNozzle = {0, 0};  // the cans' pivot
    out.hitSize = {1.0f, 1.0f};
}

}  // namespace content::art
