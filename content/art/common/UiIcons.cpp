// Round interface buttons, the sticker handles and small standalone icons.
#include <cairo.h>

#include "content/art/common/CommonArtJobs.h"
#include "content/art/kit/Palette.h"
#include "content/art/kit/UiKit.h"

namespace content::art {

using engine::Color;
using engine::Vector2;

namespace {

// Side in pixels of a round button's square picture. The centre and radius passed to GlyphButton
// below are written for this size, so they have to change with it.
constexpr int kButton = 160;

// One row of the button table. The field is a pointer to member, so the table can name a slot of
// UiArt before there is an instance; QueueUiIcons binds it to the real one with out.*(r.field).
struct Round {
    SpriteRef UiArt::*field;
    const char* name;
    Color colour;
    Glyph glyph;
};

// The grey of toggles in their off state, also used for the missing-picture icon.
const Color kOff = Hex(0xB3AABD);

// A toggle takes two rows, on and off, each filling its own slot. Rows may share a glyph and
// differ only in colour, as back and previous-arrow do. A new button needs a slot in UiArt and a
// row here, and no new drawing code.
const Round kRound[] = {
    {&UiArt::next, "next", ui::kGreen, Glyph::ArrowRight},
    {&UiArt::back, "back", ui::kPink, Glyph::ArrowLeft},
    {&UiArt::home, "home", ui::kSky, Glyph::Home},
    {&UiArt::close, "close", ui::kRed, Glyph::Cross},
    {&UiArt::settings, "settings", ui::kLilac, Glyph::Gear},
    {&UiArt::play, "play", ui::kGreen, Glyph::Play},
    {&UiArt::rate, "rate", ui::kOrange, Glyph::Star},
    {&UiArt::moreGames, "more-games", ui::kSky, Glyph::Grid},
    {&UiArt::privacy, "privacy", ui::kMint, Glyph::Shield},
    {&UiArt::myCases, "my-cases", ui::kPink, Glyph::Gallery},
    {&UiArt::previousArrow, "previous-arrow", ui::kLilac, Glyph::ArrowLeft},
    {&UiArt::nextArrow, "next-arrow", ui::kLilac, Glyph::ArrowRight},
    {&UiArt::soundOn, "sound-on", ui::kPink, Glyph::SoundOn},
    {&UiArt::soundOff, "sound-off", kOff, Glyph::SoundOff},
    {&UiArt::musicOn, "music-on", ui::kLilac, Glyph::MusicOn},
    {&UiArt::musicOff, "music-off", kOff, Glyph::MusicOff},
    {&UiArt::vibrationOn, "vibration-on", ui::kSky, Glyph::VibrationOn},
    {&UiArt::vibrationOff, "vibration-off", kOff, Glyph::VibrationOff},
};

// Sticker handles: small round buttons with a white ring, world sprites.
constexpr int kHandle = 80;
// The ring is what the smaller disc leaves uncovered: radius 37 under radius 31 shows 6 pixels of
// white, with 3 pixels of clear margin to the edge of the 80 pixel picture. The white disc
// therefore has to be filled first.
void Handle(cairo_t* cr, Color colour, Glyph g) {
    Vector2 c{40, 40};
    cairo_new_path(cr);
    CirclePath(cr, c, 37);
    SetColor(cr, {1, 1, 1, 1});
    cairo_fill(cr);
    cairo_new_path(cr);
    CirclePath(cr, c, 31);
    // The gradient spans exactly the inner disc, 40 - 31 = 9 to 40 + 31 = 71.
    SetLinear(cr, {0, 9}, {0, 71}, {{0, Lighter(colour, 0.3f)}, {1, Darker(colour, 0.1f)}});
    cairo_fill(cr);
    DrawGlyph(cr, g, c, 50, {1, 1, 1, 1});
}

void HandleFrame(cairo_t* cr) {
    // A dashed selection outline the handles sit on; sliced so it can fit any sticker.
    double dash[] = {12, 8};
    // Twelve pixels drawn, eight left out. The dash stays set on cr afterwards, so a solid line
    // added below would have to clear it first.
    cairo_set_dash(cr, dash, 2, 0);
    cairo_new_path(cr);
    RoundedRectPath(cr, {6, 6, 148, 148}, 24);
    SetColor(cr, {1, 1, 1, 0.95f});
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

constexpr int kIcon = 120;

// The darker copy goes down first, 4 pixels lower, so that the coloured one covers all but a thin
// lip along its lower edges.
void Standalone(cairo_t* cr, Glyph g, Color colour) {
    DrawGlyph(cr, g, {60, 64}, 100, Darker(colour, 0.35f));
    DrawGlyph(cr, g, {60, 60}, 100, colour);
}

void AdBadge(cairo_t* cr) {
    cairo_new_path(cr);
    RoundedRectPath(cr, {6, 26, 108, 70}, 22);
    SetLinear(cr, {0, 26}, {0, 96}, {{0, Hex(0xFFC45E)}, {1, Hex(0xFF8A1F)}});
    // The path is kept so that the white outline follows the same pill; it straddles the edge, 2.5
    // pixels to either side.
    cairo_fill_preserve(cr);
    SetColor(cr, {1, 1, 1, 1});
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    DrawGlyph(cr, Glyph::Video, {44, 61}, 50, {1, 1, 1, 1});
    DrawText(cr, "AD", {88, 72}, {.size = 28, .fill = {1, 1, 1, 1}});
}

}  // namespace

// Nothing is drawn here: each call adds a job that holds its drawing function and the slot its
// sprite goes to, so out must stay in place until the jobs have run. A cached batch is matched to
// its file by position, so the order of the calls must be the same on each run of a build.
void QueueUiIcons(UiArt& out, ArtJobs& jobs) {
    for (const Round& r : kRound) {
        // The job runs after this loop is over, so it carries its own copy of the row.
        Round copy = r;
        Queue(jobs, out.*(r.field), kButton, kButton, {std::string("ui-") + r.name}, [copy](cairo_t* cr) {
            GlyphButton(cr, {80, 78}, 70, copy.colour, copy.glyph);
        });
    }
    Queue(jobs, out.tickHandle, kHandle, kHandle, {"handle-tick"},
          [](cairo_t* cr) { Handle(cr, ui::kGreen, Glyph::Tick); });
    Queue(jobs, out.crossHandle, kHandle, kHandle, {"handle-cross"},
          [](cairo_t* cr) { Handle(cr, ui::kRed, Glyph::Cross); });
    Queue(jobs, out.rotateHandle, kHandle, kHandle, {"handle-rotate"},
          [](cairo_t* cr) { Handle(cr, ui::kSky, Glyph::Rotate); });
    // The 40 pixel borders hold the whole corner curve, which ends at 6 + 24 = 30, so slicing
    // stretches only the straight dashed sides.
    Queue(jobs, out.handleFrame, 160, 160, {"handle-frame", 100, {0.5f, 0.5f}, {40, 40, 40, 40}}, HandleFrame);

    Queue(jobs, out.coin, kIcon, kIcon, {"icon-coin"}, [](cairo_t* cr) { Coin(cr, {60, 56}, 50); });
    Queue(jobs, out.heart, kIcon, kIcon, {"icon-heart"}, [](cairo_t* cr) {
        GlossyHeart(cr, {60, 62}, 100, Hex(0xFF4F86));
    });
    Queue(jobs, out.lock, kIcon, kIcon, {"icon-lock"}, [](cairo_t* cr) { Standalone(cr, Glyph::Lock, Hex(0xFFC93C)); });
    Queue(jobs, out.adBadge, kIcon, kIcon, {"icon-ad"}, AdBadge);
    Queue(jobs, out.gift, kIcon, kIcon, {"icon-gift"}, [](cairo_t* cr) { Standalone(cr, Glyph::Gift, ui::kPink); });
    Queue(jobs, out.thumbsUp, kIcon, kIcon, {"icon-thumbs-up"},
          [](cairo_t* cr) { Standalone(cr, Glyph::ThumbsUp, ui::kSky); });
    Queue(jobs, out.tick, kIcon, kIcon, {"icon-tick"}, [](cairo_t* cr) { Standalone(cr, Glyph::Tick, ui::kGreen); });
    Queue(jobs, out.cross, kIcon, kIcon, {"icon-cross"}, [](cairo_t* cr) { Standalone(cr, Glyph::Cross, ui::kRed); });
    Queue(jobs, out.calendar, kIcon, kIcon, {"icon-calendar"},
          [](cairo_t* cr) { Standalone(cr, Glyph::Calendar, ui::kLilac); });
    // What a gallery picture that cannot be read shows instead.
    Queue(jobs, out.missingPicture, kIcon, kIcon, {"icon-missing-picture"},
          [](cairo_t* cr) { Standalone(cr, Glyph::Gallery, kOff); });
    Queue(jobs, out.noInternet, kIcon, kIcon, {"icon-no-internet"},
          [](cairo_t* cr) { Standalone(cr, Glyph::NoWifi, ui::kRed); });
}

}  // namespace content::art
