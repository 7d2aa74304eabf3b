// The art every screen shares, drawn once: tools, effects, machines, item
// thumbnails, stickers, charms, interface pieces, the final show and the
// backgrounds. Sizes and pivots are noted per field; offsets are in world
// units from the sprite's pivot, y up.
//
// World sprites: 100 pixels per unit unless noted. UI sprites: pixels per
// unit 100, so Image::SetNativeSize gives their pixel size in canvas units;
// sliced ones carry a border. Full-screen backgrounds are drawn at half size
// (pixels per unit 50) and still cover the 1080 x 1920 canvas.
#pragma once
#include "content/art/cases/CaseArt.h"

namespace content {

struct ToolArt {
    SpriteRef waterSpray;             // "SprayObj": a pump sprayer, nozzle to the upper left; 2.2 x 3.4
    SpriteRef waterMist;              // its mist cloud, to show in front of the nozzle while held
    SpriteRef towel;                  // a folded towel; 3.0 x 2.2
    SpriteRef hairDryer;              // "HairDryer": nozzle to the left; 3.6 x 2.9
    SpriteRef hairDryerAir;           // warm air puffs in front of the nozzle
    SpriteRef glueBottle;             // "SprayBottle" for glue: an aerosol can, pivot at its nozzle; 1.4 x 3.2
    SpriteRef glitterBrush;           // a clean brush; pivot at the bristle tip; 0.9 x 4.0
    SpriteList solidSprayBottles;     // kSolidColorCount cans, one per solid colour (pivot at the nozzle)
    SpriteList mixColorSprayBottles;  // kMixColorCount cans
    SpriteList glitterBrushes;        // kGlitterCount brushes with glitter on the bristles

