#include "canvas/AlphaRows.h"

#include <bit>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#define ALPHA_ROWS_X86 1
#endif

namespace {

// Always inlined, like the helpers below: the vector loops call nothing while
// the upper register halves are in use.
#define ALPHA_ROWS_INLINE __attribute__((always_inline)) inline

// Where the new alphas come from: one constant, the alpha bytes of an RGBA
// picture, or an alpha plane (one byte per pixel).
enum class Src { Constant, Rgba, Plane };

// Bytes a pixel in the source.
template <Src k>
constexpr size_t kSrcStep = k == Src::Plane ? 1 : 4;

// The source of the pixel at byte offset `at` of the picture.
template <Src k>
ALPHA_ROWS_INLINE const uint8_t* SourceAt(const uint8_t* from, ptrdiff_t at) {
    if constexpr (k == Src::Constant) return nullptr;
    else if constexpr (k == Src::Rgba)
        return from + at;
    else
        return from + (at >> 2);  // pixel offsets: exact, also below the base
}

template <Src k>
ALPHA_ROWS_INLINE int64_t RunScalar(uint8_t* p, const uint8_t* f, uint8_t alpha, size_t count) {
    int64_t delta = 0;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t next = k == Src::Constant ? alpha : f[i * kSrcStep<k> + kSrcStep<k> - 1];
        delta += int64_t(next == 0) - int64_t(p[i * 4 + 3] == 0);
        p[i * 4 + 3] = next;
    }
    return delta;
}

#if ALPHA_ROWS_X86
// The alpha byte of a pixel read as one 32-bit lane (the vector paths only).
constexpr uint32_t kAlpha = std::endian::native == std::endian::little ? 0xFF000000u : 0x000000FFu;
constexpr int kAlphaShift = std::endian::native == std::endian::little ? 24 : 0;

// Lanes j >= 8 - rem of kTailMask + rem are all ones: the pixels of a run's
// last, overlapping vector that the vector before it did not cover.
alignas(32) constexpr int32_t kTailMask[16] = {0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1};

// A run of n >= width pixels is written `width` pixels a step; when n is not
// a multiple, one last vector overlaps the one before it. That vector is read
// before anything of the run is stored (reading bytes just stored by a
// partly overlapping store stalls the processor), and since the new alpha
// does not depend on the old one, writing the overlap twice gives the same
// bytes. Zero alphas out (old) and in (new) are counted as -1 lanes, the
// overlap masked out.
struct Sse2Lanes {
    __m128i keep = _mm_set1_epi32(static_cast<int>(~kAlpha));
    __m128i take = _mm_set1_epi32(static_cast<int>(kAlpha));
    __m128i zero = _mm_setzero_si128();
    __m128i value;
    __m128i count = _mm_setzero_si128();
    ALPHA_ROWS_INLINE explicit Sse2Lanes(uint8_t alpha)
        : value(_mm_set1_epi32(static_cast<int>(uint32_t(alpha) << kAlphaShift))) {}

    ALPHA_ROWS_INLINE __m128i Load(const uint8_t* p) const {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    }
    // The new alphas of pixels i .. i + 3, in the alpha bytes, every other byte 0.
    template <Src k>
    ALPHA_ROWS_INLINE __m128i Source(const uint8_t* f, size_t i) const {
        if constexpr (k == Src::Constant) return value;
        else if constexpr (k == Src::Rgba)
            return _mm_and_si128(Load(f + i * 4), take);
        else {
            int32_t four;
            std::memcpy(&four, f + i, 4);
            const __m128i bytes = _mm_unpacklo_epi8(_mm_cvtsi32_si128(four), zero);
            return _mm_slli_epi32(_mm_unpacklo_epi16(bytes, zero), kAlphaShift);
        }
    }
    ALPHA_ROWS_INLINE void Write(uint8_t* p, __m128i old, __m128i src, __m128i counted) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_or_si128(_mm_and_si128(old, keep), src));
        const __m128i wentClear = _mm_cmpeq_epi32(src, zero);
        const __m128i wasClear = _mm_cmpeq_epi32(_mm_and_si128(old, take), zero);
        count = _mm_add_epi32(count, _mm_and_si128(wasClear, counted));
        count = _mm_sub_epi32(count, _mm_and_si128(wentClear, counted));
    }
    template <Src k>
    ALPHA_ROWS_INLINE void Run(uint8_t* p, const uint8_t* f, size_t n) {  // n >= 4
        const size_t rem = n % 4, last = n - 4;
        const __m128i tailOld = Load(p + last * 4), tailSrc = Source<k>(f, last);
        const __m128i all = _mm_set1_epi32(-1);
        for (size_t i = 0; i + 4 <= n; i += 4) Write(p + i * 4, Load(p + i * 4), Source<k>(f, i), all);
        if (rem) Write(p + last * 4, tailOld, tailSrc, Load(reinterpret_cast<const uint8_t*>(kTailMask + 4 + rem)));
    }
    ALPHA_ROWS_INLINE int64_t Total() const {
        alignas(16) int32_t lanes[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes), count);
        return int64_t(lanes[0]) + lanes[1] + lanes[2] + lanes[3];
    }
};

