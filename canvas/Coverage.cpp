#include "canvas/Coverage.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define CANVAS_X86 1
#endif

namespace {

// The alpha byte is the last of a pixel's four; which end of a 32-bit word
// that is depends on the byte order.
constexpr uint32_t kAlpha = std::endian::native == std::endian::little ? 0xFF000000u : 0x000000FFu;

size_t CountClearScalar(const uint8_t* pixels, size_t n) {
    size_t clear = 0;
    for (size_t i = 0; i < n; ++i) clear += pixels[i * 4 + 3] == 0;
    return clear;
}

#if CANVAS_X86
// Four pixels per vector; a zero alpha compares to all ones (-1), so
// subtracting the comparison counts. Lane counters are emptied well before
// they could overflow.
size_t CountClearSse2(const uint8_t* pixels, size_t n) {
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(kAlpha));
    const __m128i zero = _mm_setzero_si128();
    size_t clear = 0;
    size_t i = 0;
    constexpr size_t kChunk = 16 * 65536;  // pixels per counter flush
    while (i + 16 <= n) {
        const size_t end = i + std::min(kChunk, (n - i) / 16 * 16);
        __m128i c0 = zero, c1 = zero, c2 = zero, c3 = zero;
        for (; i < end; i += 16) {
            const auto* p = reinterpret_cast<const __m128i*>(pixels + i * 4);
            c0 = _mm_sub_epi32(c0, _mm_cmpeq_epi32(_mm_and_si128(_mm_loadu_si128(p), alpha), zero));
            c1 = _mm_sub_epi32(c1, _mm_cmpeq_epi32(_mm_and_si128(_mm_loadu_si128(p + 1), alpha), zero));
            c2 = _mm_sub_epi32(c2, _mm_cmpeq_epi32(_mm_and_si128(_mm_loadu_si128(p + 2), alpha), zero));
            c3 = _mm_sub_epi32(c3, _mm_cmpeq_epi32(_mm_and_si128(_mm_loadu_si128(p + 3), alpha), zero));
        }
        uint32_t lanes[4];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes),
                         _mm_add_epi32(_mm_add_epi32(c0, c1), _mm_add_epi32(c2, c3)));
        clear += size_t(lanes[0]) + lanes[1] + lanes[2] + lanes[3];
    }
    return clear + CountClearScalar(pixels + i * 4, n - i);
}

// The same with eight pixels per vector, where the processor has AVX2.
__attribute__((target("avx2"))) size_t CountClearAvx2(const uint8_t* pixels, size_t n) {
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(kAlpha));
    const __m256i zero = _mm256_setzero_si256();
    size_t clear = 0;
    size_t i = 0;
    constexpr size_t kChunk = 32 * 65536;
    while (i + 32 <= n) {
        const size_t whole = (n - i) / 32 * 32;  // no call while the upper halves are in use
        const size_t end = i + (whole < kChunk ? whole : kChunk);
        __m256i c0 = zero, c1 = zero, c2 = zero, c3 = zero;
        for (; i < end; i += 32) {
            const auto* p = reinterpret_cast<const __m256i*>(pixels + i * 4);
            c0 = _mm256_sub_epi32(c0, _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_loadu_si256(p), alpha), zero));
            c1 = _mm256_sub_epi32(c1, _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_loadu_si256(p + 1), alpha), zero));
            c2 = _mm256_sub_epi32(c2, _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_loadu_si256(p + 2), alpha), zero));
            c3 = _mm256_sub_epi32(c3, _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_loadu_si256(p + 3), alpha), zero));
        }
        uint32_t lanes[8];
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(lanes),
                            _mm256_add_epi32(_mm256_add_epi32(c0, c1), _mm256_add_epi32(c2, c3)));
        for (uint32_t lane : lanes) clear += lane;
    }
    // Clean upper halves before any SSE code runs (the tail below, pixman).
    _mm256_zeroupper();
    return clear + CountClearSse2(pixels + i * 4, n - i);
}

size_t CountClear(const uint8_t* pixels, size_t n) {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2 ? CountClearAvx2(pixels, n) : CountClearSse2(pixels, n);
}
#else
size_t CountClear(const uint8_t* pixels, size_t n) { return CountClearScalar(pixels, n); }
#endif

}  // namespace

size_t CountClearPixels(const uint8_t* pixels, size_t count) { return CountClear(pixels, count); }

int64_t AlphaBalance(const uint8_t* pixels, size_t length) {
    const size_t count = length / 4;
    const auto clear = static_cast<int64_t>(CountClear(pixels, count));
    return clear - (static_cast<int64_t>(count) - clear);
}

float CoverageValue(int64_t balance, size_t length) {
    return static_cast<float>(balance) / static_cast<float>(length) * 100.0f * 4.0f;
}
