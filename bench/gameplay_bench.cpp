// The gameplay scene's budgets at 1080 x 1920.
//
// BM_SceneReady: from the request to load "GamePlayScene" to the first frame
// drawn with the scene started (its case's pictures drawn anew each time,
// every case in turn), against loading the small "Demo" scene the same way
// in the same process ("ratio").
//
// BM_AutoplayFrames: the bot's whole route from the first screen back to the
// menu ("route" 1) or one decoration from the gameplay scene; the median and
// slowest frame (update and compose), against a whole-frame redraw of the
// scene at its start ("ratio" = median frame / whole redraw, below 1 because
// the compositor redraws only what changed), and the 99th-percentile and
// mean frame against the anchor below ("p99_ratio", goal at most 6;
// "mean_ratio", goal at most 1.5). "turned" 1 draws particles from copies
// turned in 2-degree steps (RenderSystem::turnedCopies, off in the game);
// "own" 0 draws turned pictures with pixman's transform instead of the
// compositor's own walk (RenderSystem::ownTurnedDraws, on in the game).
//
// BM_WholeRedrawVsOver: a whole redraw of the gameplay scene at its start
// against the anchor, one unscaled pixman OVER of a full-screen translucent
// picture, in turn ("ratio", goal at most 3); "copies" 0 draws every picture
// scaled, as before pictures were resampled at screen scale.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/BenchGame.h"
#include "bench/OverAnchor.h"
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

using bench::OverAnchor;

// A fresh data folder each time: the whole route starts as a first start does.
std::filesystem::path FreshData() {
    static int made = 0;
    const auto data = std::filesystem::temp_directory_path() /
                      ("phonecase-bench-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
    std::filesystem::remove_all(data);
    return data;
}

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
        const bool route = state.range(0) != 0;
        auto world = MakeGame(route ? "" : "GamePlayScene", FreshData());
        auto& render = world->Service<engine::RenderSystem>();
        render.turnedCopies = state.range(1) != 0;
        render.ownTurnedDraws = state.range(2) != 0;
        std::vector<double> whole;
        for (int i = 0; i < (route ? 1 : 30); ++i) {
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
        state.counters["frame_ms_mean"] = result.meanFrameMs;
        state.counters["mean_ratio"] = result.meanFrameMs / std::max(1e-6, over);
    }
}
BENCHMARK(BM_AutoplayFrames)
    ->ArgNames({"route", "turned", "own"})
    ->Args({1, 0, 1})
    ->Args({0, 0, 1})
    ->Args({1, 1, 1})
    ->Args({1, 0, 0})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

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
