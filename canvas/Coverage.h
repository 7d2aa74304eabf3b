// The coverage count: how much of the picture is still transparent, on the
// scale 100 (all transparent) .. -100 (nothing transparent). The canvas keeps
// the number of transparent pixels as it paints (every write reports its
// change) and scans a whole picture only after a whole-picture write.
#pragma once
#include <cstddef>
#include <cstdint>

// Pixels among `count` (RGBA8 from `pixels`) whose alpha is 0.
size_t CountClearPixels(const uint8_t* pixels, size_t count);

// Over the alpha bytes (indices 3, 7, 11, ...): +1 for each 0, -1 otherwise.
int64_t AlphaBalance(const uint8_t* pixels, size_t length);

// balance / length * 100 * 4 in single precision, in that order; an empty
// picture gives NaN.
float CoverageValue(int64_t balance, size_t length);
