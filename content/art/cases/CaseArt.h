// One case's pictures: its looks through the cleaning steps and every layer
// image, all kCaseTextureWidth x kCaseTextureHeight and lined up with the
// plain case. World sprites at kCasePixelsPerUnit (kCaseWorldSize); the
// texture overlays are UI sprites of native size kCaseCanvasSize.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "content/art/ArtCounts.h"
#include "platform/render/Sprite.h"

namespace content {

using SpriteRef = engine::AssetRef<engine::Sprite>;
using SpriteList = std::vector<SpriteRef>;

struct CaseArt {
    int index = 0;
    std::string name;

    SpriteRef plain;       // the clean blank case; cut-outs transparent; also the sticker mask
    SpriteRef camera;      // the phone's camera, to lie beneath the case and show in the cut-outs
    SpriteRef wet;         // the soaked case
    SpriteRef dusty;       // the dusty case
    SpriteRef glue;        // glue layer image
    SpriteRef glueDried;   // the glued case once dried: matte, opaque over the body
    SpriteRef water;       // the water overlay ("Water"): water only, to fade in and out
    SpriteRef waterDrops;  // big drops and bubbles (the overlay's first child)
    SpriteRef shadow;      // soft shadow, kCaseShadowMargin larger on each side, same centre
    // Where a charm hangs from the camera's ring: world units from the
    // case pictures' centre (their pivot), y up, at scale 1.
    engine::Vector2 cameraRing;

    SpriteList solid;           // kSolidColorCount
    SpriteList glitter;         // kGlitterCount
    SpriteList mixColor;        // kMixColorCount
    SpriteList art;             // kArtCount
    SpriteList patternDropped;  // kPatternCount, the decal as it lands
    SpriteList patternBurnt;    // kPatternCount, after the laser
    SpriteList texture;         // kTextureCount, UI sprites for the case's texture holder

    const SpriteList& Layers(LayerKind kind) const;
    SpriteList& Layers(LayerKind kind);
};

// Draws a case's whole set (the case index is checked; out of range draws case 0).
CaseArt DrawCaseArt(int caseIndex);
// Off by default: a case's layers are made when first used. On, every layer
// is drawn with the set, as the game once did (a benchmark's comparison).
void DrawLayersWithTheSet(bool on);
// The plain case over its camera in one UI picture of native size
// kCaseCanvasSize, for the case selection screen.
SpriteRef DrawCasePreview(int caseIndex);
// Every case's preview, drawn together (or read back from the cache, each
// picture's bytes when first needed).
std::array<SpriteRef, kCaseCount> DrawCasePreviews();

}  // namespace content
