// A menu-like canvas at 1080 x 1920: 24 buttons with labels over a panel.
// BM_TextRasterCache composes the frame with the label rasters kept (the
// usual case) and with every label changed each frame, alternately in one
// run; "ratio" is changed-labels time over kept-labels time, so it shows what
// keeping rasters saves. BM_Raycast reports a pointer hit test against the
// same canvas as a share of one composed frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGraphics.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

// Builds one scene in its constructor, which both benchmarks then use by calling Render on it
// directly. World owns the objects, while render and labels are plain pointers into it, so they
// are good only as long as the Menu lives. Each benchmark makes its own Menu before its loop, so
// building the scene is not timed. Inside the loops steady_clock readings split each iteration
// into two parts, whose sums become the counters.
struct Menu {
    World world;
    RenderSystem* render = nullptr;
    std::vector<Text*> labels;

    Menu() {
        Log::SetStderr(false);
        world.screen().width = 1080;
        world.screen().height = 1920;
        GameObject& canvas = CreateUIObject(world, "Canvas");
        canvas.Add<Canvas>({});
        GameObject& panel = CreateUIObject(world, "Panel", &canvas.transform());
        // The cast is unchecked and relies on CreateUIObject giving its objects a RectTransform.
        static_cast<RectTransform&>(panel.transform()).Stretch();
        panel.Add<Image>({.color = {0.2f, 0.3f, 0.5f, 1}});
        for (int i = 0; i < 24; ++i) {
            GameObject& b = CreateUIObject(world, "Item" + std::to_string(i), &panel.transform());
            auto& rt = static_cast<RectTransform&>(b.transform());
            // Three columns and eight rows, from integer division and remainder: item 0 is at
            // (-320, -700), item 23 at (320, 700). With the size below, neighbours are 20 apart
            // across and 40 down.
            rt.anchoredPosition = {float(i % 3) * 320 - 320, float(i / 3) * 200 - 700};
            rt.sizeDelta = {300, 160};
            b.Add<Image>({.color = {1, 0.8f, 0.3f, 1}});
            b.Add<Button>({});
            GameObject& l = CreateUIObject(world, "Label", &b.transform());
            static_cast<RectTransform&>(l.transform()).Stretch();
            labels.push_back(&l.Add<Text>(
                {.text = "Case " + std::to_string(i), .fontSize = 48, .alignment = TextAnchor::MiddleCenter}));
        }
        render = &world.Service<RenderSystem>();
        world.Step();
    }
};

void BM_TextRasterCache(benchmark::State& state) {
    Menu m;
    Clock::duration kept{}, changed{};
    int frame = 0;
    for (auto _ : state) {
        // Labels still hold the text of the previous iteration's second Render, so this one finds
        // them unchanged.
        auto t0 = Clock::now();
        m.render->Render();
        auto t1 = Clock::now();
        ++frame;
        // The rising counter makes each string differ from the last one drawn. Building and
        // assigning the strings falls inside the changed time.
        for (Text* t : m.labels) t->text = "Coins " + std::to_string(frame);
        m.render->Render();
        auto t2 = Clock::now();
        kept += t1 - t0;
        changed += t2 - t1;
    }
    // The floor of one tick avoids dividing by zero.
    state.counters["ratio"] = double(changed.count()) / double(std::max<Clock::rep>(1, kept.count()));
    state.counters["kept_ms"] = std::chrono::duration<double, std::milli>(kept).count() / state.iterations();
    state.counters["changed_ms"] = std::chrono::duration<double, std::milli>(changed).count() / state.iterations();
}
BENCHMARK(BM_TextRasterCache)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Raycast(benchmark::State& state) {
    Menu m;
    Clock::duration frame{}, hits{};
    constexpr int kHitsPerFrame = 10;
    for (auto _ : state) {
        auto t0 = Clock::now();
        m.render->Render();
        auto t1 = Clock::now();
        // Hit points run across the middle row of the screen, from x = 100 to x = 910 at y = 960.
        for (int i = 0; i < kHitsPerFrame; ++i)
            benchmark::DoNotOptimize(RaycastTopmost(m.world, {float(100 + i * 90), 960}));
        auto t2 = Clock::now();
        frame += t1 - t0;
        hits += t2 - t1;
    }
    // Time is summed over ten hits per frame, so it is divided by ten first: 50 us of hits beside
    // a 1 ms frame gives 0.005.
    state.counters["ratio"] = double(hits.count()) / kHitsPerFrame / double(std::max<Clock::rep>(1, frame.count()));
    state.counters["raycast_us"] = std::chrono::duration<double, std::micro>(hits).count() / kHitsPerFrame /
                                   state.iterations();
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
