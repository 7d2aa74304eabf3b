// Full-screen backdrops (drawn at half size: 540 x 960 pixels for the
// 1080 x 1920 canvas) and the wooden work board the case lies on. The studio
// and the case selection's backdrop, whose walls, shelves, desk and podium
// must run on past the 9:16 picture on longer and wider screens, are drawn
// with a margin all round; their sprites show the 9:16 picture and the
// scenes show the whole texture.
#include <cairo.h>

#include <cmath>
#include <functional>
#include <string>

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

constexpr int kW = 540, kH = 960;
constexpr float kCanvasPpu = 50;             // 540 pixels over 1080 canvas units
constexpr float kWorldPpu = kH / 20.0f;      // the camera shows 20 units
constexpr int kBoardW = 380, kBoardH = 630;  // 7.6 x 12.6 units
constexpr float kBoardPpu = 50;
// The margin drawn around the studio and the case selection: 2 units at each
// side and 3.33 above and below, enough for 4:3 and for 21:9 screens.
constexpr int kBleedX = 96, kBleedY = 160;
// Drawing coordinates of the whole texture: x runs from -96 to 636 and y from -160 to 1120, with
// the picture's corner still at 0, 0.
constexpr float kLeft = -kBleedX, kRight = kW + kBleedX, kTop = -kBleedY, kBottom = kH + kBleedY;

// The remainder of a negative number is negative in C++, which would index before an array's
// start; Wrap(-3, 5) gives 2.
int Wrap(int i, int n) { return ((i % n) + n) % n; }

// Here x is the glass's left edge and base is the surface it stands on. The lid comes after the
// paint and overlaps the glass by 4 pixels, so no gap shows.
void Jar(cairo_t* cr, float x, float base, Color paint) {
    Rect glass{x, base - 46, 40, 46};
    cairo_new_path(cr);
    RoundedRectPath(cr, glass, 9);
    SetColor(cr, {1, 1, 1, 0.75f});
    cairo_fill(cr);
    cairo_new_path(cr);
    RoundedRectPath(cr, {x + 3, base - 30, 34, 27}, 7);
    SetColor(cr, paint);
    cairo_fill(cr);
    cairo_new_path(cr);
    RoundedRectPath(cr, {x - 2, base - 54, 44, 12}, 5);
    SetColor(cr, Darker(paint, 0.15f));
    cairo_fill(cr);
    cairo_new_path(cr);
    RoundedRectPath(cr, {x + 7, base - 40, 5, 30}, 2.5f);
    SetColor(cr, {1, 1, 1, 0.6f});
    cairo_fill(cr);
}

