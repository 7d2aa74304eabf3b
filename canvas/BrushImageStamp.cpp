/*
 * Blends a brush picture's alpha into the canvas alpha and leaves the colour bytes alone. Loading
 * comes first, because it stores the half width and the right and bottom limits that placement
 * relies on. A stamp then picks its origin, clips to the canvas and blends pixel by pixel, summing
 * the change in zero-alpha pixels as it goes.
 */
#include "canvas/BrushImageStamp.h"

#include <algorithm>

void BrushImage::Load(std::vector<uint8_t> rgba, int width, int height, int texWidth, int texHeight) {
    customBrushBytes = std::move(rgba);
    customBrushWidth = width;
    customBrushHeight = height;
    customBrushWidthHalf = static_cast<int>(static_cast<float>(width) * 0.5f);
    texWidthMinusCustomBrushWidth = texWidth - width;
    texHeightMinusCustomBrushHeight = texHeight - height;
}

BrushOrigin PlaceBrushImage(const BrushImage& brush, int px, int py, int texWidth, int texHeight) {
    int startX = px - brush.customBrushWidthHalf;
    // With a canvas 100 wide and a brush 10 wide, px 97 gives 92; 92 + 10 passes the edge, so the
    // stamp moves to 90 and covers 90 .. 99.
    if (startX < 0) startX = 0;
    else if (startX + brush.customBrushWidth >= texWidth)
        startX = brush.texWidthMinusCustomBrushWidth;
    // Vertical centring uses half the width too; row 0 is never stamped.
    int startY = py - brush.customBrushWidthHalf;
    if (startY < 1) startY = 1;
    else if (startY + brush.customBrushHeight >= texHeight)
        startY = brush.texHeightMinusCustomBrushHeight;
    return {startX, startY};
}

uint8_t BlendBrushAlpha(uint8_t current, uint8_t target, uint8_t brushAlpha, float strength) {
    const float f = strength * static_cast<float>(brushAlpha) * 0.01f;
    // Current 200, target 100 and f = 0.5 give 150. Truncation loses a rise of less than one
    // level, while a fall of any fraction costs a whole level.
    const float blended = f * static_cast<float>(static_cast<int>(target) - static_cast<int>(current)) +
                          static_cast<float>(current);
    if (!(blended > 0.0f)) return 0;  // also a NaN from a wild strength
    if (blended >= 255.0f) return 255;
    return static_cast<uint8_t>(blended);
}

int64_t StampBrushImage(PaintSurface& surface, const BrushImage& brush, int px, int py, uint8_t paintAlpha,
                        float strength, bool useLockArea, const uint8_t* lockMask) {
    if (!brush.loaded() || (useLockArea && !lockMask)) return 0;
    const auto [startX, startY] = PlaceBrushImage(brush, px, py, surface.width, surface.height);
    const bool fromClear = surface.TargetsClearAlpha(paintAlpha);
    // Brush rows and columns that land on the canvas.
    const int rowFrom = std::max(0, -startY);
    const int rowTo = std::min(brush.customBrushHeight, surface.height - startY);
    // A brush 120 wide on a canvas 100 wide can start at -20; columns 20 .. 119 are then used.
    const int colFrom = std::max(0, -startX);
    const int colTo = std::min(brush.customBrushWidth, surface.width - startX);
    int64_t delta = 0;
    for (int r = rowFrom; r < rowTo; ++r) {
        const uint8_t* brushRow = brush.customBrushBytes.data() + static_cast<size_t>(r) * brush.customBrushWidth * 4;
        for (int c = colFrom; c < colTo; ++c) {
            const uint8_t a = brushRow[c * 4 + 3];
            if (a == 0) continue;
            const size_t at = surface.ByteIndex(startX + c, startY + r);
            if (useLockArea && lockMask[at] != 1) continue;
            const uint8_t target = fromClear ? surface.ClearAlphaAt(at) : paintAlpha;
            const uint8_t before = surface.pixels[at + 3];
            const uint8_t after = BlendBrushAlpha(before, target, a, strength);
            // Needs the alpha read before the write: +1 when the pixel turns clear, -1 when it
            // stops being clear.
            delta += int64_t(after == 0) - int64_t(before == 0);
            surface.pixels[at + 3] = after;
        }
    }
    return delta;
}
