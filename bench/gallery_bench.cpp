// What keeping and showing finished cases costs, at 1080 x 1920.
//
// BM_KeepFinishedCase: the picture kept when the completion panel opens (the
// case's tree drawn alone at up to 720 x 1080, then encoded as PNG), against
// a whole-frame redraw of the gameplay scene in the same process ("ratio");
// "draw_ms" is the drawing alone, the rest is the PNG encoding.
//
// BM_GalleryWithLimit: from the request to load "Gallery" holding the most
// kept cases (each thumbnail read, decoded and shrunk) to its first frame,
// against loading the small "Demo" scene the same way ("ratio"). The
// thumbnails are read a few per frame: "filled_ms" is until the last is in.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/BenchGame.h"
#include "content/Game.h"
#include "content/art/ArtCounts.h"
#include "gallery/GalleryScreen.h"
#include "gallery/GalleryStore.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Framebuffer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TreeSnapshot.h"

namespace {

using bench::Clock;
using bench::LoadAndDraw;
using bench::MakeGame;
using bench::Ms;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_KeepFinishedCase(benchmark::State& state) {
    auto world = MakeGame("GamePlayScene", std::filesystem::temp_directory_path() / "phonecase-bench");
    auto& render = world->Service<engine::RenderSystem>();
    engine::GameObject* shown = world->Find("CaseParent");
    if (!shown) return state.SkipWithError("no CaseParent");
    std::vector<double> keep, draw, whole;
    engine::Framebuffer picture(1, 1);
    std::string png, error;
    size_t bytes = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        engine::SnapshotTree(*world, *shown, picture, {.maxWidth = 720, .maxHeight = 1080});
        draw.push_back(Ms(Clock::now() - t0));
        picture.EncodePng(png, error);
        keep.push_back(Ms(Clock::now() - t0));
        bytes = png.size();
        render.Invalidate();
        t0 = Clock::now();
        render.Render();
        whole.push_back(Ms(Clock::now() - t0));
    }
    state.counters["keep_ms"] = Median(keep);
    state.counters["draw_ms"] = Median(draw);
    state.counters["whole_redraw_ms"] = Median(whole);
    state.counters["ratio"] = Median(keep) / std::max(1e-6, Median(whole));
    state.counters["png_kb"] = double(bytes) / 1024;
}
BENCHMARK(BM_KeepFinishedCase)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_GalleryWithLimit(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "phonecase-bench-gallery";
    std::filesystem::remove_all(data);
    std::string png;
    {
        auto play = MakeGame("GamePlayScene", data);
        engine::Framebuffer picture(1, 1);
        std::string error;
        if (engine::GameObject* shown = play->Find("CaseParent"))
            engine::SnapshotTree(*play, *shown, picture, {.maxWidth = 720, .maxHeight = 1080});
        picture.EncodePng(png, error);
    }
    GalleryStore store(GalleryStore::FolderIn(data));
    for (int i = 0; i < GalleryStore::kLimit; ++i)
        store.Add(png, {.caseIndex = i % content::kCaseCount, .date = "2026-12-23T10:00:00"});
    auto world = MakeGame("Demo", data);
    std::vector<double> gallery, filled, demo;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        gallery.push_back(LoadAndDraw(*world, "Gallery"));
        engine::GameObject* screen = world->Find("GalleryScreen");
        GalleryScreen* g = screen ? screen->GetComponent<GalleryScreen>() : nullptr;
        while (g && !g->thumbnailsLoaded()) world->Step();
        filled.push_back(Ms(Clock::now() - t0));
        demo.push_back(LoadAndDraw(*world, "Demo"));
    }
    state.counters["open_ms"] = Median(gallery);
    state.counters["filled_ms"] = Median(filled);
    state.counters["demo_ms"] = Median(demo);
    state.counters["ratio"] = Median(gallery) / std::max(1e-6, Median(demo));
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_GalleryWithLimit)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