template <Src k>
int64_t WriteSse2(uint8_t* pixels, const uint8_t* from, uint8_t alpha, const AlphaRun* runs, size_t count) {
    Sse2Lanes lanes(alpha);
    int64_t scalar = 0;
    for (const AlphaRun* run = runs; run != runs + count; ++run) {
        uint8_t* p = pixels + run->at;
        const uint8_t* f = SourceAt<k>(from, run->at);
        if (run->count < 4) scalar += RunScalar<k>(p, f, alpha, run->count);
        else
            lanes.Run<k>(p, f, run->count);
    }
    return lanes.Total() + scalar;
}

// The same eight pixels a step, where the processor has AVX2, with a blend
// for the write. Zero alphas are counted in byte lanes (compare bytes with
// zero, subtract the -1s; only the alpha byte's lane is read back), which
// costs two instructions a vector; a byte counts at most 255 vectors, then
// the counts move to 32-bit lanes. Every helper is inlined, so no 256-bit
// value crosses a call.
struct Avx2Counts {
    __m256i was, went, total;  // bytes: alphas that were 0, that became 0; total: 32-bit lanes
    size_t pending = 0;        // vectors counted in the byte lanes
};

__attribute__((target("avx2"), always_inline)) inline __m256i LoadAvx2(const void* p) {
    return _mm256_loadu_si256(static_cast<const __m256i*>(p));
}

// The new alphas of pixels i .. i + 7, in the alpha bytes (the blend and the
// count read no other byte).
template <Src k>
__attribute__((target("avx2"), always_inline)) inline __m256i SourceAvx2(const uint8_t* f, size_t i, __m256i value) {
    if constexpr (k == Src::Constant) return value;
    else if constexpr (k == Src::Rgba)
        return LoadAvx2(f + i * 4);
    else
        return _mm256_slli_epi32(_mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(f + i))),
                                 kAlphaShift);
}

__attribute__((target("avx2"), always_inline)) inline void FlushAvx2(Avx2Counts& c) {
    c.total = _mm256_add_epi32(c.total, _mm256_srli_epi32(c.went, 24));
    c.total = _mm256_sub_epi32(c.total, _mm256_srli_epi32(c.was, 24));
    c.was = c.went = _mm256_setzero_si256();
    c.pending = 0;
}

// One vector at p; the new alpha comes from f (kFrom) or is `value`. Only
// the lanes of `counted` are counted.
template <bool kFrom, bool kMasked>
__attribute__((target("avx2"), always_inline)) inline void StepAvx2(uint8_t* p, __m256i old, __m256i src,
                                                                    __m256i counted, Avx2Counts& c) {
    const __m256i alphaBytes = _mm256_set1_epi32(static_cast<int>(kAlpha));
    const __m256i zero = _mm256_setzero_si256();
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), _mm256_blendv_epi8(old, src, alphaBytes));
    __m256i was = _mm256_cmpeq_epi8(old, zero);
    if constexpr (kMasked) was = _mm256_and_si256(was, counted);
    c.was = _mm256_sub_epi8(c.was, was);
    if constexpr (kFrom) {
        __m256i went = _mm256_cmpeq_epi8(src, zero);
        if constexpr (kMasked) went = _mm256_and_si256(went, counted);
        c.went = _mm256_sub_epi8(c.went, went);
    }
}