    // Where to place each hit-area child ("Sprayhit", "TowelHit", "DryerHit"),
    // the mist and air children and the can's nozzle point ("SprayBottle"'s
    // first child), from the tool's pivot.
    engine::Vector2 waterSprayHit, waterMistOffset, towelHit, hairDryerHit, hairDryerAirOffset, bottleNozzle;
    engine::Vector2 hitSize;  // a good size for the hit areas' box colliders
};

struct EffectArt {
    SpriteRef star;       // a plump five-pointed star (the cleaning sparkle); 0.64
    SpriteRef sparkle;    // a four-pointed twinkle with a glow; 0.64
    SpriteRef heart;      // a small heart particle; 0.56
    SpriteRef droplet;    // a water droplet for the spray; 0.24
    SpriteRef paintDot;   // a white soft dot, tinted by the spray's particle colour; 0.32
    SpriteRef smoke;      // a soft puff for the laser's smoke; 1.0
    SpriteRef bubble;     // a soap bubble; 0.5
    SpriteList confetti;  // kConfettiCount little paper pieces; 0.3
};

struct MachineArt {
    // The laser machine: an arm (body) that carries the head over the case,
    // its glowing beam (pivot at the top, to scale in y) and the burn spot.
    SpriteRef laserBody;              // 6.4 x 2.6, pivot at the centre
    SpriteRef laserHead;              // 1.6 x 2.0, pivot at the top where it hangs
    SpriteRef laserBeam;              // 0.5 x 6.0, pivot at the top
    SpriteRef laserSpot;              // 1.2, the glowing burn point
    SpriteRef laserButton;            // the hold-to-burn button (UI), 240 x 240
    SpriteRef laserButtonPressed;     // the same, pressed down
    engine::Vector2 laserHeadOffset;  // where the head hangs under the body
    engine::Vector2 laserBeamOffset;  // where the beam leaves the head
    // The art printer shown while an art layer is being made (ArtAnim): a
    // print bar that sweeps over the case and the light line it casts.
    SpriteRef printer;     // 7.0 x 1.6
    SpriteRef printLight;  // 6.0 x 0.6
    SpriteRef printBrush;  // a magic wand that floats over the case; 1.2 x 3.0
};

struct ItemArt {
    // Thumbnails for the item scrollers (160 x 160 UI sprites).
    SpriteList solid, glitter, mixColor, art, pattern;
    SpriteList texture;  // kTextureCount + 1: the remove button at 0, then texture k - 1 at k
    // Stickers and charms are their own button pictures: the game takes the
    // pressed button's sprite for the sticker or charm it makes.
    SpriteList stickers;     // kStickerCount, 240 x 240 at 100 pixels per unit (2.4 units)
    SpriteList charms;       // kCharmCount, 240 x 480 at 40 pixels per unit (shown at scale 0.3:
                             // 1.8 x 3.6 units), pivot at the top ring
    SpriteRef slot;          // a scroller button frame, 180 x 180
    SpriteRef slotSelected;  // the same, highlighted
    // The main item bar's category buttons: 0 solid, 1 glitter, 2 mixed,
    // 3 pattern, 4 art, 5 texture (scroller 3 patterns, 4 art), 170 x 170.
    SpriteList categories;
    SpriteRef stickerTab, charmTab;  // buttons that open the sticker and charm scrollers
};

struct UiArt {
    // Round buttons, 160 x 160.
    SpriteRef next, back, home, close, settings, play, rate, moreGames, privacy, previousArrow, nextArrow;
    SpriteRef soundOn, soundOff, musicOn, musicOff, vibrationOn, vibrationOff;
    SpriteRef myCases;  // the menu's way to the kept cases
    // Sticker handles (world sprites, 0.8 units): confirm, remove, rotate.
    SpriteRef tickHandle, crossHandle, rotateHandle, handleFrame;
    // Small standalone icons, 120 x 120.
    SpriteRef coin, heart, lock, adBadge, gift, thumbsUp, tick, cross, calendar, noInternet;
    SpriteRef missingPicture;  // a kept case's picture that cannot be read
    SpriteRef priceTag;        // a coin price tag for coin-locked items, room for the number, 200 x 80
    // Sliced frames (ImageType::Sliced; size them in the scene). They are
    // drawn small, with the border in pixels noted.
    SpriteRef panel;     // a popup panel, 300 x 300, border 100
    SpriteRef itemBar;   // the main item bar, 300 x 220, border 90 (about 1040 x 220 on screen)
    SpriteRef scroller;  // an item scroller's strip, 300 x 230, border 90
    SpriteRef buttonGreen, buttonPink, buttonBlue, buttonOrange, buttonPurple;  // 200 x 150, border 70
    SpriteRef progressFrame;                                                    // 800 x 70, border 35
    SpriteRef sliderTrack, sliderFill;                                          // 600 x 44, border 22
    SpriteRef progressFill;  // 800 x 70, not sliced: a horizontally filled image over the frame
    SpriteRef coinPill;      // the coin counter: a coin at the left, room for text, 340 x 110
    SpriteRef ribbon;        // a title ribbon, 700 x 150
    SpriteRef sliderHandle;  // 90 x 90
    // Buttons with their label, 420 x 150.
    SpriteRef playButton, doneButton, noThanksButton, doubleCoinsButton, claimButton, okButton, nextButton;
    SpriteRef logo;  // "Phone Case Atelier", 900 x 560
    // Daily rewards: a day card, today's, and a claimed one (200 x 240).
    SpriteRef dayCard, dayCardToday, dayCardClaimed;
    SpriteRef lockOverlay;  // a lock over a dimmed item, 160 x 160
    SpriteRef adOverlay;    // a video badge over an item, 160 x 160
};

struct ShowArt {
    SpriteRef heart;           // a big glossy heart, 300 x 270 (also a world sprite at 100 per unit)
    SpriteList likeBadges;     // kLikeBadgeCount thumbs-up badges with a word, 520 x 320
    SpriteRef likeCounter;     // a pill with a heart for the like count, 420 x 120
    SpriteRef stageRays;       // rays behind the shown case, 1080 x 1080 canvas units (50 per unit)
    SpriteRef spotlight;       // a soft pool of light for the stage, 1080 x 700 canvas units
    SpriteRef completeBanner;  // "Well Done!" ribbon for the completion panel, 700 x 180
    SpriteRef coinBurst;       // a heap of coins for the completion panel, 320 x 220
};

struct BackgroundArt {
    SpriteRef gameplay;                   // the studio backdrop as a world sprite: 20 units tall (48 per unit)
    SpriteRef gameplayCanvas;             // the same picture for a UI canvas, 1080 x 1920 canvas units
    SpriteRef workBoard;                  // the wooden work board under the case, 7.6 x 12.6 units (50 per unit)
    SpriteRef menu, caseSelect, loading;  // UI backgrounds, 1080 x 1920 canvas units
    // The studio and the case selection's backdrop drawn with a margin all
    // round (192 and 320 canvas units more), for screens longer or wider
    // than 9:16; gameplay, gameplayCanvas and caseSelect show their middle.
    SpriteRef gameplayBled, caseSelectBled;
};

struct CommonArt {
    ToolArt tools;
    EffectArt effects;
    MachineArt machines;
    ItemArt items;
    UiArt ui;
    ShowArt show;
    BackgroundArt backgrounds;
};

}  // namespace content
