#include "canvas/Coverage.h"

#include <bit>
#include <cstring>

namespace {

// Zero alpha bytes in n whole pixels. Blocks of fixed length with a narrow
// counter let the compiler keep the loop in vector registers.
size_t CountClearPixels(const uint8_t* pixels, size_t n) {
    // The alpha byte is the last of a pixel's four; which end of a word that
    // is depends on the byte order.
    constexpr uint32_t kAlpha = std::endian::native == std::endian::little ? 0xFF000000u : 0x000000FFu;
    constexpr size_t kBlock = 128;  // at most 128 per lane counter of 8 bits
    size_t clear = 0;
    size_t i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        uint32_t words[kBlock];
        std::memcpy(words, pixels + i * 4, sizeof words);
        uint32_t blockClear = 0;
        for (size_t k = 0; k < kBlock; ++k) blockClear += (words[k] & kAlpha) == 0;
        clear += blockClear;
    }
    for (; i < n; ++i) clear += pixels[i * 4 + 3] == 0;
    return clear;
}

}  // namespace

int64_t AlphaBalance(const uint8_t* pixels, size_t length) {
    const size_t count = length / 4;
    const auto clear = static_cast<int64_t>(CountClearPixels(pixels, count));
    return clear - (static_cast<int64_t>(count) - clear);
}

float CoverageValue(int64_t balance, size_t length) {
    return static_cast<float>(balance) / static_cast<float>(length) * 100.0f * 4.0f;
}
