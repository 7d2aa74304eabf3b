// The brush-image stamp: a brush picture's alpha blends each canvas alpha a
// little way towards the target alpha. Placement keeps the stamp inside the
// canvas (left column 0, top row 1), and it is clipped as well, so a brush
// larger than the canvas or limits from an older canvas size stay in bounds.
#pragma once
#include <cstdint>
#include <vector>

#include "canvas/PaintSurface.h"

struct BrushImage {
    std::vector<uint8_t> customBrushBytes;  // RGBA8, pixel (x, y) at (x + y * width) * 4
    int customBrushWidth = 0;
    int customBrushHeight = 0;
    int customBrushWidthHalf = 0;  // centres the stamp on both axes
    int texWidthMinusCustomBrushWidth = 0;
    int texHeightMinusCustomBrushHeight = 0;

    bool loaded() const { return !customBrushBytes.empty(); }
    // Takes the brush picture and the canvas size it will be placed on.
    void Load(std::vector<uint8_t> rgba, int width, int height, int texWidth, int texHeight);
};

// The canvas pixel a brush pixel lands on is startX + column, startY + row.
struct BrushOrigin {
    int startX, startY;
};
BrushOrigin PlaceBrushImage(const BrushImage& brush, int px, int py, int texWidth, int texHeight);

// One blend step: f = strength * brushAlpha * 0.01, new = f * (t - d) + d in
// single precision, truncated. Factors that leave 0..255 are held to it.
uint8_t BlendBrushAlpha(uint8_t current, uint8_t target, uint8_t brushAlpha, float strength);

// lockMask: when useLockArea is set only pixels whose first lock byte is 1
// are painted; a missing mask locks everything. Returns how many more pixels
// have alpha 0 than before.
int64_t StampBrushImage(PaintSurface& surface, const BrushImage& brush, int px, int py, uint8_t paintAlpha,
                        float strength, bool useLockArea, const uint8_t* lockMask);