// Runs of 8 pixels or more go through the 256-bit loop, shorter ones through
// the 128-bit one (VEX-encoded here) or one pixel at a time.
template <Src k>
__attribute__((target("avx2"))) int64_t WriteAvx2(uint8_t* pixels, const uint8_t* from, uint8_t alpha,
                                                  const AlphaRun* runs, size_t count) {
    // Byte counters hold 255 vectors: longer runs go in pieces of 254.
    constexpr size_t kPiece = 254 * 8;
    const __m256i value = _mm256_set1_epi32(static_cast<int>(uint32_t(alpha) << kAlphaShift));
    Avx2Counts c{_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
    int64_t madeClear = 0;  // a constant alpha of 0 makes every pixel clear
    int64_t scalar = 0;
    Sse2Lanes narrow(alpha);
    constexpr bool kFrom = k != Src::Constant;
    for (const AlphaRun* run = runs; run != runs + count; ++run) {
        if (run->count < 8) {
            uint8_t* p = pixels + run->at;
            const uint8_t* f = SourceAt<k>(from, run->at);
            if (run->count < 4) scalar += RunScalar<k>(p, f, alpha, run->count);
            else
                narrow.Run<k>(p, f, run->count);
            continue;
        }
        if (!kFrom && alpha == 0) madeClear += static_cast<int64_t>(run->count);
        for (size_t done = 0; done < run->count;) {
            const size_t left = run->count - done;
            // Every piece but the last is kPiece long, and the last keeps 8 or more.
            const size_t n = left > kPiece + 8 ? kPiece : left;
            uint8_t* p = pixels + run->at + static_cast<ptrdiff_t>(done * 4);
            const uint8_t* f = SourceAt<k>(from, run->at + static_cast<ptrdiff_t>(done * 4));
            done += n;
            const size_t vectors = (n + 7) / 8;
            if (c.pending + vectors > 255) FlushAvx2(c);
            c.pending += vectors;
            const size_t rem = n % 8, last = n - 8;
            const __m256i tailOld = LoadAvx2(p + last * 4);
            const __m256i tailSrc = SourceAvx2<k>(f, last, value);
            for (size_t i = 0; i + 8 <= n; i += 8)
                StepAvx2<kFrom, false>(p + i * 4, LoadAvx2(p + i * 4), SourceAvx2<k>(f, i, value), value, c);
            if (rem) StepAvx2<kFrom, true>(p + last * 4, tailOld, tailSrc, LoadAvx2(kTailMask + rem), c);
        }
    }
    FlushAvx2(c);
    alignas(32) int32_t lanes[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), c.total);
    // Clean upper halves before any SSE code runs (pixman's compositing).
    _mm256_zeroupper();
    int64_t total = madeClear + scalar + narrow.Total();
    for (int32_t lane : lanes) total += lane;
    return total;
}

// Sixteen pixels a vector where the processor has AVX-512. Most of a stamp
// along a stroke covers pixels that the stamps before it already brought to
// the target, so a vector whose alpha bytes are already the new ones is
// neither stored nor counted (its zero alphas stay zero): the cache line
// stays clean and the count costs nothing. Two runs of one length in a row
// (a disc's rows above and below its centre, next to each other in the
// table) share one loop, and a vector of each with one branch when neither
// changes. A run of n >= 16 ends with a vector that overlaps
// the one before it, read before the run is stored, as above; shorter runs
// take one vector masked to the run (masked stores are slow on this
// processor family, so only these use them). Zero alphas are counted in 32-bit
// lanes, only in the lanes a vector changes.
#define ALPHA_ROWS_AVX512_TARGET __attribute__((target("avx2,avx512f,avx512bw,avx512vl")))
#define ALPHA_ROWS_AVX512 ALPHA_ROWS_AVX512_TARGET __attribute__((always_inline)) inline

struct Avx512Counts {
    __m512i was, went;  // per lane: alphas that were 0, that became 0
};

