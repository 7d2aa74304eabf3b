// Start-up with the art drawn anew (the code path before the art was kept,
// as --no-art-cache runs it) against the art read back from the data
// folder's cache, in turn in one process, at 1080 x 1920.
//
// BM_FirstFrame: a start of the game to its first frame drawn: the world
// made, the game installed (the common art drawn or read), the first scene
// built and drawn, with nothing left from an earlier start in the process.
// "drawn_ms" / "kept_ms" are medians, "ratio" = drawn / kept (goal: at
// least 2), and each in anchors (one unscaled pixman OVER of a full frame).
//
// BM_GameplayReady: from the request to load "GamePlayScene" to its first
// frame drawn, the case set drawn or read (each case in turn).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/BenchGame.h"
#include "bench/OverAnchor.h"
#include "content/Game.h"
#include "content/art/ArtLibrary.h"
#include "content/art/cases/CaseArt.h"
#include "content/art/kit/ArtCache.h"
#include "flow/keys/PrefKeys.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"

namespace {

namespace fs = std::filesystem;
using bench::Clock;
using bench::Ms;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

fs::path DataFolder() {
    static const fs::path dir = fs::temp_directory_path() / ("phonecase-startup-bench-" + std::to_string(::getpid()));
    return dir;
}

// The art cache on (kept) or off (drawn), the way the game sets it.
void UseCache(bool kept) { content::art::SetArtCacheFolder(kept ? DataFolder() / "cache" : fs::path()); }

std::unique_ptr<engine::World> Start(const std::string& scene = {}) { return bench::MakeGame(scene, DataFolder()); }

void Report(benchmark::State& state, const std::vector<double>& drawn, const std::vector<double>& kept) {
    bench::OverAnchor anchor;
    const double over = anchor.MedianMs(30);
    const double d = Median(drawn), k = Median(kept);
    state.counters["drawn_ms"] = d;
    state.counters["kept_ms"] = k;
    state.counters["ratio"] = d / std::max(1e-6, k);
    state.counters["anchor_over_ms"] = over;
    state.counters["drawn_anchors"] = d / over;
    state.counters["kept_anchors"] = k / over;
}

void BM_FirstFrame(benchmark::State& state) {
    engine::Log::SetStderr(false);
    UseCache(true);
    content::ArtLibrary::Shared().ReleaseAll();
    Start();  // fills the cache, as a first start does
    std::vector<double> drawn, kept;
    for (auto _ : state) {
        for (bool cache : {false, true}) {
            UseCache(cache);
            content::ArtLibrary::Shared().ReleaseAll();
            const auto t0 = Clock::now();
            auto world = Start();
            (cache ? kept : drawn).push_back(Ms(Clock::now() - t0));
        }
    }
    UseCache(false);
    Report(state, drawn, kept);
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond)->Iterations(8);

// "drawn" is the path before the art was kept: no cache and every layer of
// the case drawn with its set; "kept" is the game's path now.
void BM_GameplayReady(benchmark::State& state) {
    engine::Log::SetStderr(false);
    UseCache(false);
    auto world = Start("Demo");
    std::vector<double> drawn, kept;
    int chosen = 0;
    for (auto _ : state) {
        world->Service<engine::Prefs>().SetInt(keys::CaseSelect, chosen++ % 6);
        for (bool cache : {false, true}) {
            UseCache(cache);
            content::DrawLayersWithTheSet(!cache);
            if (cache && !fs::exists(DataFolder() / "cache" / ("case" + std::to_string((chosen - 1) % 6) + ".art"))) {
                // Kept by a first visit, as the game keeps it.
                content::ArtLibrary::Shared().ReleaseCases();
                world->LoadScene("GamePlayScene");
                world->Step(2);
                world->LoadScene("Demo");
                world->Step(2);
            }
            content::ArtLibrary::Shared().ReleaseCases();
            const auto t0 = Clock::now();
            world->LoadScene("GamePlayScene");
            world->Step();  // the load lands at the end of this frame
            world->Step();  // starts, update, the frame drawn
            (cache ? kept : drawn).push_back(Ms(Clock::now() - t0));
            world->LoadScene("Demo");
            world->Step(2);
        }
    }
    UseCache(false);
    content::DrawLayersWithTheSet(false);
    Report(state, drawn, kept);
}
BENCHMARK(BM_GameplayReady)->Unit(benchmark::kMillisecond)->Iterations(12);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(DataFolder(), ec);
    return 0;
}
