#include "canvas/AlphaRows.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
constexpr uint32_t kAlpha = std::endian::native == std::endian::little ? 0xFF000000u : 0x000000FFu;
constexpr int kAlphaShift = std::endian::native == std::endian::little ? 24 : 0;
}  // namespace

void FillAlphaRow(uint8_t* pixels, size_t count, uint8_t alpha) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i keep = _mm_set1_epi32(static_cast<int>(~kAlpha));
    const __m128i value = _mm_set1_epi32(static_cast<int>(uint32_t(alpha) << kAlphaShift));
    for (; i + 4 <= count; i += 4) {
        auto* p = reinterpret_cast<__m128i*>(pixels + i * 4);
        _mm_storeu_si128(p, _mm_or_si128(_mm_and_si128(_mm_loadu_si128(p), keep), value));
    }
#endif
    for (; i < count; ++i) pixels[i * 4 + 3] = alpha;
}

void CopyAlphaRow(uint8_t* pixels, const uint8_t* from, size_t count) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i keep = _mm_set1_epi32(static_cast<int>(~kAlpha));
    const __m128i take = _mm_set1_epi32(static_cast<int>(kAlpha));
    for (; i + 4 <= count; i += 4) {
        auto* p = reinterpret_cast<__m128i*>(pixels + i * 4);
        const auto* f = reinterpret_cast<const __m128i*>(from + i * 4);
        _mm_storeu_si128(p, _mm_or_si128(_mm_and_si128(_mm_loadu_si128(p), keep),
                                         _mm_and_si128(_mm_loadu_si128(f), take)));
    }
#endif
    for (; i < count; ++i) pixels[i * 4 + 3] = from[i * 4 + 3];
}

void FillPixelRow(uint8_t* pixels, size_t count, engine::Color32 colour) {
    for (size_t i = 0; i < count; ++i) {
        pixels[i * 4] = colour.r;
        pixels[i * 4 + 1] = colour.g;
        pixels[i * 4 + 2] = colour.b;
        pixels[i * 4 + 3] = colour.a;
    }
}