// The new alphas `src` are in the pixels' alpha bytes, except from an alpha
// plane: there each 32-bit lane holds its alpha as a number (0..255), so
// that an unchanged vector costs one shift of the old pixels and a compare;
// only a changed one moves the alphas into place.
constexpr auto kAllLanes = static_cast<__mmask16>(0xFFFF);

template <Src k>
ALPHA_ROWS_AVX512 void CountAvx512(__mmask16 changed, __m512i old, __m512i src, Avx512Counts& c) {
    const __m512i alphaBytes = _mm512_set1_epi32(static_cast<int>(kAlpha));
    const __m512i one = _mm512_set1_epi32(1);
    const __mmask16 wentClear = k == Src::Plane ? _mm512_mask_testn_epi32_mask(changed, src, src)
                                                : _mm512_mask_testn_epi32_mask(changed, src, alphaBytes);
    c.was = _mm512_mask_add_epi32(c.was, _mm512_mask_testn_epi32_mask(changed, old, alphaBytes), c.was, one);
    c.went = _mm512_mask_add_epi32(c.went, wentClear, c.went, one);
}

// Alpha from src, red, green and blue from old.
template <Src k>
ALPHA_ROWS_AVX512 __m512i BlendAvx512(__m512i old, __m512i src) {
    // (The zero-masked shift: the plain one starts from an undefined
    // register, which the compiler takes for an uninitialised read.)
    if constexpr (k == Src::Plane) src = _mm512_maskz_slli_epi32(kAllLanes, src, kAlphaShift);
    return _mm512_ternarylogic_epi32(_mm512_set1_epi32(static_cast<int>(kAlpha)), src, old, 0xCA);
}

// The pixels among `lanes` whose alpha changes.
template <Src k>
ALPHA_ROWS_AVX512 __mmask16 ChangedAvx512(__m512i old, __m512i src, __mmask16 lanes) {
    if constexpr (k == Src::Plane)
        return _mm512_mask_cmpneq_epu32_mask(lanes, _mm512_maskz_srli_epi32(kAllLanes, old, kAlphaShift), src);
    return _mm512_mask_test_epi32_mask(lanes, _mm512_xor_si512(old, src), _mm512_set1_epi32(static_cast<int>(kAlpha)));
}

// The vector at p, comparing and counting only the pixels in `lanes`.
template <Src k>
ALPHA_ROWS_AVX512 void StepAvx512(uint8_t* p, __m512i old, __m512i src, __mmask16 lanes, Avx512Counts& c) {
    const __mmask16 changed = ChangedAvx512<k>(old, src, lanes);
    if (!changed) return;
    _mm512_storeu_si512(p, BlendAvx512<k>(old, src));
    CountAvx512<k>(changed, old, src, c);
}

// The same for one vector in each of two rows: one branch when neither
// changes, which is most of a stroke.
template <Src k>
ALPHA_ROWS_AVX512 void StepPairAvx512(uint8_t* p, __m512i oldP, __m512i srcP, uint8_t* q, __m512i oldQ, __m512i srcQ,
                                      __mmask16 lanes, Avx512Counts& c) {
    const __mmask16 changedP = ChangedAvx512<k>(oldP, srcP, lanes), changedQ = ChangedAvx512<k>(oldQ, srcQ, lanes);
    if (!(changedP | changedQ)) return;
    if (changedP) {
        _mm512_storeu_si512(p, BlendAvx512<k>(oldP, srcP));
        CountAvx512<k>(changedP, oldP, srcP, c);
    }
    if (changedQ) {
        _mm512_storeu_si512(q, BlendAvx512<k>(oldQ, srcQ));
        CountAvx512<k>(changedQ, oldQ, srcQ, c);
    }
}

ALPHA_ROWS_AVX512 __m512i LoadAvx512(const uint8_t* p) { return _mm512_loadu_si512(p); }

// Sixteen alpha bytes, one a lane.
ALPHA_ROWS_AVX512 __m512i SpreadAlphasAvx512(__m128i alphas) { return _mm512_maskz_cvtepu8_epi32(kAllLanes, alphas); }

