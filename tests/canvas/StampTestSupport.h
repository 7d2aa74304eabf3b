// Small picture buffers and the literal flat-cell circle that the fast stamp
// must match pixel for pixel.
#pragma once
#include <cstdint>
#include <vector>

#include "canvas/CircleStamp.h"
#include "canvas/PaintSurface.h"

struct TestPicture {
    int width, height;
    std::vector<uint8_t> pixels, clear;

    TestPicture(int w, int h) : width(w), height(h), pixels(size_t(w) * h * 4), clear(size_t(w) * h * 4) {
        // Distinct bytes everywhere so any stray write shows.
        for (size_t i = 0; i < pixels.size(); ++i) {
            pixels[i] = uint8_t(i * 7 + 1);
            clear[i] = uint8_t(i * 13 + 5);
        }
    }
    PaintSurface Surface(bool withClear = true) {
        PaintSurface s;
        s.pixels = pixels.data();
        s.width = width;
        s.height = height;
        s.clearPixels = withClear ? clear.data() : nullptr;
        return s;
    }
    uint8_t& Alpha(int x, int y) { return pixels[(size_t(y) * width + x) * 4 + 3]; }
    uint8_t ClearAlpha(int x, int y) const { return clear[(size_t(y) * width + x) * 4 + 3]; }
};

// Every cell k of the bounding square, exactly as the brush is defined.
inline void ReferenceCircle(const CircleBrush& b, int x, int y, int width, int height, auto&& paint) {
    for (int k = 0; k < b.brushSizeX4; ++k) {
        int row = k / b.brushSizeX1;
        int dx = (k - row * b.brushSizeX1) - b.brushSize;
        int dy = row - b.brushSize;
        if (dx * dx + dy * dy > b.brushSizeXbrushSize) continue;
        int px = x + dx, py = y + dy;
        if (px < 0 || py < 0 || px >= width || py >= height) continue;
        paint(px, py);
    }
}
