#include "platform/render/PixelFormat.h"

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#define RENDER_X86 1
#endif

namespace engine::pixel {

namespace {

// Each loop comes in two forms: kChangesOnly compares every step of pixels
// with the kept copy first and skips it when equal. A template parameter, so
// that the plain form carries no test per step.
template <bool kChangesOnly>
void RowScalar(const uint8_t* src, uint32_t* out, size_t count, uint8_t* copy) {
    for (size_t x = 0; x < count; ++x, src += 4) {
        if (copy) {
            uint8_t* kept = copy + x * 4;
            if (kChangesOnly && std::memcmp(kept, src, 4) == 0) continue;
            std::memcpy(kept, src, 4);
        }
        out[x] = Premultiply(src[0], src[1], src[2], src[3]);
    }
}

#if RENDER_X86
// The vector paths compute MulDiv255 as ((x * a + 128) * 257) >> 16, which
// equals (t + (t >> 8)) >> 8 for every t = x * a + 128 that bytes can give.
// The alpha lane is multiplied by 255, which gives the alpha back. Runs of
// one alpha value, 255 or 0, are most of a game picture; they skip the
// multiply (x * 255 / 255 is x, x * 0 is 0).

// Two pixels widened to 16-bit lanes (r, g, b, a each): r and b swapped into
// a8r8g8b8 order and multiplied by alpha.
inline __m128i PremultiplyTwoSse2(__m128i rgba16) {
    const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(rgba16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    alpha = _mm_or_si128(alpha, alphaLane);
    const __m128i bgra16 = _mm_shufflehi_epi16(_mm_shufflelo_epi16(rgba16, _MM_SHUFFLE(3, 0, 1, 2)),
                                               _MM_SHUFFLE(3, 0, 1, 2));
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(bgra16, alpha), _mm_set1_epi16(128));
    return _mm_mulhi_epu16(t, _mm_set1_epi16(257));
}

inline __m128i PremultiplyFourSse2(__m128i px) {
    const __m128i alphaMask = _mm_set1_epi32(int32_t(0xFF000000u));
    const __m128i alpha = _mm_and_si128(px, alphaMask);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xFFFF) {
        // Opaque: only r and b trade places.
        const __m128i ga = _mm_and_si128(px, _mm_set1_epi32(int32_t(0xFF00FF00u)));
        const __m128i r = _mm_and_si128(_mm_slli_epi32(px, 16), _mm_set1_epi32(0x00FF0000));
        const __m128i b = _mm_and_si128(_mm_srli_epi32(px, 16), _mm_set1_epi32(0x000000FF));
        return _mm_or_si128(ga, _mm_or_si128(r, b));
    }
    const __m128i zero = _mm_setzero_si128();
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) return zero;
    return _mm_packus_epi16(PremultiplyTwoSse2(_mm_unpacklo_epi8(px, zero)),
                            PremultiplyTwoSse2(_mm_unpackhi_epi8(px, zero)));
}

// Four pixels a step; the tail goes to the scalar loop.
template <bool kChangesOnly>
void RowSse2(const uint8_t* src, uint32_t* out, size_t count, uint8_t* copy) {
    size_t x = 0;
    for (; x + 4 <= count; x += 4) {
        const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x * 4));
        if (copy) {
            auto* kept = reinterpret_cast<__m128i*>(copy + x * 4);
            if (kChangesOnly && _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(kept), px)) == 0xFFFF) continue;
            _mm_storeu_si128(kept, px);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), PremultiplyFourSse2(px));
    }
    RowScalar<kChangesOnly>(src + x * 4, out + x, count - x, copy ? copy + x * 4 : nullptr);
}

// The helpers that take or return 256-bit values are always inlined, so no
// such value crosses a call (a call would need the upper halves kept).
__attribute__((target("avx2"), always_inline)) inline __m256i MultiplyAvx2(__m256i channels16, __m256i alpha16) {
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(channels16, alpha16), _mm256_set1_epi16(128));
    return _mm256_mulhi_epu16(t, _mm256_set1_epi16(257));
}

