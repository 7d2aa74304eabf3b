// Alpha-only writes over a run of RGBA8 pixels, leaving red, green and blue
// alone: the inner loops of the circular stamp, four pixels at a time.
#pragma once
#include <cstddef>
#include <cstdint>

// Every pixel's alpha becomes `alpha`.
void FillAlphaRow(uint8_t* pixels, size_t count, uint8_t alpha);
// Every pixel's alpha becomes the alpha of the same pixel in `from`.
void CopyAlphaRow(uint8_t* pixels, const uint8_t* from, size_t count);
