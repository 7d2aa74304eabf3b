#include "platform/render/TurnedDraw.h"

#include <algorithm>

#if defined(__x86_64__)
#include <immintrin.h>
#define RENDER_X86 1
#endif

namespace engine::pix {

namespace {

// The arithmetic pixman's bilinear transform does, step by step: the map is
// applied to each pixel's centre in 16.16 fixed point, half a pixel is taken
// off, the integer part picks the top-left neighbour and the next 7 bits of
// the fraction are the weight. Each channel is then
// floor(sum of neighbour * (128 - wx or wx) * (128 - wy or wy) / 2^14).
constexpr int32_t kHalf = 0x8000;
constexpr int kWeightShift = 16 - 7;
constexpr uint32_t kWeightMask = 0x7F;

int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }  // b > 0
int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }                       // b > 0

// The steps i in [0, n) at which start + i * step lies in [0, limit): one run.
struct Run {
    int64_t from = 0, to = 0;
};
Run Within(int64_t start, int64_t step, int64_t limit, int64_t n) {
    Run r{0, n};
    if (step == 0) return start >= 0 && start < limit ? r : Run{};
    if (step > 0) {
        r.from = CeilDiv(-start, step);
        r.to = FloorDiv(limit - 1 - start, step) + 1;
    } else {
        r.from = CeilDiv(start - (limit - 1), -step);
        r.to = FloorDiv(start, -step) + 1;
    }
    r.from = std::max<int64_t>(r.from, 0);
    r.to = std::min<int64_t>(r.to, n);
    return r;
}

// One row of the box: where the first pixel samples, the step per pixel, and
// the pixels [from, to) whose top-left neighbour lies within the picture
// less its last row and column. Outside them every neighbour is on the clear
// ring (clamped sampling repeats it), so nothing shows.
struct RowWalk {
    int32_t x = 0, y = 0;  // sample less half a pixel, at pixel `from`
    int32_t dx = 0, dy = 0;
    int from = 0, to = 0;
};
bool Walk(const pixman_transform_t& t, const TurnedSource& s, int frameX, int frameY, int count, RowWalk& out) {
    pixman_vector_t v{{pixman_int_to_fixed(frameX) + kHalf, pixman_int_to_fixed(frameY) + kHalf, pixman_fixed_1}};
    if (!pixman_transform_point_3d(&t, &v)) return false;
    const int64_t x = int64_t(v.vector[0]) - kHalf, y = int64_t(v.vector[1]) - kHalf;
    const int64_t dx = t.matrix[0][0], dy = t.matrix[1][0];
    const Run rx = Within(x, dx, int64_t(s.width - 1) << 16, count);
    const Run ry = Within(y, dy, int64_t(s.height - 1) << 16, count);
    const int64_t from = std::max(rx.from, ry.from), to = std::min(rx.to, ry.to);
    if (from >= to) return false;
    out = {int32_t(x + from * dx), int32_t(y + from * dy), int32_t(dx), int32_t(dy), int(from), int(to)};
    return true;
}