void Plant(cairo_t* cr, Vector2 base) {
    for (int i = 0; i < 7; ++i) {
        // The quarter turn taken off here is added back in the rotation, so the leaves fan from
        // -0.96 to 0.96 radians around upright.
        float a = -engine::kPi / 2 + (i - 3) * 0.32f;
        cairo_save(cr);
        cairo_translate(cr, base.x, base.y - 30);
        cairo_rotate(cr, a + engine::kPi / 2);
        cairo_new_path(cr);
        EllipsePath(cr, {-9, -62, 18, 62});
        SetColor(cr, i % 2 ? Hex(0x6CC08A) : Hex(0x4FA872));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The pot is drawn after the leaves and its rim is 6 pixels above their pivot, so it hides
    // where they meet.
    cairo_new_path(cr);
    PolygonPath(cr,
                {{base.x - 26, base.y - 36}, {base.x + 26, base.y - 36}, {base.x + 20, base.y}, {base.x - 20, base.y}});
    SetLinear(cr, {base.x - 26, 0}, {base.x + 26, 0}, {{0, Hex(0xF59B7A)}, {1, Hex(0xD96F55)}});
    cairo_fill(cr);
}

// The height y is the board's upper surface, so a jar or plant given the same value as its base
// stands on it.
void Shelf(cairo_t* cr, float y, float x0, float x1) {
    SoftShadow(cr,
               [&](cairo_t* g) {
                   RoundedRectPath(g, {x0, y, x1 - x0, 14}, 4);
               },
               8, {0, 8}, {0.3f, 0.15f, 0.2f, 0.3f});
    cairo_new_path(cr);
    RoundedRectPath(cr, {x0, y, x1 - x0, 14}, 4);
    SetLinear(cr, {0, y}, {0, y + 14}, {{0, Hex(0xE2B07E)}, {1, Hex(0xB97E4E)}});
    cairo_fill(cr);
}

// Little flags on a sagging string.
void Bunting(cairo_t* cr, float y, float sag) {
    const Color flags[] = {ui::kPink, ui::kYellow, ui::kSky, ui::kMint, ui::kLilac};
    // A parabola that is y at both sides of the picture and y + sag in the middle: 22 and 62 for
    // the studio. Past the sides it keeps rising, to about -11 at the left end of the margin.
    auto at = [&](float x) { return y + sag * 4 * (x / kW) * (1 - x / kW); };
    cairo_new_path(cr);
    cairo_move_to(cr, kLeft, at(kLeft));
    for (float x = kLeft; x <= kRight; x += 10) cairo_line_to(cr, x, at(x));
    SetColor(cr, Hex(0x9C7A8C, 0.8f));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Counted from the first flag of the 9:16 picture, so its colours stay.
    for (int i = -3; 14 + 38 * i < kRight; ++i) {
        const float x = 14.0f + 38.0f * static_cast<float>(i);
        // Sampling the string at both upper corners tilts the flag along it.
        float y0 = at(x), y1 = at(x + 28);
        // The count starts below zero to fill the left margin, so a plain remainder will not do:
        // flag -3 takes colour 2.
        const Color flag = flags[Wrap(i, 5)];
        cairo_new_path(cr);
        PolygonPath(cr, {{x, y0}, {x + 28, y1}, {x + 14, (y0 + y1) / 2 + 34}});
        SetLinear(cr, {0, y0}, {0, y0 + 34}, {{0, Lighter(flag, 0.2f)}, {1, flag}});
        cairo_fill(cr);
    }
}

// Draws in picture coordinates but out to the margin's edges, so it relies on WithBleed to shift
// the origin. Later parts cover earlier ones: wall, bunting, shelves, frames, desk and vignette.
void Studio(cairo_t* cr) {
    SetLinear(cr, {0, 0}, {0, kH}, {{0, Hex(0xFFDDEA)}, {0.55f, Hex(0xF4D6F4)}, {1, Hex(0xE4D4F6)}});
    cairo_paint(cr);
    // Wallpaper: soft stripes and a sprinkle of tiny hearts.
    for (float x = -120; x < kRight; x += 60) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x, kTop, 30, kBottom - kTop);
        SetColor(cr, {1, 1, 1, 0.3f});
        cairo_fill(cr);
    }
    // The rows and columns start below zero and run past the far edges to cover the margin. Wrap
    // keeps odd negative rows shifted right like the others; a plain remainder would shift them
    // left.
    for (int row = -4; row < 24; ++row)
        for (int col = -2; col < 12; ++col) {
            cairo_new_path(cr);
            HeartPath(cr, {col * 60.0f + Wrap(row, 2) * 30 + 15, row * 52.0f + 20}, 10);
            SetColor(cr, WithAlpha(ui::kPink, 0.22f));
            cairo_fill(cr);
        }
    Bunting(cr, 22, 40);
    // Shelves with paint jars and a plant up in the corners.
    Shelf(cr, 150, kLeft, 150);
    // The jars stand 46 pixels apart and their lids are 44 wide, which leaves 2 between them; the
    // last lid ends at 148, just before the shelf does.
    Jar(cr, 14, 150, Hex(0xFF7AA8));
    Jar(cr, 60, 150, Hex(0x6EC8FF));
    Jar(cr, 106, 150, Hex(0xFFD54A));
    Shelf(cr, 150, 400, kRight);
    Plant(cr, {470, 150});
    // A framed heart low on the left wall and a star on the right.
    for (auto [x, y, heart] : {std::tuple{22.0f, 420.0f, true}, {462, 470, false}}) {
        cairo_new_path(cr);
        RoundedRectPath(cr, {x, y, 56, 70}, 6);
        SetColor(cr, Hex(0xFFFFFF));
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(0xD9A470));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        cairo_new_path(cr);
        if (heart) HeartPath(cr, {x + 28, y + 36}, 30);
        else
            StarPath(cr, {x + 28, y + 37}, 18, 8, 5);
        SetColor(cr, heart ? ui::kPink : ui::kYellow);
        cairo_fill(cr);
    }
    // The desk.
    float desk = kH * 0.8f;
    cairo_new_path(cr);
    cairo_rectangle(cr, kLeft, desk, kRight - kLeft, kBottom - desk);
    SetLinear(cr, {0, desk}, {0, kH}, {{0, Hex(0xF2C796)}, {1, Hex(0xD9A470)}});
    cairo_fill(cr);
    for (int i = 0; i < 7; ++i) {
        cairo_new_path(cr);
        // The last of the seven grain lines starts at 768 + 20 + 168 = 956, just inside the
        // picture's lower edge at 960.
        cairo_move_to(cr, kLeft, desk + 20 + i * 28);
        cairo_curve_to(cr, kW * 0.3, desk + 14 + i * 28, kW * 0.7, desk + 28 + i * 28, kRight, desk + 18 + i * 28);
        SetColor(cr, {0.6f, 0.38f, 0.2f, 0.12f});
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // Drawn after the desk and its grain so that this lit strip covers the join with the wall.
    cairo_new_path(cr);
    cairo_rectangle(cr, kLeft, desk - 6, kRight - kLeft, 10);
    SetLinear(cr, {0, desk - 6}, {0, desk + 4}, {{0, Hex(0xFFE3C2)}, {1, Hex(0xC98E5A)}});
    cairo_fill(cr);
    // A soft vignette draws the eye to the middle.
    SetRadial(cr, {kW / 2.0f, kH * 0.45f}, kW * 0.4f, kH * 0.75f,
              {{0, {0, 0, 0, 0}}, {1, {0.35f, 0.15f, 0.35f, 0.22f}}});
    cairo_paint(cr);
}

