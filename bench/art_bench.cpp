// Drawing the art: the common art (everything but the cases) and one case's
// whole set (its looks and 44 layer images). Each is measured alternately in
// one run with a baseline that makes pictures of the same sizes, cleared to a
// flat colour, on the same worker threads; the "ratio" counter is art time
// over baseline time and "ms" the art's own time per run.
#include <benchmark/benchmark.h>

#include <chrono>

#include "content/art/ArtCatalogue.h"
#include "content/art/cases/CaseArt.h"
#include "content/art/common/CommonArtDrawing.h"
#include "content/art/kit/ParallelDraw.h"
#include "platform/core/Log.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Size {
    int width, height;
};

std::vector<Size> SizesOf(const std::vector<content::NamedSprite>& sprites) {
    std::vector<Size> out;
    for (const auto& s : sprites) out.push_back({s.sprite->texture->width(), s.sprite->texture->height()});
    return out;
}

void FlatPictures(const std::vector<Size>& sizes) {
    std::vector<content::SpriteRef> out(sizes.size());
    content::art::ParallelFor(int(sizes.size()), [&](int i) {
        engine::Painter p(sizes[size_t(i)].width, sizes[size_t(i)].height);
        p.Clear({0.9f, 0.5f, 0.7f, 1});
        out[size_t(i)] = content::art::MakeSprite(p, {"flat"});
    });
    benchmark::DoNotOptimize(out.data());
}

template <class Art>
void Alternate(benchmark::State& state, Art art, const std::vector<Size>& sizes) {
    engine::Log::SetStderr(false);
    Clock::duration artTime{}, baseTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        art();
        auto t1 = Clock::now();
        FlatPictures(sizes);
        auto t2 = Clock::now();
        artTime += t1 - t0;
        baseTime += t2 - t1;
    }
    double runs = double(state.iterations());
    state.counters["ms"] = std::chrono::duration<double, std::milli>(artTime).count() / runs;
    state.counters["ratio"] = double(artTime.count()) / double(std::max<Clock::rep>(1, baseTime.count()));
}

void CommonArt(benchmark::State& state) {
    std::vector<Size> sizes = SizesOf(content::CommonSprites(content::DrawCommonArt()));
    Alternate(
        state, [] { benchmark::DoNotOptimize(content::DrawCommonArt()); }, sizes);
}

void OneCaseSet(benchmark::State& state) {
    std::vector<Size> sizes = SizesOf(content::CaseSprites(content::DrawCaseArt(0)));
    Alternate(
        state, [&] { benchmark::DoNotOptimize(content::DrawCaseArt(int(state.range(0)))); }, sizes);
}

}  // namespace

BENCHMARK(CommonArt)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(OneCaseSet)->Unit(benchmark::kMillisecond)->Iterations(5)->DenseRange(0, content::kCaseCount - 1);

BENCHMARK_MAIN();
