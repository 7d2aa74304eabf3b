// The paint canvas's hot paths on a 1024 x 2048 picture, each measured in
// turn with a plain memory operation on the same buffer in the same run; the
// "ratio" counter is canvas time over baseline time.
//   coverage scan       vs memcpy of the 8 MiB picture
//   circular stamp      vs memset of the bytes of the pixels it covers
//   UpdateTexture       vs memcpy of the picture: nothing changed since the
//                       last upload, after a horizontal line, after a
//                       vertical line (every row changed)
//   1000-pixel line     vs memset of the bytes its stamps cover, and
//                       vs the same stamps without the canvas's countdown
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "canvas/CircleStamp.h"
#include "canvas/Coverage.h"
#include "canvas/LineWalk.h"
#include "canvas/PelmoMasking.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 1024;
constexpr int kHeight = 2048;
constexpr size_t kBytes = size_t(kWidth) * kHeight * 4;

// Half the picture painted, in stripes, so the scan cannot guess.
std::vector<uint8_t> Picture() {
    std::vector<uint8_t> p(kBytes);
    for (size_t i = 0; i < p.size(); ++i) p[i] = uint8_t(i * 31 + (i >> 12));
    for (size_t at = 3; at < p.size(); at += 4) p[at] = (at / 4) % 7 < 3 ? 0 : p[at];
    return p;
}

struct NoSetup {
    void operator()() const {}
};

// Runs canvas work and its baseline alternately and reports the ratio; the
// setup before each run is not timed.
template <class Work, class Baseline, class Setup = NoSetup>
void Alternate(benchmark::State& state, Work work, Baseline baseline, double unitsPerRun = 1, Setup setup = {}) {
    Clock::duration workTime{}, baseTime{};
    for (auto _ : state) {
        setup();
        auto t0 = Clock::now();
        work();
        auto t1 = Clock::now();
        baseline();
        auto t2 = Clock::now();
        workTime += t1 - t0;
        baseTime += t2 - t1;
    }
    const double runs = double(state.iterations());
    state.counters["ratio"] = double(workTime.count()) / double(baseTime.count());
    state.counters["ns_per_unit"] = std::chrono::duration<double, std::nano>(workTime).count() / runs / unitsPerRun;
    state.counters["baseline_ns_per_unit"] = std::chrono::duration<double, std::nano>(baseTime).count() / runs /
                                             unitsPerRun;
}

void BM_CoverageScanVsMemcpy(benchmark::State& state) {
    std::vector<uint8_t> picture = Picture(), copy(kBytes);
    Alternate(
        state, [&] { benchmark::DoNotOptimize(AlphaBalance(picture.data(), picture.size())); },
        [&] {
            std::memcpy(copy.data(), picture.data(), kBytes);
            benchmark::ClobberMemory();
        });
}
BENCHMARK(BM_CoverageScanVsMemcpy)->Unit(benchmark::kMillisecond);

// One stamp with paint alpha 255 (the game's layers: the clearing image's
// alpha), the centre moving a few pixels per stamp as along a stroke. The
// baseline sets as many bytes as the stamp's pixels hold, in the same
// picture. Units: covered pixels.
void BM_CircleStampVsMemset(benchmark::State& state) {
    const int radius = int(state.range(0));
    // The picture's width: 1024 (rows 4 KiB apart, so every row of a stamp
    // falls in the same cache set) or 352, the game's layer pictures.
    const int width = int(state.range(1));
    const int height = int(kBytes / 4 / size_t(width));
    std::vector<uint8_t> picture = Picture(), clear = Picture();
    PaintSurface surface{picture.data(), width, height, clear.data()};
    const CircleBrush brush = CircleBrush::FromSize(radius);
    const CircleSpans spans = CircleSpans::For(brush, width);
    size_t covered = 0;
    ForEachCircleRun(brush, width / 2, height / 2, width, height, [&](CircleRun r) { covered += size_t(r.x1 - r.x0); });
    int k = 0;
    const int margin = radius + 2;
    auto centre = [&] { return std::pair{margin + (k * 5) % (width - 2 * margin), 300 + (k * 5 / 700) * 40 % 1400}; };
    Alternate(
        state,
        [&] {
            auto [x, y] = centre();
            StampCircleAlpha(surface, spans, x, y, 255);
            benchmark::ClobberMemory();
        },
        [&] {
            auto [x, y] = centre();
            ++k;
            std::memset(picture.data() + surface.ByteIndex(0, y - radius), k, covered * 4);
            benchmark::ClobberMemory();
        },
        double(covered));
    state.counters["covered_pixels"] = double(covered);
}
BENCHMARK(BM_CircleStampVsMemset)->ArgNames({"radius", "width"})->Args({24, 1024})->Args({100, 1024})->Args({24, 352});