void WorkBoard(cairo_t* cr) {
    // Leaves 14 pixels at the sides, 10 above and 18 below; the extra room below is for the
    // shadow, which falls 10 pixels down.
    Rect board{14, 10, kBoardW - 28, kBoardH - 28};
    auto path = [&](cairo_t* g) { RoundedRectPath(g, board, 44); };
    SoftShadow(cr, path, 14, {0, 10}, {0.3f, 0.15f, 0.1f, 0.45f});
    // The clip rounds the wood's corners, and the shift starts the texture at the board's own
    // corner. Both must be undone before the edge is stroked, or the outer half of that line would
    // be cut away.
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    cairo_translate(cr, board.x, board.y);
    // Index 3 is the wood; at 118 pixels a plank, the 352-pixel board shows almost exactly three.
    DrawTextureDesign(cr, 3, {board.width, board.height});
    cairo_restore(cr);
    // Bevelled edge and a light groove round the working area.
    cairo_new_path(cr);
    path(cr);
    SetColor(cr, Hex(0x8A5530));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    RoundedRectPath(cr, {board.x + 8, board.y + 8, board.width - 16, board.height - 16}, 38);
    SetColor(cr, {1, 0.9f, 0.75f, 0.45f});
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_new_path(cr);
    RoundedRectPath(cr, {board.x + 26, board.y + 26, board.width - 52, board.height - 52}, 26);
    SetColor(cr, {0.45f, 0.25f, 0.1f, 0.25f});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (Vector2 c : {Vector2{board.x + 22, board.y + 22}, Vector2{board.x + board.width - 22, board.y + 22},
                      Vector2{board.x + 22, board.y + board.height - 22},
                      Vector2{board.x + board.width - 22, board.y + board.height - 22}}) {
        cairo_new_path(cr);
        CirclePath(cr, c, 6);
        SetRadial(cr, {c.x - 2, c.y - 2}, 0, c, 6, {{0, Hex(0xF4F6FB)}, {1, Hex(0x8C92A8)}});
        cairo_fill(cr);
    }
}

