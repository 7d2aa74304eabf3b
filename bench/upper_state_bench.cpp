// pixman OVER of a 600 x 1200 layer onto a 1080 x 1920 frame, timed in a
// clean register state and again right after one of the project's
// vectorised paths ran. A 256-bit path that returns without vzeroupper
// leaves the upper register halves dirty, and every SSE instruction after it
// (pixman's) slows down: the "ratio" counter (after / clean) shows it, goal
// at most 1.1. The clean state is made by issuing vzeroupper before the
// first composite of each round.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

#include <pixman.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "canvas/AlphaRows.h"
#include "canvas/CircleStamp.h"
#include "canvas/Coverage.h"
#include "platform/render/PixelFormat.h"
#include "platform/render/Texture.h"

namespace {

using Clock = std::chrono::steady_clock;

#if defined(__x86_64__)
// The target attribute allows the AVX intrinsic here without building the whole file for AVX. On a
// processor without AVX the instruction faults, so HasAvx() has to be asked first, as
// CleanThenAfter does.
__attribute__((target("avx"))) void CleanUpperState() { _mm256_zeroupper(); }
bool HasAvx() { return __builtin_cpu_supports("avx"); }
#else
void CleanUpperState() {}
bool HasAvx() { return false; }
#endif

// The pixman images use the vectors' memory directly, so neither vector may be resized while they
// exist. The destructor body drops the images before the vectors are freed.
struct Images {
    std::vector<uint32_t> frame = std::vector<uint32_t>(1080 * 1920, 0xff336699u);
    std::vector<uint32_t> layer = std::vector<uint32_t>(600 * 1200);
    pixman_image_t* dest = nullptr;
    pixman_image_t* src = nullptr;
    Images() {
        for (size_t i = 0; i < layer.size(); ++i) {
            // Each colour is a fraction of alpha, so the words are valid premultiplied pixels, as
            // OVER expects. For i = 40, alpha is 128 + 280 % 128 = 152, and red, green and blue
            // are 76, 50 and 38.
            const uint32_t a = (i % 600 < 40) ? 0u : 128u + (i * 7) % 128u;  // a clear margin, then translucent
            layer[i] = (a << 24) | ((a / 2) << 16) | ((a / 3) << 8) | (a / 4);
        }
        dest = pixman_image_create_bits(PIXMAN_a8r8g8b8, 1080, 1920, frame.data(), 1080 * 4);
        src = pixman_image_create_bits(PIXMAN_a8r8g8b8, 600, 1200, layer.data(), 600 * 4);
    }
    ~Images() {
        pixman_image_unref(dest);
        pixman_image_unref(src);
    }
    // The layer sits centred: (1080 - 600) / 2 = 240 and (1920 - 1200) / 2 = 360. Each call
    // composites onto the result of the one before; the opaque frame stays opaque.
    void Over() { pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dest, 0, 0, 0, 0, 240, 360, 600, 1200); }
};

// Small inputs for each path: enough to run its vector loop, little time.
struct Paths {
    std::vector<uint8_t> rgba = std::vector<uint8_t>(256 * 4);
    std::vector<uint32_t> words = std::vector<uint32_t>(256);
    std::vector<uint8_t> picture = std::vector<uint8_t>(256 * 256 * 4);
    std::vector<uint8_t> clearing = std::vector<uint8_t>(256 * 256 * 4);
    engine::Texture texture{64, 64};
    Paths() {
        for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = uint8_t(i * 37);
        // The i * 13 pattern alone repeats every 256 bytes; i >> 9 shifts it by one every 512
        // bytes, half a row of the picture.
        for (size_t i = 0; i < picture.size(); ++i) picture[i] = clearing[i] = uint8_t(i * 13 + (i >> 9));
        clearingAlpha = AlphaPlane(clearing.data(), clearing.size() / 4);
    }
    std::vector<uint8_t> clearingAlpha;
};

struct NamedPath {
    const char* name;
    std::function<void(Paths&)> run;
};