// x * a / 255 rounded, on the two channels of each 16-bit half.
inline uint32_t MulDiv255Pairs(uint32_t pairs, uint32_t a) {
    uint32_t t = pairs * a + 0x00800080u;
    return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// Two channels a pair, each to at most 255.
inline uint32_t SaturatePairs(uint32_t pairs) {
    pairs |= 0x01000100u - ((pairs >> 8) & 0x00010001u);
    return pairs & 0x00FF00FFu;
}

inline uint64_t Spread(uint32_t pairs) { return uint64_t(pairs & 0xFFFF) | (uint64_t(pairs >> 16) << 32); }

inline uint32_t Bilinear(uint32_t tl, uint32_t tr, uint32_t bl, uint32_t br, uint32_t wx, uint32_t wy) {
    constexpr uint32_t kPairs = 0x00FF00FFu;
    const uint32_t ix = 128 - wx, iy = 128 - wy;
    // Across first (at most 128 * 255 a channel, so the pairs stay apart),
    // then down in 64 bits (at most 2^22 a channel).
    const uint32_t topRB = ix * (tl & kPairs) + wx * (tr & kPairs);
    const uint32_t topAG = ix * ((tl >> 8) & kPairs) + wx * ((tr >> 8) & kPairs);
    const uint32_t botRB = ix * (bl & kPairs) + wx * (br & kPairs);
    const uint32_t botAG = ix * ((bl >> 8) & kPairs) + wx * ((br >> 8) & kPairs);
    const uint64_t rb = (iy * Spread(topRB) + wy * Spread(botRB)) >> 14;
    const uint64_t ag = (iy * Spread(topAG) + wy * Spread(botAG)) >> 14;
    return uint32_t(rb & 0xFF) | (uint32_t(ag & 0xFF) << 8) | (uint32_t((rb >> 32) & 0xFF) << 16) |
           (uint32_t((ag >> 32) & 0xFF) << 24);
}

inline uint32_t Over(uint32_t src, uint32_t dst) {
    const uint32_t ia = 255 - (src >> 24);
    const uint32_t rb = SaturatePairs(MulDiv255Pairs(dst & 0x00FF00FFu, ia) + (src & 0x00FF00FFu));
    const uint32_t ag = SaturatePairs(MulDiv255Pairs((dst >> 8) & 0x00FF00FFu, ia) + ((src >> 8) & 0x00FF00FFu));
    return rb | (ag << 8);
}

inline uint32_t Times(uint32_t px, uint32_t alpha) {
    return MulDiv255Pairs(px & 0x00FF00FFu, alpha) | (MulDiv255Pairs((px >> 8) & 0x00FF00FFu, alpha) << 8);
}

// Pixels [from, to) of a row; x and y are the samples (less half a pixel)
// at `from`. Clamping keeps every read inside the picture even if a run were
// a pixel too long; within a run it changes nothing.
void PixelsScalar(const TurnedSource& s, uint32_t alpha, uint32_t* row, int from, int to, int32_t x, int32_t y,
                  int32_t dx, int32_t dy) {
    for (int i = from; i < to; ++i, x += dx, y += dy) {
        const int cx = std::clamp(x >> 16, 0, s.width - 2), cy = std::clamp(y >> 16, 0, s.height - 2);
        const uint32_t* top = s.bits + size_t(cy) * size_t(s.stride) + cx;
        const uint32_t* bottom = top + s.stride;
        const uint32_t tl = top[0], tr = top[1], bl = bottom[0], br = bottom[1];
        if ((tl | tr | bl | br) == 0) continue;  // all clear: the frame stays as it is
        uint32_t px = Bilinear(tl, tr, bl, br, (uint32_t(x) >> kWeightShift) & kWeightMask,
                               (uint32_t(y) >> kWeightShift) & kWeightMask);
        if (alpha != 255) px = Times(px, alpha);
        if (px) row[i] = Over(px, row[i]);
    }
}

#if RENDER_X86
// Four pixels: their top-row neighbour pairs and bottom-row pairs (each a
// 64-bit lane: left neighbour low, right neighbour high), the horizontal
// weights as byte pairs (128 - wx, wx) repeated over each lane, the vertical
// ones as 16-bit pairs (128 - wy, wy) for the pixels in the low and high
// halves of each 128-bit lane. Returns the four pixels as 16-bit channels.
//
// Across: the neighbours, less 128 and taken as signed bytes, meet the
// weights in one multiply-add, (128 - wx)(l - 128) + wx (r - 128), which is
// the weighted pair less 128 * 128 and fits 16 bits. Down: a second
// multiply-add on those pairs gives the sum less 2^21, so after the shift by
// 14 the result is 128 less than the channel.
__attribute__((target("avx2"), always_inline)) inline __m256i BilinearFourAvx2(__m256i top, __m256i bottom, __m256i wx,
                                                                               __m256i wyLo, __m256i wyHi) {
    const __m256i pairUp = _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15,  //
                                            0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15);
    const __m256i bias = _mm256_set1_epi8(char(0x80));
    const __m256i across0 = _mm256_maddubs_epi16(wx, _mm256_xor_si256(_mm256_shuffle_epi8(top, pairUp), bias));
    const __m256i across1 = _mm256_maddubs_epi16(wx, _mm256_xor_si256(_mm256_shuffle_epi8(bottom, pairUp), bias));
    const __m256i lo = _mm256_srai_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(across0, across1), wyLo), 14);
    const __m256i hi = _mm256_srai_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(across0, across1), wyHi), 14);
    return _mm256_add_epi16(_mm256_packs_epi32(lo, hi), _mm256_set1_epi16(128));
}