// Pastel phone cases floating about a backdrop.
void FloatingCases(cairo_t* cr, uint32_t seed, float alpha) {
    // The seed fixes the layout, so the same call repeats it. Each draw advances one shared
    // sequence, so adding, removing or moving a draw shifts everything after it.
    Scatter rnd(seed);
    const Color colours[] = {Hex(0xFFFFFF), Hex(0xFFD1E3), Hex(0xD9C9FF), Hex(0xC9ECFF), Hex(0xFFF0B3)};
    for (int i = 0; i < 9; ++i) {
        Vector2 c{rnd.Range(0, kW), rnd.Range(0, kH)};
        // A rejected position is not replaced, so nine is an upper limit and a seed may give fewer
        // cases.
        if (c.y > kH * 0.25f && c.y < kH * 0.75f && std::abs(c.x - kW / 2.0f) < 150) continue;  // keep the middle clear
        float s = rnd.Range(0.6f, 1.1f);
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_rotate(cr, rnd.Range(-0.6f, 0.6f));
        cairo_scale(cr, s, s);
        Color col = colours[rnd.Index(5)];
        cairo_new_path(cr);
        RoundedRectPath(cr, {-32, -60, 64, 120}, 14);
        // Alpha applies to each shape separately, so details laid over the body come out denser:
        // at 0.45 the two together cover about 0.70.
        SetColor(cr, WithAlpha(col, alpha));
        cairo_fill(cr);
        cairo_new_path(cr);
        RoundedRectPath(cr, {-24, -52, 24, 24}, 7);
        SetColor(cr, WithAlpha(Darker(col, 0.25f), alpha));
        cairo_fill(cr);
        cairo_new_path(cr);
        HeartPath(cr, {4, 14}, 26);
        SetColor(cr, WithAlpha(ui::kPink, alpha));
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// Centres stay within the 9:16 picture even when the backdrop has a margin.
void Sparkles(cairo_t* cr, uint32_t seed, int count) {
    Scatter rnd(seed);
    for (int i = 0; i < count; ++i) {
        cairo_new_path(cr);
        TwinklePath(cr, {rnd.Range(0, kW), rnd.Range(0, kH)}, rnd.Range(5, 14), 0.14f);
        SetColor(cr, {1, 1, 1, rnd.Range(0.5f, 0.95f)});
        cairo_fill(cr);
    }
}

void Bokeh(cairo_t* cr, uint32_t seed) {
    Scatter rnd(seed);
    for (int i = 0; i < 14; ++i) {
        Vector2 c{rnd.Range(0, kW), rnd.Range(0, kH)};
        float r = rnd.Range(30, 110);
        cairo_new_path(cr);
        CirclePath(cr, c, r);
        // The white fades to nothing exactly at the circle's edge, so no rim shows where discs
        // overlap.
        SetRadial(cr, c, 0, r, {{0, {1, 1, 1, 0.18f}}, {1, {1, 1, 1, 0}}});
        cairo_fill(cr);
    }
}

// Unlike the studio and the case selection, this is drawn without a margin. The cases go over the
// soft discs and the sparkles over both.
void Menu(cairo_t* cr) {
    SetLinear(cr, {0, 0}, {kW, kH}, {{0, Hex(0xFF9CC6)}, {0.5f, Hex(0xD59CFF)}, {1, Hex(0x9C8CFF)}});
    cairo_paint(cr);
    Bokeh(cr, 3);
    FloatingCases(cr, 4, 0.45f);
    Sparkles(cr, 5, 40);
}

void CaseSelect(cairo_t* cr) {
    SetLinear(cr, {0, 0}, {0, kH}, {{0, Hex(0x9EDBFF)}, {0.6f, Hex(0xC9F0E6)}, {1, Hex(0xFFE6F0)}});
    cairo_paint(cr);
    Vector2 c{kW / 2.0f, kH * 0.45f};
    // Each ray is half as wide as the step between rays, so light and plain sectors alternate
    // evenly.
    for (int i = 0; i < 16; ++i) {
        float a0 = i * engine::kPi / 8, a1 = a0 + engine::kPi / 16;
        cairo_new_path(cr);
        cairo_move_to(cr, c.x, c.y);
        // The radius must pass the farthest corner of the margin, about 780 pixels from the
        // centre; at 960 the ends of the rays stay out of sight. The arc joins itself to the
        // centre point with a straight line.
        cairo_arc(cr, c.x, c.y, kH, a0, a1);
        cairo_close_path(cr);
        SetColor(cr, {1, 1, 1, 0.16f});
        cairo_fill(cr);
    }
    Bokeh(cr, 7);
    // A round podium for the case.
    float py = kH * 0.8f;
    cairo_new_path(cr);
    // The podium's side: this ellipse reaches down to 868 and the lighter top, drawn over it, to
    // 828, which leaves a 40-pixel rim in front.
    EllipsePath(cr, {kW / 2.0f - 190, py - 10, 380, 110});
    SetColor(cr, Hex(0xC46BA8));
    cairo_fill(cr);
    cairo_new_path(cr);
    EllipsePath(cr, {kW / 2.0f - 190, py - 40, 380, 100});
    SetLinear(cr, {0, py - 40}, {0, py + 60}, {{0, Hex(0xFFD1E8)}, {1, Hex(0xFF9CC8)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    EllipsePath(cr, {kW / 2.0f - 150, py - 30, 300, 60});
    SetColor(cr, {1, 1, 1, 0.35f});
    cairo_fill(cr);
    Sparkles(cr, 8, 26);
}

void Loading(cairo_t* cr) {
    SetLinear(cr, {0, 0}, {0, kH}, {{0, Hex(0xC9B0FF)}, {1, Hex(0xFFB8D8)}});
    cairo_paint(cr);
    // Odd rows move by half a column, and the last row lies at 980, so the pattern runs off the
    // lower edge instead of stopping short. Row plus column picks the shape: row 1, column 2 gives
    // 0, a heart.
    for (int row = 0; row < 16; ++row)
        for (int col = 0; col < 7; ++col) {
            Vector2 c{col * 84.0f + (row % 2) * 42, row * 64.0f + 20};
            cairo_new_path(cr);
            if ((row + col) % 3 == 0) HeartPath(cr, c, 22);
            else if ((row + col) % 3 == 1)
                StarPath(cr, c, 12, 5.5f, 5);
            else
                TwinklePath(cr, c, 11, 0.18f);
            SetColor(cr, {1, 1, 1, 0.2f});
            cairo_fill(cr);
        }
    Bokeh(cr, 9);
}

// Draws a backdrop with its margin: the picture's own coordinates stay those
// of the 9:16 picture.
std::function<void(cairo_t*)> WithBleed(void (*draw)(cairo_t*)) {
    // The function pointer is captured by value, so the returned job can run after this call has
    // ended.
    return [draw](cairo_t* cr) {
        // Puts the picture's corner at 96, 160 in the texture, so that kLeft and kTop fall on the
        // texture's own corner.
        cairo_translate(cr, kBleedX, kBleedY);
        draw(cr);
    };
}

// The 9:16 picture inside a texture drawn with its margin.
SpriteRef Inner(const SpriteRef& bled, float ppu, const std::string& name) {
    // An empty source gives an empty result, so a backdrop that has no sprite does not stop the
    // others from being finished.
    if (!bled) return nullptr;
    // The margins are equal at opposite sides, so this rectangle cuts out the same area whether
    // rows count from the top or the bottom.
    return engine::Sprite::Create(bled->texture, {kBleedX, kBleedY, kW, kH}, {0.5f, 0.5f}, ppu, name);
}

}  // namespace

void QueueBackgrounds(BackgroundArt& out, ArtJobs& jobs) {
    // The size is 540 + 2 * 96 = 732 by 960 + 2 * 160 = 1280, and must match the shift in
    // WithBleed and the rectangle in Inner.
    Queue(jobs, out.gameplayBled, kW + 2 * kBleedX, kH + 2 * kBleedY, {"bg-studio-bled", kCanvasPpu},
          WithBleed(Studio));
    Queue(jobs, out.workBoard, kBoardW, kBoardH, {"bg-work-board", kBoardPpu}, WorkBoard);
    Queue(jobs, out.menu, kW, kH, {"bg-menu", kCanvasPpu}, Menu);
    Queue(jobs, out.caseSelectBled, kW + 2 * kBleedX, kH + 2 * kBleedY, {"bg-case-select-bled", kCanvasPpu},
          WithBleed(CaseSelect));
    Queue(jobs, out.loading, kW, kH, {"bg-loading", kCanvasPpu}, Loading);
}

// The 9:16 pictures of the backdrops drawn with a margin, and the studio as
// a world sprite on the same texture, once they are drawn.
void FinishBackgrounds(BackgroundArt& out) {
    out.caseSelect = Inner(out.caseSelectBled, kCanvasPpu, "bg-case-select");
    out.gameplayCanvas = Inner(out.gameplayBled, kCanvasPpu, "bg-studio");
    // Cut from the same source as the canvas sprite but at 48 pixels a unit, so its 960 pixels
    // fill the camera's 20 units of height.
    out.gameplay = Inner(out.gameplayBled, kWorldPpu, "bg-studio-world");
}

}  // namespace content::art