// A stroke as the game paints one: a fresh 352 x 672 layer (every alpha 0)
// revealed from its clearing image (a layer image whose border is clear),
// brush `brush` at the canvas's cadence (brush / 4), across the layer
// (horizontal, diagonal, vertical). Unlike the stamps above, every stamp
// changes a crescent of its pixels in every row. The baseline sets as many
// bytes as the stroke's stamps cover. The layer is made fresh, untimed,
// before each stroke.
void BM_StrokeOnFreshLayerVsMemset(benchmark::State& state) {
    const int brushSize = int(state.range(0));
    const int direction = int(state.range(1));
    constexpr int kLayerWidth = 352, kLayerHeight = 672;
    const size_t bytes = size_t(kLayerWidth) * kLayerHeight * 4;
    std::vector<uint8_t> clear(bytes), fresh(bytes), picture(bytes);
    for (int y = 0; y < kLayerHeight; ++y)
        for (int x = 0; x < kLayerWidth; ++x) {
            const size_t at = (size_t(y) * kLayerWidth + x) * 4;
            for (int c = 0; c < 3; ++c) clear[at + c] = fresh[at + c] = uint8_t(x * 3 + y * 5 + c * 70);
            const bool inside = x >= 16 && x < kLayerWidth - 16 && y >= 16 && y < kLayerHeight - 16;
            clear[at + 3] = inside ? 255 : 0;
        }
    PaintSurface surface{picture.data(), kLayerWidth, kLayerHeight, clear.data()};
    const CircleBrush brush = CircleBrush::FromSize(brushSize);
    const CircleSpans spans = CircleSpans::For(brush, kLayerWidth);
    const int m = brushSize;
    const int ends[3][4] = {{m, kLayerHeight / 2, kLayerWidth - m, kLayerHeight / 2},
                            {m, m, kLayerWidth - m, kLayerHeight - m},
                            {kLayerWidth / 2, m, kLayerWidth / 2, kLayerHeight - m}};
    const int* e = ends[direction];
    auto stroke = [&](auto&& stamp) { WalkLine(e[0], e[1], e[2], e[3], brushSize / 4, stamp); };
    size_t covered = 0;
    stroke([&](int x, int y) {
        ForEachCircleRun(brush, x, y, kLayerWidth, kLayerHeight, [&](CircleRun r) { covered += size_t(r.x1 - r.x0); });
    });
    std::vector<uint8_t> scratch(covered * 4);
    int k = 0;
    Alternate(
        state,
        [&] {
            stroke([&](int x, int y) { StampCircleAlpha(surface, spans, x, y, 255); });
            benchmark::ClobberMemory();
        },
        [&] {
            std::memset(scratch.data(), ++k, scratch.size());
            benchmark::ClobberMemory();
        },
        double(covered), [&] { std::memcpy(picture.data(), fresh.data(), bytes); });
    state.counters["covered_pixels"] = double(covered);
}
BENCHMARK(BM_StrokeOnFreshLayerVsMemset)
    ->ArgNames({"brush", "direction"})
    ->ArgsProduct({{24, 44}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);

// A plain 1024 x 2048 canvas in a world, for the component's own paths.
struct CanvasWorld {
    engine::World world;
    PelmoMasking* canvas;
    CanvasWorld() {
        engine::Log::SetStderr(false);
        auto& o = world.Create("Canvas");
        o.Add<engine::MeshRenderer>({.sharedMaterial = engine::Material::Create()});
        canvas = &o.Add<PelmoMasking>({.isInitialAlphaZero = true,
                                       .paintColor = {0, 0, 0, 255},
                                       .overrideResolution = true,
                                       .overrideWidth = kWidth,
                                       .overrideHeight = kHeight});
    }
};

// The per-frame upload against a memcpy of the picture: with
// textureNeedsUpdate set and no pointer input, Update does nothing else.
// `paint` runs untimed before each upload.
template <class Paint = NoSetup>
void UploadVsMemcpy(benchmark::State& state, CanvasWorld& w, Paint paint = {}) {
    std::vector<uint8_t> copy(kBytes);
    Alternate(
        state,
        [&] {
            w.canvas->textureNeedsUpdate = true;
            w.canvas->Update();
        },
        [&] {
            std::memcpy(copy.data(), w.canvas->state().pixels.data(), kBytes);
            benchmark::ClobberMemory();
        },
        1, paint);
}

// Nothing painted since the last upload.
void BM_UpdateTextureVsMemcpy(benchmark::State& state) {
    CanvasWorld w;
    UploadVsMemcpy(state, w);
}
BENCHMARK(BM_UpdateTextureVsMemcpy)->Unit(benchmark::kMillisecond);

// The upload after a stroke: a 1000-pixel horizontal line changes a band of
// 48 rows, a vertical line across the picture changes every row. The paint
// alpha alternates between 255 and 128, so every line changes what it
// covers.
void BM_UpdateTextureAfterLineVsMemcpy(benchmark::State& state) {
    const bool vertical = state.range(0) != 0;
    CanvasWorld w;
    int k = 0;
    UploadVsMemcpy(state, w, [&] {
        ++k;
        w.canvas->SetPaintColor({0, 0, 0, uint8_t(k % 2 ? 255 : 128)});
        if (vertical) {
            const int x = 100 + (k * 37) % 800;
            w.canvas->DrawLine(x, 0, x, kHeight - 1);
        } else {
            const int y = 100 + (k * 37) % 1800;
            w.canvas->DrawLine(12, y, 1011, y);
        }
    });
}
BENCHMARK(BM_UpdateTextureAfterLineVsMemcpy)->ArgName("vertical")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A 1000-pixel joining line at brush size 24 through DrawLine, coverage
// countdown included (the count is kept by the stamps, no scan).
void BM_JoiningLineVsMemset(benchmark::State& state) {
    CanvasWorld w;
    w.canvas->SetBrushSize(24);
    int stamps = 0;
    WalkLine(12, 500, 1011, 500, w.canvas->state().brushSizeDiv4, [&](int, int) { ++stamps; });
    size_t covered = 0;
    ForEachCircleRun(CircleBrush::FromSize(24), 512, 1024, kWidth, kHeight,
                     [&](CircleRun r) { covered += size_t(r.x1 - r.x0); });
    std::vector<uint8_t> scratch(size_t(stamps) * covered * 4);
    int k = 0;
    Alternate(
        state,
        [&] {
            const int y = 100 + (k++ * 37) % 1800;
            w.canvas->DrawLine(12, y, 1011, y);
        },
        [&] {
            std::memset(scratch.data(), k, scratch.size());
            benchmark::ClobberMemory();
        });
    state.counters["stamps"] = stamps;
}
BENCHMARK(BM_JoiningLineVsMemset)->Unit(benchmark::kMicrosecond);

// The joining line through the canvas (stamps, the kept count and the
// countdown with its measurements) against the same line's stamps on a bare
// picture of the same size. Goal: at most 1.5.
void BM_JoiningLineVsStampsAlone(benchmark::State& state) {
    CanvasWorld w;
    w.canvas->SetBrushSize(24);
    // The canvas is plain (no image): paint alpha 255 writes the clear
    // colour's alpha, so the bare picture has no clearing image either.
    std::vector<uint8_t> picture(kBytes, 0);
    PaintSurface surface{picture.data(), kWidth, kHeight, nullptr};
    const CircleSpans spans = CircleSpans::For(CircleBrush::FromSize(24), kWidth);
    int k = 0;
    Alternate(
        state,
        [&] {
            const int y = 100 + (k * 37) % 1800;
            w.canvas->DrawLine(12, y, 1011, y);
        },
        [&] {
            const int y = 100 + (k++ * 37) % 1800;
            WalkLine(12, y, 1011, y, 6, [&](int x, int py) { StampCircleAlpha(surface, spans, x, py, 255); });
            benchmark::ClobberMemory();
        });
}
BENCHMARK(BM_JoiningLineVsStampsAlone)->Unit(benchmark::kMicrosecond);

// The same line's stamps alone, without the canvas and its countdown.
void BM_JoiningLineStampsOnlyVsMemset(benchmark::State& state) {
    std::vector<uint8_t> picture = Picture(), clear = Picture();
    PaintSurface surface{picture.data(), kWidth, kHeight, clear.data()};
    const CircleBrush brush = CircleBrush::FromSize(24);
    const CircleSpans spans = CircleSpans::For(brush, kWidth);
    size_t touched = 0;
    WalkLine(12, 500, 1011, 500, 6, [&](int x, int y) {
        ForEachCircleRun(brush, x, y, kWidth, kHeight, [&](CircleRun r) { touched += size_t(r.x1 - r.x0) * 4; });
    });
    int k = 0;
    Alternate(
        state,
        [&] {
            const int y = 100 + (k * 37) % 1800;
            WalkLine(12, y, 1011, y, 6, [&](int x, int py) { StampCircleAlpha(surface, spans, x, py, 255); });
            benchmark::ClobberMemory();
        },
        [&] {
            const int y = 100 + (k++ * 37) % 1800;
            const size_t start = std::min(surface.ByteIndex(0, y - 24), picture.size() - touched);
            std::memset(picture.data() + start, k, touched);
            benchmark::ClobberMemory();
        });
}
BENCHMARK(BM_JoiningLineStampsOnlyVsMemset)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
