// Writes over a run of RGBA8 pixels: alpha only, leaving red, green and blue
// alone (the inner loops of the circular stamp, four pixels at a time), or
// whole pixels of one colour (clearing).
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/core/Math.h"

// Every pixel's alpha becomes `alpha`.
void FillAlphaRow(uint8_t* pixels, size_t count, uint8_t alpha);
// Every pixel's alpha becomes the alpha of the same pixel in `from`.
void CopyAlphaRow(uint8_t* pixels, const uint8_t* from, size_t count);
// Every pixel becomes `colour`, all four bytes.
void FillPixelRow(uint8_t* pixels, size_t count, engine::Color32 colour);
