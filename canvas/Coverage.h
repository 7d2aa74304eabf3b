// The coverage count: how much of the picture is still transparent, on the
// scale 100 (all transparent) .. -100 (nothing transparent).
#pragma once
#include <cstddef>
#include <cstdint>

// Over the alpha bytes (indices 3, 7, 11, ...): +1 for each 0, -1 otherwise.
int64_t AlphaBalance(const uint8_t* pixels, size_t length);

// balance / length * 100 * 4 in single precision, in that order; an empty
// picture gives NaN.
float CoverageValue(int64_t balance, size_t length);
