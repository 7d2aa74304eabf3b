// Where things sit in the gameplay scene. World units: the camera shows 20
// units top to bottom, centred on the origin; canvas units: 1080 x 1920 with
// the origin at the centre (96 canvas units to a world unit).
#pragma once
#include "content/art/ArtCounts.h"
#include "platform/core/Math.h"

namespace content::gameplay {

// --- World
// The case rests a little below the centre: the sticker area (x -6..6,
// y -5..4) is centred there, and the final show moves the case to y -1.23
// at 1.5 times its size, which keeps it clear of the top labels.
inline constexpr engine::Vector3 kCaseCentre{0, -0.55f, 0};
inline constexpr float kCaseScale = 0.85f;
inline constexpr engine::Vector2 kCaseSize = kCaseWorldSize;  // before kCaseScale

// The hand tools slide in to world x 0 (their root); their pictures hang
// below the case from there, so a tool at rest covers nothing.
inline constexpr engine::Vector3 kToolRest{0.3f, -7.4f, 0};
// Where a sprayer or a dryer is held: a fingertip's box around its hit area.
inline constexpr engine::Vector2 kToolGrip{1.9f, 1.9f};
// The water overlay counts a contact when a tool's hit area enters it: a
// little inside the outline, so rubbing across the case scores each pass.
inline constexpr engine::Vector2 kWaterTriggerShare{0.7f, 0.78f};

// The laser machine's animation, held by the button: it comes down over the
// case, then burns; the burn's clip runs a little past the burn's end.
inline constexpr float kLaserDescend = 1.0f, kLaserBurn = 3.0f, kLaserBurnClip = kLaserBurn + 0.2f;

// Sorting orders: layers, patterns and stickers count up from 10 (the
// driver hands them out); everything in the player's hand lies above.
namespace order {
inline constexpr int kBackdrop = -20;
inline constexpr int kBoard = -10;
inline constexpr int kShadow = -2;
inline constexpr int kCamera = 75;  // over every layer and sticker: the lens looks the same over all
inline constexpr int kPlainCase = 0;
inline constexpr int kDust = 2;
inline constexpr int kWater = 3;
inline constexpr int kWipeTrail = 4;  // the clean case where the towel has wiped, over the water
inline constexpr int kStars = 80;     // kCamera lies below: it is opaque only in the cut-outs
inline constexpr int kCharm = 90;
inline constexpr int kTools = 100;
inline constexpr int kToolEffect = 101;
inline constexpr int kArtAnim = 110;
inline constexpr int kLaser = 120;
inline constexpr int kFinalParticles = 130;
}  // namespace order

// The paint canvases: their own layer, which the pointer cast tests.
inline constexpr int kPaintLayer = 8;

// --- UI (canvas units)
inline constexpr float kCanvasPerWorld = kCanvasUnitsPerWorldUnit;
inline constexpr float kTopBarHeight = 150;
inline constexpr float kMainBarHeight = 176;
inline constexpr float kScrollerHeight = 210;
inline constexpr float kItemSize = 170;
inline constexpr float kItemSpacing = 18;

}  // namespace content::gameplay