// Eight pixels. Byte shuffles do the channel swap and spread each pixel's
// alpha over its 16-bit lanes; unpack and pack work within 128-bit halves,
// so the pixels come out in their order.
__attribute__((target("avx2"), always_inline)) inline __m256i PremultiplyEightAvx2(__m256i px) {
    const __m256i swap = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15,  //
                                          2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
    const __m256i alphaMask = _mm256_set1_epi32(int32_t(0xFF000000u));
    const __m256i bgra = _mm256_shuffle_epi8(px, swap);
    if (_mm256_testc_si256(px, alphaMask)) return bgra;  // opaque
    if (_mm256_testz_si256(px, alphaMask)) return _mm256_setzero_si256();
    const __m256i alphaLo = _mm256_setr_epi8(3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1,  //
                                             3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1);
    const __m256i alphaHi = _mm256_setr_epi8(11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1,  //
                                             11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1);
    const __m256i alphaLane = _mm256_set1_epi64x(int64_t(0x00FF000000000000));
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lo = MultiplyAvx2(_mm256_unpacklo_epi8(bgra, zero),
                                    _mm256_or_si256(_mm256_shuffle_epi8(px, alphaLo), alphaLane));
    const __m256i hi = MultiplyAvx2(_mm256_unpackhi_epi8(bgra, zero),
                                    _mm256_or_si256(_mm256_shuffle_epi8(px, alphaHi), alphaLane));
    return _mm256_packus_epi16(lo, hi);
}

// Sixteen pixels (a cache line of bytes) a step; the tail goes to the SSE2
// loop.
template <bool kChangesOnly>
__attribute__((target("avx2"))) void RowAvx2(const uint8_t* src, uint32_t* out, size_t count, uint8_t* copy) {
    size_t x = 0;
    for (; x + 16 <= count; x += 16) {
        const auto* in = reinterpret_cast<const __m256i*>(src + x * 4);
        const __m256i a = _mm256_loadu_si256(in), b = _mm256_loadu_si256(in + 1);
        if (copy) {
            auto* kept = reinterpret_cast<__m256i*>(copy + x * 4);
            if (kChangesOnly) {
                const __m256i diff = _mm256_or_si256(_mm256_xor_si256(_mm256_loadu_si256(kept), a),
                                                     _mm256_xor_si256(_mm256_loadu_si256(kept + 1), b));
                if (_mm256_testz_si256(diff, diff)) continue;
            }
            _mm256_storeu_si256(kept, a);
            _mm256_storeu_si256(kept + 1, b);
        }
        auto* to = reinterpret_cast<__m256i*>(out + x);
        _mm256_storeu_si256(to, PremultiplyEightAvx2(a));
        _mm256_storeu_si256(to + 1, PremultiplyEightAvx2(b));
    }
    // Leave the upper halves clean: otherwise every SSE instruction that runs
    // after this (pixman's compositing included) pays for the mixed state.
    _mm256_zeroupper();
    RowSse2<kChangesOnly>(src + x * 4, out + x, count - x, copy ? copy + x * 4 : nullptr);
}
#endif

template <bool kChangesOnly>
void Row(RowPath path, const RowJob& row) {
    switch (path) {
#if RENDER_X86
        case RowPath::Avx2: return RowAvx2<kChangesOnly>(row.rgba, row.out, row.count, row.copy);
        case RowPath::Sse2: return RowSse2<kChangesOnly>(row.rgba, row.out, row.count, row.copy);
#endif
        default: return RowScalar<kChangesOnly>(row.rgba, row.out, row.count, row.copy);
    }
}

}  // namespace

bool RowPathAvailable(RowPath path) {
    switch (path) {
        case RowPath::Scalar: return true;
#if RENDER_X86
        case RowPath::Sse2: return true;  // part of x86-64
        case RowPath::Avx2: return __builtin_cpu_supports("avx2");
#else
        case RowPath::Sse2:
        case RowPath::Avx2: return false;
#endif
    }
    return false;
}

RowPath FastestRowPath() {
    for (RowPath p : {RowPath::Avx2, RowPath::Sse2})
        if (RowPathAvailable(p)) return p;
    return RowPath::Scalar;
}

void PremultiplyRow(RowPath path, const RowJob& row) {
    if (!RowPathAvailable(path)) path = RowPath::Scalar;
    if (row.changesOnly && row.copy) Row<true>(path, row);
    else
        Row<false>(path, row);
}

void PremultiplyRow(const RowJob& row) {
    static const RowPath fastest = FastestRowPath();
    PremultiplyRow(fastest, row);
}

}  // namespace engine::pixel
