// How many of each picture the game's art offers, and the sizes the scene
// builder lays them out at.
//
// World: the camera shows 20 units vertically; world sprites are drawn at 100
// pixels per unit unless noted. The case and everything laid over it share
// one texture size at a lower resolution (64 pixels per unit), which keeps a
// case's 76 layer images near 72 MB.
// UI: the canvas is 1080 x 1920 units; UI sprites carry a pixels-per-unit that
// makes Image::SetNativeSize give their intended size in canvas units.
#pragma once
#include "platform/core/Math.h"

namespace content {

constexpr int kCaseCount = 12;
constexpr int kSolidColorCount = 16;
constexpr int kGlitterCount = 10;
constexpr int kMixColorCount = 10;
constexpr int kArtCount = 10;
constexpr int kPatternCount = 10;
constexpr int kTextureCount = 10;  // texture button k (k >= 1) shows texture k - 1; button 0 removes
constexpr int kStickerCount = 32;
constexpr int kCharmCount = 14;
constexpr int kLikeBadgeCount = 4;
constexpr int kConfettiCount = 5;

// The five painted kinds, the pattern in its two looks, and the texture overlay.
enum class LayerKind { Solid, Glitter, MixColor, Art, PatternDropped, PatternBurnt, Texture };
constexpr int kLayerKindCount = 7;
constexpr int LayerCount(LayerKind kind) {
    switch (kind) {
        case LayerKind::Solid: return kSolidColorCount;
        case LayerKind::Glitter: return kGlitterCount;
        case LayerKind::MixColor: return kMixColorCount;
        case LayerKind::Art: return kArtCount;
        case LayerKind::PatternDropped:
        case LayerKind::PatternBurnt: return kPatternCount;
        case LayerKind::Texture: return kTextureCount;
    }
    return 0;
}
const char* LayerKindName(LayerKind kind);

// Every case image (plain, wet, dusty, glue, water, layers) is this size and
// lines up pixel for pixel, so a mesh quad of kCaseWorldSize shows it exactly
// over the plain case sprite.
constexpr int kCaseTextureWidth = 352;
constexpr int kCaseTextureHeight = 672;
constexpr float kCasePixelsPerUnit = 64;
constexpr engine::Vector2 kCaseWorldSize{kCaseTextureWidth / kCasePixelsPerUnit,
                                         kCaseTextureHeight / kCasePixelsPerUnit};
// The case's shadow picture is larger by this margin on every side (same
// pixels per unit, same centre).
constexpr int kCaseShadowMargin = 32;

// UI canvas units per world unit (1920 canvas units over 20 world units), and
// the case's size on the canvas: texture overlays and case previews are UI
// images of this native size.
constexpr float kCanvasUnitsPerWorldUnit = 96;
constexpr engine::Vector2 kCaseCanvasSize{kCaseWorldSize.x * kCanvasUnitsPerWorldUnit,
                                          kCaseWorldSize.y* kCanvasUnitsPerWorldUnit};
constexpr float kCaseCanvasPixelsPerUnit = 100.0f * kCaseTextureWidth / kCaseCanvasSize.x;

}  // namespace content
