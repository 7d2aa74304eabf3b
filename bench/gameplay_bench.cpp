// The gameplay scene's budgets at 1080 x 1920.
//
// BM_SceneReady: from the request to load "GamePlayScene" to the first frame
// drawn with the scene started (its case's pictures drawn anew each time,
// every case in turn), against loading the small "Demo" scene the same way
// in the same process ("ratio").
//
// BM_AutoplayFrames: one whole decoration played by the bot; the median and
// slowest frame (update and compose), against a whole-frame redraw of the
// scene at its start ("ratio" = median frame / whole redraw, below 1 because
// the compositor redraws only what changed), and the 99th-percentile frame
// against the anchor below ("p99_ratio", goal at most 8).
//
// BM_WholeRedrawVsOver: a whole redraw of the gameplay scene at its start
// against the anchor, one unscaled pixman OVER of a full-screen translucent
// picture, in turn ("ratio", goal at most 3); "copies" 0 draws every picture
// scaled, as before pictures were resampled at screen scale.
#include <benchmark/benchmark.h>

#include <pixman.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/BenchGame.h"
#include "content/Autoplay.h"
#include "content/Game.h"
#include "content/art/ArtLibrary.h"
#include "flow/keys/PrefKeys.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RenderSystem.h"

namespace {

using bench::Clock;
using bench::LoadAndDraw;
using bench::MakeGame;
using bench::Ms;

// The anchor: a full-screen translucent picture composited OVER a frame,
// unscaled.
class OverAnchor {
public:
    OverAnchor() : picture_(size_t(1080) * 1920), frame_(size_t(1080) * 1920, 0xff204060u) {
        for (size_t i = 0; i < picture_.size(); ++i) {
            const uint32_t a = 96 + uint32_t(i * 7 % 160);
            picture_[i] = (a << 24) | ((a * 3 / 4) << 16) | ((a / 2) << 8) | (a / 4);
        }
        src_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, 1080, 1920, picture_.data(), 1080 * 4);
        dest_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, 1080, 1920, frame_.data(), 1080 * 4);
    }
    ~OverAnchor() {
        pixman_image_unref(src_);
        pixman_image_unref(dest_);
    }
    double Ms() {
        const auto t0 = Clock::now();
        pixman_image_composite32(PIXMAN_OP_OVER, src_, nullptr, dest_, 0, 0, 0, 0, 0, 0, 1080, 1920);
        return bench::Ms(Clock::now() - t0);
    }
    double MedianMs(int runs) {
        std::vector<double> t;
        for (int i = 0; i < runs; ++i) t.push_back(Ms());
        std::sort(t.begin(), t.end());
        return t[t.size() / 2];
    }

private:
    std::vector<uint32_t> picture_, frame_;
    pixman_image_t* src_ = nullptr;
    pixman_image_t* dest_ = nullptr;
};

void BM_SceneReady(benchmark::State& state) {
    auto world = MakeGame("Demo");
    std::vector<double> gameplay, demo;
    int chosen = 0;
    for (auto _ : state) {
        content::ArtLibrary::Shared().ReleaseCases();
        world->Service<engine::Prefs>().SetInt(keys::CaseSelect, chosen++ % content::kCaseCount);
        gameplay.push_back(LoadAndDraw(*world, "GamePlayScene"));
        demo.push_back(LoadAndDraw(*world, "Demo"));
    }
    std::sort(gameplay.begin(), gameplay.end());
    std::sort(demo.begin(), demo.end());
    state.counters["ready_ms_median"] = gameplay[gameplay.size() / 2];
    state.counters["ready_ms_worst"] = gameplay.back();
    state.counters["ratio"] = gameplay[gameplay.size() / 2] / std::max(1e-6, demo[demo.size() / 2]);
}
BENCHMARK(BM_SceneReady)->Unit(benchmark::kMillisecond)->Iterations(12);

void BM_AutoplayFrames(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = MakeGame("GamePlayScene");
        auto& render = world->Service<engine::RenderSystem>();
        std::vector<double> whole;
        for (int i = 0; i < 30; ++i) {
            render.Invalidate();
            const auto t0 = Clock::now();
            render.Render();
            whole.push_back(Ms(Clock::now() - t0));
        }
        std::sort(whole.begin(), whole.end());
        state.ResumeTiming();
        const content::AutoplayResult result = content::PlayDecoration(*world, {});
        if (!result.reachedEnd) state.SkipWithError(result.Summary().c_str());
        state.counters["frame_ms_median"] = result.medianFrameMs;
        state.counters["frame_ms_slowest"] = result.slowestFrameMs;
        state.counters["whole_redraw_ms"] = whole[whole.size() / 2];
        state.counters["ratio"] = result.medianFrameMs / std::max(1e-6, whole[whole.size() / 2]);
        state.counters["frames"] = double(result.frames);
        OverAnchor anchor;
        const double over = anchor.MedianMs(30);
        state.counters["frame_ms_p99"] = result.percentile99FrameMs;
        state.counters["anchor_over_ms"] = over;
        state.counters["p99_ratio"] = result.percentile99FrameMs / std::max(1e-6, over);
    }
}
BENCHMARK(BM_AutoplayFrames)->Unit(benchmark::kSecond)->Iterations(1);

void BM_WholeRedrawVsOver(benchmark::State& state) {
    auto world = MakeGame("GamePlayScene");
    auto& render = world->Service<engine::RenderSystem>();
    render.screenScaleCopies = state.range(0) != 0;
    OverAnchor anchor;
    for (int i = 0; i < 2; ++i) {  // the second whole redraw makes the copies
        render.Invalidate();
        render.Render();
    }
    double redraw = 0, over = 0;
    for (auto _ : state) {
        render.Invalidate();
        const auto t0 = Clock::now();
        render.Render();
        redraw += Ms(Clock::now() - t0);
        over += anchor.Ms();
    }
    const double n = double(state.iterations());
    state.counters["redraw_ms"] = redraw / n;
    state.counters["anchor_over_ms"] = over / n;
    state.counters["ratio"] = redraw / std::max(1e-9, over);
    state.counters["from_copies"] = render.lastScreenScaledDraws();
}
BENCHMARK(BM_WholeRedrawVsOver)->ArgName("copies")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