__attribute__((target("avx2"), always_inline)) inline __m256i MulDiv255Avx2(__m256i x16, __m256i a16) {
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x16, a16), _mm256_set1_epi16(128));
    return _mm256_mulhi_epu16(t, _mm256_set1_epi16(257));
}

// Four source pixels (16-bit channels) times the alpha, OVER four frame pixels.
__attribute__((target("avx2"), always_inline)) inline void OverFourAvx2(__m256i src16, __m256i alpha16, bool masked,
                                                                        uint32_t* at) {
    if (masked) src16 = MulDiv255Avx2(src16, alpha16);
    const __m256i sa = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(src16, _MM_SHUFFLE(3, 3, 3, 3)),
                                              _MM_SHUFFLE(3, 3, 3, 3));
    const __m256i ia = _mm256_sub_epi16(_mm256_set1_epi16(255), sa);
    auto* p = reinterpret_cast<__m128i*>(at);
    const __m256i dst16 = _mm256_cvtepu8_epi16(_mm_loadu_si128(p));
    const __m256i out = _mm256_add_epi16(MulDiv255Avx2(dst16, ia), src16);
    _mm_storeu_si128(p, _mm_packus_epi16(_mm256_castsi256_si128(out), _mm256_extracti128_si256(out, 1)));
}

// Two pixels, each with its right neighbour, as one vector (first pair low).
__attribute__((target("avx2"), always_inline)) inline __m128i TwoPairs(const uint32_t* row, int a, int b) {
    const __m128i lo = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + a));
    return _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(lo), reinterpret_cast<const double*>(row + b)));
}

// Four pixels: the weights of their samples (less half a pixel) and where
// their top-left neighbours start, drawn OVER the frame at `at`.
__attribute__((target("avx2"), always_inline)) inline void FourAvx2(const uint32_t* top, const uint32_t* bottom,
                                                                    __m128i at, __m128i xs, __m128i ys, __m256i alpha16,
                                                                    bool masked, uint32_t* to) {
    // Plain loads: this processor's gathers were slower than the four pairs.
    const int i0 = _mm_cvtsi128_si32(at), i1 = _mm_extract_epi32(at, 1), i2 = _mm_extract_epi32(at, 2),
              i3 = _mm_extract_epi32(at, 3);
    const __m256i top4 = _mm256_set_m128i(TwoPairs(top, i2, i3), TwoPairs(top, i0, i1));
    const __m256i bot4 = _mm256_set_m128i(TwoPairs(bottom, i2, i3), TwoPairs(bottom, i0, i1));
    const __m256i any = _mm256_or_si256(top4, bot4);
    if (_mm256_testz_si256(any, any)) return;  // all clear: the frame stays as it is
    // (128 - w) and w side by side: w * 255 + 128 as bytes, w * 65535 + 128 as 16-bit halves.
    const __m128i wx = _mm_and_si128(_mm_srli_epi32(xs, kWeightShift), _mm_set1_epi32(int32_t(kWeightMask)));
    const __m128i wy = _mm_and_si128(_mm_srli_epi32(ys, kWeightShift), _mm_set1_epi32(int32_t(kWeightMask)));
    const __m128i w128 = _mm_set1_epi32(128);
    const __m128i wxPairs = _mm_add_epi32(_mm_sub_epi32(_mm_slli_epi32(wx, 8), wx), w128);
    const __m128i wyPairs = _mm_add_epi32(_mm_sub_epi32(_mm_slli_epi32(wy, 16), wy), w128);
    const __m256i spreadPair = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 8, 9, 8, 9, 8, 9, 8, 9,  //
                                                0, 1, 0, 1, 0, 1, 0, 1, 8, 9, 8, 9, 8, 9, 8, 9);
    const __m256i wx4 = _mm256_shuffle_epi8(_mm256_cvtepu32_epi64(wxPairs), spreadPair);
    const __m256i wy8 = _mm256_castsi128_si256(wyPairs);
    const __m256i wyLo = _mm256_permutevar8x32_epi32(wy8, _mm256_setr_epi32(0, 0, 0, 0, 2, 2, 2, 2));
    const __m256i wyHi = _mm256_permutevar8x32_epi32(wy8, _mm256_setr_epi32(1, 1, 1, 1, 3, 3, 3, 3));
    OverFourAvx2(BilinearFourAvx2(top4, bot4, wx4, wyLo, wyHi), alpha16, masked, to);
}

