// Interface frames: panels, bars, buttons (plain and labelled), progress bar,
// slider, coin counter, daily-reward cards and lock overlays. Stretchable
// frames are sliced: their border keeps the rounded ends unstretched.
#include <cairo.h>

#include "content/art/common/CommonArtJobs.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/UiKit.h"

namespace content::art {

using engine::Color;
using engine::Rect;
using engine::SpriteBorder;
using engine::Vector2;

namespace {

// One number serves all four sides, so it must cover the gap around the shape plus its corner
// radius. The panel starts 24 in from the left with a radius of 60, so its curve ends at 84,
// inside its border of 100.
SpriteInfo Sliced(const std::string& name, float border) {
    return {name, 100, {0.5f, 0.5f}, SpriteBorder{border, border, border, border}};
}

// Paints from back to front: shadow, gradient body, rim, then a pale gloss strip near the top. The
// corner radius is fixed at 60, so r should be at least 120 in both directions; the callers pass
// heights of 184 and 194.
void Bar(cairo_t* cr, Rect r, Color top, Color bottom, Color rim) {
    SoftShadow(cr, [&](cairo_t* g) { RoundedRectPath(g, r, 60); }, 12, {0, 8}, {0.25f, 0.1f, 0.25f, 0.4f});
    // Starts from an empty path, since anything still in it would be filled and stroked along with
    // the body.
    cairo_new_path(cr);
    RoundedRectPath(cr, r, 60);
    SetLinear(cr, {0, r.y}, {0, r.y + r.height}, {{0, top}, {1, bottom}});
    // Keeps the path so that the rim follows the same outline. The 6 wide line is centred on the
    // edge, so 3 of it lie outside r and the picture needs room for that as well as for the
    // shadow.
    cairo_fill_preserve(cr);
    SetColor(cr, rim);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    RoundedRectPath(cr, {r.x + 16, r.y + 10, r.width - 32, 20}, 10);
    SetColor(cr, {1, 1, 1, 0.45f});
    cairo_fill(cr);
}

// All coordinates are fixed for the 340 by 110 picture it is queued with. The radius of 36 is half
// the height of 72, which makes the ends full half circles. The coin and the plus button come last
// because they lie over those ends.
void CoinPill(cairo_t* cr) {
    Rect r{40, 22, 290, 72};
    SoftShadow(cr, [&](cairo_t* g) { RoundedRectPath(g, r, 36); }, 8, {0, 5}, {0.25f, 0.1f, 0.25f, 0.4f});
    cairo_new_path(cr);
    RoundedRectPath(cr, r, 36);
    SetLinear(cr, {0, r.y}, {0, r.y + r.height}, {{0, Hex(0x6B4A8A, 0.9f)}, {1, Hex(0x4A2F66, 0.9f)}});
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xFFE28A));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    Coin(cr, {52, 54}, 44);
    // A small green plus at the right end.
    RoundButton(cr, {300, 58}, 26, ui::kGreen);
    // Both strokes of the plus are 24 long and cross at 300, 56, which is 2 above the button's
    // centre. The round caps add another 3.5 at each end.
    cairo_new_path(cr);
    cairo_move_to(cr, 300, 44);
    cairo_line_to(cr, 300, 68);
    cairo_move_to(cr, 288, 56);
    cairo_line_to(cr, 312, 56);
    SetColor(cr, {1, 1, 1, 1});
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Draws one of two separate layers: with frame set, a translucent trough with a white outline, for
// which fill is ignored; otherwise the coloured bar with its gloss. Half the height as radius
// gives round ends at any size.
void Track(cairo_t* cr, Rect r, Color fill, bool frame) {
    float radius = r.height / 2;
    if (frame) {
        cairo_new_path(cr);
        RoundedRectPath(cr, r, radius);
        SetColor(cr, Hex(0x4A2F66, 0.55f));
        cairo_fill_preserve(cr);
        SetColor(cr, {1, 1, 1, 1});
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        return;
    }
    cairo_new_path(cr);
    RoundedRectPath(cr, r, radius);
    SetLinear(cr, {0, r.y}, {0, r.y + r.height}, {{0, Lighter(fill, 0.35f)}, {0.5f, fill}, {1, Darker(fill, 0.15f)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    // The gloss scales with the bar. For the 776 by 46 progress fill the radius is 23, so the
    // strip begins 13.8 in, is 27.6 narrower than the bar and so stays centred, and is 11.5 high.
    RoundedRectPath(cr, {r.x + radius * 0.6f, r.y + r.height * 0.16f, r.width - radius * 1.2f, r.height * 0.25f},
                    r.height * 0.12f);
    SetColor(cr, {1, 1, 1, 0.5f});
    cairo_fill(cr);
}

// Draws only the tag and its coin, in a 200 by 80 picture; no price text is painted here.
void PriceTag(cairo_t* cr) {
    engine::Rect r{22, 14, 170, 54};
    SoftShadow(cr, [&](cairo_t* g) { RoundedRectPath(g, r, 27); }, 6, {0, 4}, {0.25f, 0.1f, 0.25f, 0.4f});
    cairo_new_path(cr);
    RoundedRectPath(cr, r, 27);
    SetLinear(cr, {0, r.y}, {0, r.y + r.height}, {{0, Hex(0xFFF6D8)}, {1, Hex(0xFFE29A)}});
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xD98C14));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    Coin(cr, {34, 40}, 30);
}

// The pink dot is centred 3 above the centre given to the button, so move both together.
void SliderHandle(cairo_t* cr) {
    RoundButton(cr, {45, 43}, 38, Hex(0xFFFFFF));
    cairo_new_path(cr);
    CirclePath(cr, {45, 40}, 16);
    SetColor(cr, ui::kPink);
    cairo_fill(cr);
}

// The text is painted into the picture, so new wording means a new picture. The rectangle fills
// the whole 420 by 150 image and must match the size given to Queue. The glyph argument has no
// effect unless withGlyph is true.
void LabelledButton(cairo_t* cr, Color colour, const std::string& text, Glyph glyph = Glyph::Play,
                    bool withGlyph = false) {
    Rect r{0, 0, 420, 150};
    PillButton(cr, r, 60, colour);
    Rect label = r;
    if (withGlyph) {
        DrawGlyph(cr, glyph, {92, 66}, 70, {1, 1, 1, 1});
        // Moves the label area clear of the glyph on the left: it now runs from 120 to 400, so its
        // middle shifts from 210 to 260.
        label = {120, 0, 280, 150};
    }
    ButtonLabel(cr, label, text, colour, 54);
}

// The card keeps a margin of 12 on every side of its 200 by 240 picture, which gives the glow some
// room. A state other than 1 or 2 is drawn as a waiting card.
void DayCard(cairo_t* cr, int state) {
    // 0 waiting, 1 today (glowing), 2 claimed (dimmed with a tick).
    Rect r{12, 12, 176, 216};
    if (state == 1) {
        // Drawn before the face, which then covers its middle and leaves a halo. The zero offset
        // spreads it evenly, unlike the shadows elsewhere, which fall downwards.
        SoftShadow(cr, [&](cairo_t* g) { RoundedRectPath(g, r, 30); }, 12, {0, 0}, {1, 0.85f, 0.3f, 0.9f});
    }
    PanelFace(cr, r, 30, state == 1 ? ui::kOrange : ui::kLilac);
    cairo_new_path(cr);
    RoundedRectPath(cr, {r.x + 16, r.y + 14, r.width - 32, 44}, 16);
    SetColor(cr, state == 1 ? Hex(0xFFB347) : Hex(0xC9B4FF));
    cairo_fill(cr);
    Coin(cr, {100, 130}, 38);
    // The veil goes over the finished card, coin included, and the tick follows it so that it
    // keeps its full colour.
    if (state == 2) {
        cairo_new_path(cr);
        RoundedRectPath(cr, r, 30);
        SetColor(cr, {0.35f, 0.25f, 0.45f, 0.45f});
        cairo_fill(cr);
        GlyphButton(cr, {100, 126}, 44, ui::kGreen, Glyph::Tick);
    }
}

// The lock is drawn twice, first in a darker gold 4 lower, so that a thin edge shows beneath the
// bright one. The plate is translucent and lets what lies under the overlay show through.
void LockOverlay(cairo_t* cr) {
    cairo_new_path(cr);
    RoundedRectPath(cr, {8, 8, 144, 144}, 32);
    SetColor(cr, {0.25f, 0.15f, 0.35f, 0.55f});
    cairo_fill(cr);
    DrawGlyph(cr, Glyph::Lock, {80, 84}, 96, Darker(ui::kGold, 0.4f));
    DrawGlyph(cr, Glyph::Lock, {80, 80}, 96, ui::kGold);
}

// The plate is lighter than the lock's, at 0.35 opacity against 0.55, and the video button sits
// towards the lower right corner, leaving the middle open.
void AdOverlay(cairo_t* cr) {
    cairo_new_path(cr);
    RoundedRectPath(cr, {8, 8, 144, 144}, 32);
    SetColor(cr, {0.25f, 0.15f, 0.35f, 0.35f});
    cairo_fill(cr);
    RoundButton(cr, {118, 118}, 34, ui::kOrange);
    DrawGlyph(cr, Glyph::Video, {118, 115}, 40, {1, 1, 1, 1});
}

}  // namespace

// Pairs each UiArt field with a picture size, sprite settings and a painter. The painters use
// fixed coordinates within that size, so change the two together.
void QueueUiFrames(UiArt& out, ArtJobs& jobs) {
    // Sliced frames are drawn small: only their borders matter, the middle stretches.
    Queue(jobs, out.panel, 300, 300, Sliced("ui-panel", 100), [](cairo_t* cr) {
        PanelFace(cr, {24, 16, 252, 260}, 60, ui::kLilac);
    });
    Queue(jobs, out.itemBar, 300, 220, Sliced("ui-item-bar", 90), [](cairo_t* cr) {
        Bar(cr, {16, 14, 268, 184}, Hex(0xFFFFFF, 0.96f), Hex(0xF1E6FF, 0.96f), ui::kLilac);
    });
    Queue(jobs, out.scroller, 300, 230, Sliced("ui-scroller", 90), [](cairo_t* cr) {
        Bar(cr, {16, 14, 268, 194}, Hex(0xFFE9F2, 0.96f), Hex(0xFFD1E3, 0.96f), ui::kPink);
    });
    Queue(jobs, out.coinPill, 340, 110, {"ui-coin-pill"}, CoinPill);
    Queue(jobs, out.ribbon, 700, 150, {"ui-ribbon"}, [](cairo_t* cr) { Ribbon(cr, {80, 24, 540, 96}, ui::kPink); });
    // The pointer to member lets one loop fill a different UiArt field for each colour.
    struct Plain {
        SpriteRef UiArt::*field;
        const char* name;
        Color colour;
    };
    // Each painter holds its own copy of the colour, because p is gone once its turn of the loop
    // ends. With borders of 70, a 200 by 150 button keeps a stretchable middle of 60 by 10.
    for (Plain p : {Plain{&UiArt::buttonGreen, "green", ui::kGreen},
                    {&UiArt::buttonPink, "pink", ui::kPink},
                    {&UiArt::buttonBlue, "blue", ui::kSky},
                    {&UiArt::buttonOrange, "orange", ui::kOrange},
                    {&UiArt::buttonPurple, "purple", ui::kLilac}})
        Queue(jobs, out.*(p.field), 200, 150, Sliced(std::string("ui-button-") + p.name, 70),
              [c = p.colour](cairo_t* cr) {
                  PillButton(cr, {0, 0, 200, 150}, 60, c);
              });
    // Bars are not sliced: a filled image wipes the whole picture in, so it is drawn at full length.
    Queue(jobs, out.progressFrame, 800, 70, Sliced("ui-progress-frame", 35), [](cairo_t* cr) {
        Track(cr, {4, 4, 792, 62}, {}, true);
    });
    // Has the same picture size as the frame, so the two line up when laid over each other. The
    // frame's line reaches 6.5 inwards and the fill starts at 12, leaving a gap of 5.5.
    Queue(jobs, out.progressFill, 800, 70, {"ui-progress-fill"}, [](cairo_t* cr) {
        Track(cr, {12, 12, 776, 46}, ui::kPink, false);
    });
    Queue(jobs, out.sliderTrack, 600, 44, Sliced("ui-slider-track", 22), [](cairo_t* cr) {
        Track(cr, {3, 3, 594, 38}, {}, true);
    });
    // Its inset of 8 and radius of 14 add up to the border of 22, just as the track's 3 and 19 do,
    // so both keep their round ends when stretched.
    Queue(jobs, out.sliderFill, 600, 44, Sliced("ui-slider-fill", 22), [](cairo_t* cr) {
        Track(cr, {8, 8, 584, 28}, ui::kPink, false);
    });
    Queue(jobs, out.sliderHandle, 90, 90, {"ui-slider-handle"}, SliderHandle);
    Queue(jobs, out.playButton, 420, 150, {"ui-play-button"},
          [](cairo_t* cr) { LabelledButton(cr, ui::kGreen, "PLAY", Glyph::Play, true); });
    Queue(jobs, out.doneButton, 420, 150, {"ui-done-button"},
          [](cairo_t* cr) { LabelledButton(cr, ui::kGreen, "DONE", Glyph::Tick, true); });
    // Without a glyph the label has the full width of the button.
    Queue(jobs, out.noThanksButton, 420, 150, {"ui-no-thanks-button"},
          [](cairo_t* cr) { LabelledButton(cr, ui::kGrey, "No, thanks"); });
    Queue(jobs, out.doubleCoinsButton, 420, 150, {"ui-double-coins-button"},
          [](cairo_t* cr) { LabelledButton(cr, ui::kOrange, "2X COINS", Glyph::Video, true); });
    Queue(jobs, out.claimButton, 420, 150, {"ui-claim-button"},
          [](cairo_t* cr) { LabelledButton(cr, ui::kPink, "CLAIM", Glyph::Gift, true); });
    Queue(jobs, out.okButton, 420, 150, {"ui-ok-button"}, [](cairo_t* cr) { LabelledButton(cr, ui::kGreen, "OK"); });
    Queue(jobs, out.nextButton, 420, 150, {"ui-next-button"},
          [](cairo_t* cr) { LabelledButton(cr, ui::kSky, "NEXT", Glyph::ArrowRight, true); });
    // The three states share one picture size, so one can replace another without a change of
    // layout.
    Queue(jobs, out.dayCard, 200, 240, {"ui-day-card"}, [](cairo_t* cr) { DayCard(cr, 0); });
    Queue(jobs, out.dayCardToday, 200, 240, {"ui-day-card-today"}, [](cairo_t* cr) { DayCard(cr, 1); });
    Queue(jobs, out.dayCardClaimed, 200, 240, {"ui-day-card-claimed"}, [](cairo_t* cr) { DayCard(cr, 2); });
    Queue(jobs, out.lockOverlay, 160, 160, {"ui-lock-overlay"}, LockOverlay);
    Queue(jobs, out.priceTag, 200, 80, {"ui-price-tag"}, PriceTag);
    Queue(jobs, out.adOverlay, 160, 160, {"ui-ad-overlay"}, AdOverlay);
}

}  // namespace content::art