// The new alphas of the vector at pixel i: from f, or the constant.
template <Src k>
ALPHA_ROWS_AVX512 __m512i SourceAvx512(const uint8_t* f, size_t i, __m512i value) {
    if constexpr (k == Src::Constant) return value;
    else if constexpr (k == Src::Rgba)
        return LoadAvx512(f + i * 4);
    else
        return SpreadAlphasAvx512(_mm_loadu_si128(reinterpret_cast<const __m128i*>(f + i)));
}

// The same for the pixels in `lanes` only (nothing else is read).
template <Src k>
ALPHA_ROWS_AVX512 __m512i MaskedSourceAvx512(const uint8_t* f, __mmask16 lanes, __m512i value) {
    if constexpr (k == Src::Constant) return value;
    else if constexpr (k == Src::Rgba)
        return _mm512_maskz_loadu_epi32(lanes, f);
    else
        return SpreadAlphasAvx512(_mm_maskz_loadu_epi8(lanes, f));
}

// The last vector's pixels that the vector before it did not write.
ALPHA_ROWS_AVX512 __mmask16 TailLanes(size_t n) { return static_cast<__mmask16>(0xFFFFu << (15 - (n - 1) % 16)); }

template <Src k>
ALPHA_ROWS_AVX512_TARGET int64_t WriteAvx512(uint8_t* pixels, const uint8_t* from, uint8_t alpha, const AlphaRun* runs,
                                             size_t count) {
    const __m512i value = _mm512_set1_epi32(static_cast<int>(uint32_t(alpha) << kAlphaShift));
    Avx512Counts c{_mm512_setzero_si512(), _mm512_setzero_si512()};
    for (const AlphaRun* run = runs; run != runs + count; ++run) {
        const size_t n = run->count;
        uint8_t* p = pixels + run->at;
        const uint8_t* f = SourceAt<k>(from, run->at);
        if (n < 16) {
            if (n == 0) continue;
            const auto lanes = static_cast<__mmask16>((1u << n) - 1);
            const __m512i old = _mm512_maskz_loadu_epi32(lanes, p);
            const __m512i src = MaskedSourceAvx512<k>(f, lanes, value);
            const __mmask16 changed = ChangedAvx512<k>(old, src, lanes);
            if (!changed) continue;
            _mm512_mask_storeu_epi32(p, changed, BlendAvx512<k>(old, src));
            CountAvx512<k>(changed, old, src, c);
            continue;
        }
        const size_t last = n - 16;
        const __mmask16 tailLanes = TailLanes(n);
        if (run + 1 != runs + count && run[1].count == n) {
            uint8_t* q = pixels + run[1].at;
            const uint8_t* g = SourceAt<k>(from, run[1].at);
            ++run;
            const __m512i tailOldP = LoadAvx512(p + last * 4), tailOldQ = LoadAvx512(q + last * 4);
            const __m512i tailSrcP = SourceAvx512<k>(f, last, value), tailSrcQ = SourceAvx512<k>(g, last, value);
            for (size_t i = 0; i < last; i += 16)
                StepPairAvx512<k>(p + i * 4, LoadAvx512(p + i * 4), SourceAvx512<k>(f, i, value), q + i * 4,
                                  LoadAvx512(q + i * 4), SourceAvx512<k>(g, i, value), 0xFFFF, c);
            StepPairAvx512<k>(p + last * 4, tailOldP, tailSrcP, q + last * 4, tailOldQ, tailSrcQ, tailLanes, c);
            continue;
        }
        const __m512i tailOld = LoadAvx512(p + last * 4), tailSrc = SourceAvx512<k>(f, last, value);
        for (size_t i = 0; i < last; i += 16)
            StepAvx512<k>(p + i * 4, LoadAvx512(p + i * 4), SourceAvx512<k>(f, i, value), 0xFFFF, c);
        StepAvx512<k>(p + last * 4, tailOld, tailSrc, tailLanes, c);
    }
    alignas(64) int32_t lanes[16];
    _mm512_store_si512(lanes, _mm512_sub_epi32(c.went, c.was));
    _mm256_zeroupper();
    int64_t total = 0;
    for (int32_t lane : lanes) total += lane;
    return total;
}
#endif

}  // namespace

