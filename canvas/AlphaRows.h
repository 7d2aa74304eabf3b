// Writes over runs of RGBA8 pixels: alpha only, leaving red, green and blue
// alone (the circular stamp's rows), or whole pixels of one colour
// (clearing). The alpha writes also report how the number of fully
// transparent pixels changed, which keeps the coverage count without a scan.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

// `count` pixels from byte offset `at` (from the buffers' base pointers,
// which may point into the middle of a picture).
struct AlphaRun {
    ptrdiff_t at = 0;
    size_t count = 0;
};

// Every pixel of every run gets alpha `alpha` or, with `from` set, the alpha
// of the same pixel in `from`. Returns how many more pixels have alpha 0
// than before (negative when fewer). Runs must not overlap.
int64_t WriteAlphaRuns(uint8_t* pixels, const uint8_t* from, uint8_t alpha, const AlphaRun* runs, size_t count);

// The ways of doing WriteAlphaRuns this processor can run, the one it uses
// first (tests hold each to the same results).
struct AlphaRunsWriter {
    using Write = int64_t (*)(uint8_t* pixels, const uint8_t* from, uint8_t alpha, const AlphaRun* runs, size_t count);
    const char* name;
    Write write;
};
std::vector<AlphaRunsWriter> AlphaRunsWriters();

// One run of the above from the start of `pixels`.
int64_t FillAlphaRow(uint8_t* pixels, size_t count, uint8_t alpha);
int64_t CopyAlphaRow(uint8_t* pixels, const uint8_t* from, size_t count);

// Every pixel becomes `colour`, all four bytes.
void FillPixelRow(uint8_t* pixels, size_t count, engine::Color32 colour);
