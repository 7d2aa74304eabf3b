// The byte buffers a stamp works on: the picture and its clearing image,
// RGBA8 with pixel (x, y) at byte (x + y * width) * 4, and the clearing
// image's alpha plane.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/core/Math.h"

struct PaintSurface {
    uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Null on a canvas set up without an image; clearColor stands in for it.
    const uint8_t* clearPixels = nullptr;
    // The clearing image's alpha bytes, pixel (x, y) at x + y * width, or
    // null; stamps that reveal the image read these instead of clearPixels
    // (a quarter of the bytes). Only set together with clearPixels.
    const uint8_t* clearAlpha = nullptr;
    engine::Color32 clearColor{255, 255, 255, 255};

    size_t ByteIndex(int x, int y) const {
        return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Alpha a stamp aims at: the paint alpha, where 255 means "the clearing
    // image's own alpha at this pixel".
    bool TargetsClearAlpha(uint8_t paintAlpha) const { return paintAlpha == 255; }
    uint8_t ClearAlphaAt(size_t byteIndex) const { return clearPixels ? clearPixels[byteIndex + 3] : clearColor.a; }
};
