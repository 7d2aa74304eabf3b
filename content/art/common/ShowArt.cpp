// The final show: big hearts, like badges, the like counter, the stage rays
// and spotlight, and the completion panel's banner and coins.
#include <cairo.h>

#include <cmath>

#include "content/art/common/CommonArtJobs.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/UiKit.h"

namespace content::art {

using engine::Color;
using engine::Rect;
using engine::Vector2;

namespace {

// Paints the pictures of the closing show and hands them over as queued jobs. QueueShowArt pairs a
// slot of ShowArt with a pixel size, a name and a drawing function. The functions work in fixed
// pixel positions chosen for that size, so the two must change together. They paint back to front,
// bodies before glyphs and words. The like badges share one function and differ just in word and
// colour, which travel inside the job.
void LikeBadge(cairo_t* cr, const std::string& word, Color colour) {
    // A speech burst with the word, and a round thumbs-up badge over its left end.
    std::vector<Vector2> burst;
    Vector2 c{320, 170};
    for (int i = 0; i < 28; ++i) {
        float a = i * 2 * engine::kPi / 28;
        // Even i reaches out to 1.12 and odd i stays at 1, so 28 corners give a burst with 14
        // points.
        float r = i % 2 ? 1.0f : 1.12f;
        burst.push_back({c.x + std::cos(a) * 185 * r, c.y + std::sin(a) * 105 * r});
    }
    SoftShadow(cr, [&](cairo_t* g) { PolygonPath(g, burst); }, 10, {0, 8}, {0.25f, 0.1f, 0.25f, 0.45f});
    cairo_new_path(cr);
    PolygonPath(cr, burst);
    SetLinear(cr, {0, 50}, {0, 290}, {{0, Hex(0xFFFFFF)}, {1, Hex(0xFFF0F6)}});
    cairo_fill_preserve(cr);
    SetColor(cr, colour);
    cairo_set_line_width(cr, 8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    TextLook look{.size = 76,
                  .fill = Lighter(colour, 0.2f),
                  .fillBottom = Darker(colour, 0.15f),
                  .outline = Darker(colour, 0.45f),
                  .outlineWidth = 10,
                  .shadow = WithAlpha(Darker(colour, 0.5f), 0.4f),
                  .shadowDrop = 6};
    // Fit first: the returned size also sets how far the text drops below c.y, 27.36 for an
    // unshrunk 76.
    look = FitText(cr, word, look, 300);
    DrawText(cr, word, {c.x + 40, c.y + look.size * 0.36f}, look);
    RoundButton(cr, {100, 160}, 92, ui::kSky);
    ShadowedGlyph(cr, Glyph::ThumbsUp, {100, 150}, 110, {1, 1, 1, 1});
}

void LikeCounter(cairo_t* cr) {
    Rect r{30, 20, 380, 84};
    SoftShadow(cr, [&](cairo_t* g) { RoundedRectPath(g, r, 42); }, 8, {0, 6}, {0.25f, 0.1f, 0.25f, 0.45f});
    cairo_new_path(cr);
    // The radius 42 is half the height of 84, which rounds both ends into half circles.
    RoundedRectPath(cr, r, 42);
    SetLinear(cr, {0, r.y}, {0, r.y + r.height}, {{0, Hex(0xFFFFFF)}, {1, Hex(0xFFE3EE)}});
    cairo_fill_preserve(cr);
    SetColor(cr, ui::kPinkDeep);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    GlossyHeart(cr, {56, 62}, 96, Hex(0xFF3D6E));
}

void StageRays(cairo_t* cr) {
    Vector2 c{270, 270};
    const int rays = 18;
    for (int i = 0; i < rays; ++i) {
        // A ray fills half of its 20 degree step, so rays and gaps are equally wide: i = 1 covers
        // 20 to 30 degrees.
        float a0 = i * 2 * engine::kPi / rays, a1 = a0 + engine::kPi / rays;
        cairo_new_path(cr);
        cairo_move_to(cr, c.x, c.y);
        cairo_arc(cr, c.x, c.y, 270, a0, a1);
        cairo_close_path(cr);
        // Alpha reaches zero at radius 270, half the picture's width, so the rays show no hard
        // rim.
        SetRadial(cr, c, 20, 270, {{0, {1, 1, 0.85f, 0.9f}}, {0.7f, {1, 0.92f, 0.95f, 0.4f}}, {1, {1, 1, 1, 0}}});
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    CirclePath(cr, c, 150);
    SetRadial(cr, c, 0, 150, {{0, {1, 1, 0.9f, 0.8f}}, {1, {1, 0.9f, 0.95f, 0}}});
    cairo_fill(cr);
}

void Spotlight(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 270, 230);
    // Squashes the circle and its gradient together into a pool 250 wide and 75 high to either
    // side of the centre. The restore below must come before the beam, which uses plain pixels.
    cairo_scale(cr, 1, 0.3);
    cairo_new_path(cr);
    CirclePath(cr, {0, 0}, 250);
    SetRadial(cr, {0, 0}, 0, 250, {{0, {1, 1, 0.92f, 0.95f}}, {0.6f, {1, 0.95f, 0.9f, 0.5f}}, {1, {1, 1, 1, 0}}});
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    PolygonPath(cr, {{200, 0}, {340, 0}, {500, 230}, {40, 230}});
    SetLinear(cr, {0, 0}, {0, 230}, {{0, {1, 1, 0.95f, 0.0f}}, {1, {1, 1, 0.95f, 0.45f}}});
    cairo_fill(cr);
}

void CompleteBanner(cairo_t* cr) {
    Ribbon(cr, {110, 40, 480, 110}, ui::kPink);
    DrawText(cr, "Well Done!", {350, 118},
             {.size = 64, .fill = {1, 1, 1, 1}, .outline = Darker(ui::kPinkDeep, 0.3f), .outlineWidth = 10});
    // The first entry fixes the element type as a pair of floats; the bare braces after it convert
    // to that.
    for (auto [x, y] : {std::pair{60.0f, 40.0f}, {640, 50}, {30, 140}, {670, 150}}) {
        cairo_new_path(cr);
        TwinklePath(cr, {x, y}, 22, 0.14f);
        SetColor(cr, Hex(0xFFE06B));
        cairo_fill(cr);
    }
}

void CoinBurst(cairo_t* cr) {
    // A heap: back row first.
    const Vector2 coins[] = {{110, 90},  {210, 90},  {160, 70},  {70, 140},
                             {250, 140}, {120, 150}, {200, 150}, {160, 120}};
    // Later coins cover earlier ones where they meet, so the order of the list is the depth of the
    // heap.
    for (Vector2 c : coins) Coin(cr, c, 50);
    for (auto [x, y, r] : {std::tuple{40.0f, 50.0f, 18.0f}, {290, 40, 22}, {300, 190, 16}}) {
        cairo_new_path(cr);
        TwinklePath(cr, {x, y}, r, 0.14f);
        SetColor(cr, {1, 1, 1, 1});
        cairo_fill(cr);
    }
}

}  // namespace

void QueueShowArt(ShowArt& out, ArtJobs& jobs) {
    Queue(jobs, out.heart, 300, 270, {"show-heart"}, [](cairo_t* cr) {
        GlossyHeart(cr, {150, 146}, 232, Hex(0xFF3D6E));
    });
    // Keep the list in step with kLikeBadgeCount: a larger count would leave a null word, which
    // std::string must not be given.
    const std::pair<const char*, Color> words[kLikeBadgeCount] = {
        {"WOW!", ui::kPinkDeep}, {"AMAZING!", ui::kLilac}, {"SUPER!", ui::kOrange}, {"PERFECT!", ui::kGreen}};
    // Resize before queueing, since the calls below are handed references to elements that a later
    // resize could move.
    out.likeBadges.resize(kLikeBadgeCount);
    for (int i = 0; i < kLikeBadgeCount; ++i) {
        auto [word, colour] = words[i];
        Queue(jobs, out.likeBadges[size_t(i)], 520, 320, {"show-like-" + std::to_string(i)},
              [w = std::string(word), c = colour](cairo_t* cr) { LikeBadge(cr, w, c); });
    }
    Queue(jobs, out.likeCounter, 420, 120, {"show-like-counter"}, LikeCounter);
    // The 50 is pixels per world unit, so 540 pixels span 10.8 units.
    Queue(jobs, out.stageRays, 540, 540, {"show-rays", 50}, StageRays);
    Queue(jobs, out.spotlight, 540, 350, {"show-spotlight", 50}, Spotlight);
    Queue(jobs, out.completeBanner, 700, 180, {"show-banner"}, CompleteBanner);
    Queue(jobs, out.coinBurst, 320, 220, {"show-coins"}, CoinBurst);
}

}  // namespace content::art