namespace {

template <Src k>
int64_t WriteScalar(uint8_t* pixels, const uint8_t* from, uint8_t alpha, const AlphaRun* runs, size_t count) {
    int64_t delta = 0;
    for (size_t i = 0; i < count; ++i)
        delta += RunScalar<k>(pixels + runs[i].at, SourceAt<k>(from, runs[i].at), alpha, runs[i].count);
    return delta;
}

// One writer's three sources behind the two entry points of AlphaRunsWriter.
template <template <Src> class W>
AlphaRunsWriter WriterOf(const char* name) {
    return {name,
            [](uint8_t* pixels, const uint8_t* from, uint8_t alpha, const AlphaRun* runs, size_t count) {
                return from ? W<Src::Rgba>::Write(pixels, from, alpha, runs, count)
                            : W<Src::Constant>::Write(pixels, from, alpha, runs, count);
            },
            [](uint8_t* pixels, const uint8_t* plane, const AlphaRun* runs, size_t count) {
                return W<Src::Plane>::Write(pixels, plane, 0, runs, count);
            }};
}

template <Src k>
struct Scalar {
    static int64_t Write(uint8_t* p, const uint8_t* f, uint8_t a, const AlphaRun* r, size_t n) {
        return WriteScalar<k>(p, f, a, r, n);
    }
};

#if ALPHA_ROWS_X86
template <Src k>
struct Sse2 {
    static int64_t Write(uint8_t* p, const uint8_t* f, uint8_t a, const AlphaRun* r, size_t n) {
        return WriteSse2<k>(p, f, a, r, n);
    }
};
template <Src k>
struct Avx2 {
    static int64_t Write(uint8_t* p, const uint8_t* f, uint8_t a, const AlphaRun* r, size_t n) {
        return WriteAvx2<k>(p, f, a, r, n);
    }
};
template <Src k>
struct Avx512 {
    static int64_t Write(uint8_t* p, const uint8_t* f, uint8_t a, const AlphaRun* r, size_t n) {
        return WriteAvx512<k>(p, f, a, r, n);
    }
};
#endif

}  // namespace

std::vector<AlphaRunsWriter> AlphaRunsWriters() {
    std::vector<AlphaRunsWriter> writers;
#if ALPHA_ROWS_X86
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl"))
        writers.push_back(WriterOf<Avx512>("avx512"));
    if (__builtin_cpu_supports("avx2")) writers.push_back(WriterOf<Avx2>("avx2"));
    writers.push_back(WriterOf<Sse2>("sse2"));
#endif
    writers.push_back(WriterOf<Scalar>("scalar"));
    return writers;
}

namespace {
const AlphaRunsWriter& BestWriter() {
    static const AlphaRunsWriter best = AlphaRunsWriters().front();
    return best;
}
}  // namespace

int64_t WriteAlphaRuns(uint8_t* pixels, const uint8_t* from, uint8_t alpha, const AlphaRun* runs, size_t count) {
    return BestWriter().write(pixels, from, alpha, runs, count);
}

int64_t WriteAlphaRunsFromPlane(uint8_t* pixels, const uint8_t* plane, const AlphaRun* runs, size_t count) {
    return BestWriter().writeFromPlane(pixels, plane, runs, count);
}

std::vector<uint8_t> AlphaPlane(const uint8_t* pixels, size_t count) {
    std::vector<uint8_t> plane(count);
    for (size_t i = 0; i < count; ++i) plane[i] = pixels[i * 4 + 3];
    return plane;
}

int64_t FillAlphaRow(uint8_t* pixels, size_t count, uint8_t alpha) {
    const AlphaRun run{0, count};
    return WriteAlphaRuns(pixels, nullptr, alpha, &run, 1);
}

int64_t CopyAlphaRow(uint8_t* pixels, const uint8_t* from, size_t count) {
    const AlphaRun run{0, count};
    return WriteAlphaRuns(pixels, from, 0, &run, 1);
}

void FillPixelRow(uint8_t* pixels, size_t count, engine::Color32 colour) {
    for (size_t i = 0; i < count; ++i) {
        pixels[i * 4] = colour.r;
        pixels[i * 4 + 1] = colour.g;
        pixels[i * 4 + 2] = colour.b;
        pixels[i * 4 + 3] = colour.a;
    }
}
