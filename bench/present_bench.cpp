// Showing a 1080 x 1920 frame in a window (SDL, scaled to a 540 x 960
// window): the whole frame changed, one 200 x 300 area changed, nothing
// changed; each against a memcpy of the frame in the same run ("ratio").
// Needs a display (run under Xvfb: DISPLAY=:n); without one it reports why.
// The window asks for vsync, so the wall time of a present that shows
// includes the wait for the display; the CPU column is the work.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "platform/backend/sdl/SdlWindow.h"
#include "platform/render/Framebuffer.h"

namespace {

using Clock = std::chrono::steady_clock;

void PresentVsMemcpy(benchmark::State& state, const std::vector<engine::FrameArea>& changed) {
    engine::SdlWindow window;
    if (!window.Open("present bench", 540, 960)) {
        state.SkipWithError(("no window: " + window.error()).c_str());
        return;
    }
    engine::Framebuffer frame(1080, 1920);
    frame.Clear(engine::Color{0.3f, 0.5f, 0.7f, 1});
    std::vector<uint32_t> copy(size_t(1080) * 1920);
    SDL_PumpEvents();
    window.Present(frame, {{0, 0, 1080, 1920}});
    Clock::duration present{}, baseline{};
    int shown = 0;
    for (auto _ : state) {
        SDL_PumpEvents();
        const auto t0 = Clock::now();
        shown += window.Present(frame, changed);
        const auto t1 = Clock::now();
        std::memcpy(copy.data(), frame.data(), copy.size() * 4);
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        present += t1 - t0;
        baseline += t2 - t1;
    }
    auto ms = [&](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / state.iterations();
    };
    state.counters["ratio"] = double(present.count()) / double(baseline.count());
    state.counters["present_ms"] = ms(present);
    state.counters["memcpy_ms"] = ms(baseline);
    state.counters["shown"] = double(shown) / double(state.iterations());
}

void BM_PresentWholeFrameVsMemcpy(benchmark::State& state) { PresentVsMemcpy(state, {{0, 0, 1080, 1920}}); }
BENCHMARK(BM_PresentWholeFrameVsMemcpy)->Unit(benchmark::kMillisecond);

void BM_PresentOneAreaVsMemcpy(benchmark::State& state) { PresentVsMemcpy(state, {{400, 800, 200, 300}}); }
BENCHMARK(BM_PresentOneAreaVsMemcpy)->Unit(benchmark::kMillisecond);

void BM_PresentNothingChangedVsMemcpy(benchmark::State& state) { PresentVsMemcpy(state, {}); }
BENCHMARK(BM_PresentNothingChangedVsMemcpy)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