// Every vectorised path of the project; a new one belongs here.
const std::vector<NamedPath>& AllPaths() {
    using engine::pixel::RowPath;
    // A function-local static, since the registration below already asks for the size during
    // static initialisation. An entry's position is its benchmark argument.
    static const std::vector<NamedPath> paths = {
        {"none", [](Paths&) {}},
        {"premultiply_avx2",
         [](Paths& p) {
             engine::pixel::PremultiplyRow(RowPath::Avx2, {.rgba = p.rgba.data(), .out = p.words.data(), .count = 256});
         }},
        {"premultiply_sse2",
         [](Paths& p) {
             engine::pixel::PremultiplyRow(RowPath::Sse2, {.rgba = p.rgba.data(), .out = p.words.data(), .count = 256});
         }},
        {"texture_apply",
         [](Paths& p) {
             p.texture.pixels()[0] ^= 1;
             p.texture.Apply();
         }},
        {"coverage_count",
         [](Paths& p) { benchmark::DoNotOptimize(AlphaBalance(p.picture.data(), p.picture.size())); }},
        {"circle_stamp",
         [](Paths& p) {
             PaintSurface s{p.picture.data(), 256, 256, p.clearing.data()};
             StampCircleAlpha(s, CircleBrush::FromSize(24), 128, 128, 255);
             StampCircleAlpha(s, CircleBrush::FromSize(24), 100, 100, 0);
         }},
        {"circle_stamp_alpha_plane",
         [](Paths& p) {
             PaintSurface s{p.picture.data(), 256, 256, p.clearing.data()};
             s.clearAlpha = p.clearingAlpha.data();
             StampCircleAlpha(s, CircleBrush::FromSize(24), 128, 128, 255);
         }},
        {"alpha_rows",
         [](Paths& p) {
             // The fill also gives the copy work to do: the AVX-512 writer skips vectors whose
             // alphas already match, as they would after an earlier copy.
             FillAlphaRow(p.picture.data(), 256, 7);
             CopyAlphaRow(p.picture.data(), p.clearing.data(), 256);
         }},
    };
    return paths;
}

void RunAll(Paths& p) {
    for (const NamedPath& path : AllPaths()) path.run(p);
}

template <class AfterFn>
void CleanThenAfter(benchmark::State& state, AfterFn after) {
    if (!HasAvx()) {
        state.SkipWithError("no AVX on this processor: no upper register state to dirty");
        return;
    }
    Images images;
    Paths paths;
    Clock::duration clean{}, dirty{};
    for (auto _ : state) {
        // Needed in every round, because the path run in the previous one may have left the upper
        // halves dirty.
        CleanUpperState();
        const auto t0 = Clock::now();
        images.Over();
        const auto t1 = Clock::now();
        // Runs between the two timed spans, so its own cost enters neither. Nothing but a clock
        // read may come between it and the second composite, or the register state under test
        // could change.
        after(paths);
        const auto t2 = Clock::now();
        images.Over();
        const auto t3 = Clock::now();
        clean += t1 - t0;
        dirty += t3 - t2;
    }
    auto ms = [&](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / state.iterations();
    };
    // A ratio of the summed times, not a mean of per-round ratios: 55 ms after against 50 ms clean
    // gives 1.1.
    state.counters["ratio"] = double(dirty.count()) / double(clean.count());
    state.counters["clean_ms"] = ms(clean);
    state.counters["after_ms"] = ms(dirty);
}

void BM_OverAfterPath(benchmark::State& state) {
    const NamedPath& path = AllPaths()[size_t(state.range(0))];
    state.SetLabel(path.name);
    CleanThenAfter(state, path.run);
}
// DenseRange includes both ends, hence the - 1: eight paths give arguments 0 to 7.
BENCHMARK(BM_OverAfterPath)->DenseRange(0, int(AllPaths().size()) - 1)->Unit(benchmark::kMillisecond);

void BM_OverAfterEveryPath(benchmark::State& state) { CleanThenAfter(state, RunAll); }
BENCHMARK(BM_OverAfterEveryPath)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