// Four pixels a step; the rest of the row goes to the scalar loop. The run
// is checked at its ends (the samples move in a straight line), so the
// neighbours need no clamping inside it.
__attribute__((target("avx2"))) void PixelsAvx2(const TurnedSource& s, uint32_t alpha, uint32_t* row, int from, int to,
                                                int32_t x, int32_t y, int32_t dx, int32_t dy) {
    const int64_t lastX = int64_t(x) + int64_t(to - 1 - from) * dx, lastY = int64_t(y) + int64_t(to - 1 - from) * dy;
    auto inside = [&](int64_t fx, int64_t fy) {
        return fx >= 0 && fy >= 0 && (fx >> 16) <= s.width - 2 && (fy >> 16) <= s.height - 2;
    };
    int i = from;
    if (inside(x, y) && inside(lastX, lastY)) {
        const __m128i lanes = _mm_setr_epi32(0, 1, 2, 3);
        __m128i xs = _mm_add_epi32(_mm_set1_epi32(x), _mm_mullo_epi32(lanes, _mm_set1_epi32(dx)));
        __m128i ys = _mm_add_epi32(_mm_set1_epi32(y), _mm_mullo_epi32(lanes, _mm_set1_epi32(dy)));
        const __m128i stepX = _mm_set1_epi32(dx * 4), stepY = _mm_set1_epi32(dy * 4);
        const __m128i stride = _mm_set1_epi32(s.stride);
        const __m256i alpha16 = _mm256_set1_epi16(int16_t(alpha));
        const bool masked = alpha != 255;
        const uint32_t* top = s.bits;
        const uint32_t* bottom = s.bits + s.stride;
        for (; i + 4 <= to; i += 4, xs = _mm_add_epi32(xs, stepX), ys = _mm_add_epi32(ys, stepY)) {
            const __m128i at = _mm_add_epi32(_mm_mullo_epi32(_mm_srai_epi32(ys, 16), stride), _mm_srai_epi32(xs, 16));
            FourAvx2(top, bottom, at, xs, ys, alpha16, masked, row + i);
        }
    }
    const int32_t doneX = x + (i - from) * dx, doneY = y + (i - from) * dy;
    // Leave the upper halves clean: every SSE instruction after this
    // (pixman's compositing included) would pay for the mixed state.
    _mm256_zeroupper();
    PixelsScalar(s, alpha, row, i, to, doneX, doneY, dx, dy);
}
#endif

}  // namespace

bool TurnedPathAvailable(TurnedPath path) {
    switch (path) {
        case TurnedPath::Scalar: return true;
#if RENDER_X86
        case TurnedPath::Avx2: return __builtin_cpu_supports("avx2");
#else
        case TurnedPath::Avx2: return false;
#endif
    }
    return false;
}

void DrawTurnedOver(TurnedPath path, const TurnedSource& s, const pixman_transform_t& t, uint8_t alpha,
                    const TurnedTarget& target, const Box& box) {
    // A picture of less than three pixels a side is all clear ring.
    if (!s.bits || !target.bits || s.width < 3 || s.height < 3 || alpha == 0) return;
    const Box in = box.Intersect({0, 0, target.width, target.height});
    if (in.empty()) return;
    if (!TurnedPathAvailable(path)) path = TurnedPath::Scalar;
    for (int y = in.y0; y < in.y1; ++y) {
        RowWalk w;
        if (!Walk(t, s, in.x0, y, in.width(), w)) continue;
        uint32_t* row = target.bits + size_t(y) * size_t(target.stride) + in.x0;
#if RENDER_X86
        if (path == TurnedPath::Avx2) {
            PixelsAvx2(s, alpha, row, w.from, w.to, w.x, w.y, w.dx, w.dy);
            continue;
        }
#endif
        PixelsScalar(s, alpha, row, w.from, w.to, w.x, w.y, w.dx, w.dy);
    }
}

void DrawTurnedOver(const TurnedSource& s, const pixman_transform_t& t, uint8_t alpha, const TurnedTarget& target,
                    const Box& box) {
    static const TurnedPath fastest = TurnedPathAvailable(TurnedPath::Avx2) ? TurnedPath::Avx2 : TurnedPath::Scalar;
    DrawTurnedOver(fastest, s, t, alpha, target, box);
}

}  // namespace engine::pix
