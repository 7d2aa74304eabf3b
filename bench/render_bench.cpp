// Composing a portrait frame: 12 overlapping case-sized textured layers and a
// UI-like bar at 1080 x 1920, through the compositor and through the same
// pixman calls written out by hand. The "ratio" counter is compositor time
// over raw pixman time, measured alternately in one run.
//
// Texture uploads of a 1024 x 2048 picture (8 MiB) whose alpha changes from
// pixel to pixel, so no run of one alpha helps: Apply against the scalar
// conversion, and the loads that change every pixel against memcpy.
//
// Turned particles (40 soft 100-pixel clouds shown 100 to 280 pixels wide,
// or 40 30-pixel paper pieces shown 24 to 54 wide) drawn by the
// compositor's own bilinear walk against pixman's transform over the
// outline's bands, as the compositor drew them before ("path" 0 scalar,
// 1 AVX2).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstring>

#include <pixman.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/PixelFormat.h"
#include "platform/render/PixmanImage.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TurnedDraw.h"

namespace {

using namespace engine;

constexpr int kLayers = 12;

AssetRef<Texture> Layer(int i) {
    auto t = Texture::Create(600, 1000);
    auto& px = t->pixels();
    for (int y = 0; y < 1000; ++y)
        for (int x = 0; x < 600; ++x) {
            uint8_t* p = &px[(size_t(y) * 600 + x) * 4];
            p[0] = uint8_t(x + i * 20);
            p[1] = uint8_t(y);
            p[2] = uint8_t(i * 21);
            // Rounded-case-like alpha: opaque inside, clear near the edges.
            p[3] = (x > 20 && x < 580 && y > 20 && y < 980) ? uint8_t(128 + (x ^ y) % 128) : 0;
        }
    t->Apply();
    return t;
}

struct Scene {
    World world;
    std::vector<AssetRef<Texture>> textures;
    std::vector<Affine2> placements;  // unit square -> screen, as the compositor computes them
    AssetRef<Texture> bar = Texture::Create(1080, 220);
    RenderSystem* render = nullptr;
    std::vector<SpriteRenderer*> renderers;

    Scene() {
        Log::SetStderr(false);
        world.screen().width = 1080;
        world.screen().height = 1920;
        auto& cam = world.Create("Main Camera", Vector3{0, 0, -10});
        cam.SetTag("MainCamera");
        auto& camera = cam.Add<Camera>({.backgroundColor = {0.2f, 0.3f, 0.5f, 1}});
        for (int i = 0; i < kLayers; ++i) {
            textures.push_back(Layer(i));
            auto& o = world.Create("Layer" + std::to_string(i), Vector3{0.05f * i, 0.5f, 0});
            auto& r = o.Add<SpriteRenderer>({.sprite = Sprite::Create(textures.back()), .sortingOrder = 10 + i});
            renderers.push_back(&r);
            placements.push_back(camera.WorldToScreenMatrix() * r.SpriteToWorld());
        }
        std::fill(bar->pixels().begin(), bar->pixels().end(), uint8_t(200));
        bar->Apply();
        render = &world.Service<RenderSystem>();
        render->AddOverlayPass(100, [this](DrawContext& ctx) {
            ImageDraw d;
            d.texture = bar.get();
            d.transform = RectTransformToScreen({0, 0, 1080, 220});
            ctx.DrawImage(d);
        });
    }
};

// The same frame with pixman directly: clear, 12 transformed bilinear
// composites, the bar.
void RawFrame(Scene& s, pixman_image_t* dest) {
    pixman_color_t bg{0x3333, 0x4ccc, 0x8000, 0xffff};
    pixman_rectangle16_t all{0, 0, 1080, 1920};
    pixman_image_fill_rectangles(PIXMAN_OP_SRC, dest, &bg, 1, &all);
    for (int i = 0; i < kLayers; ++i) {
        pixman_image_t* src = s.textures[size_t(i)]->image();
        // pixel -> screen (flipped to rows from the top)
        Affine2 m = Affine2{1, 0, 0, -1, 0, 1920} * s.placements[size_t(i)] *
                    Affine2{1 / 600.0f, 0, 0, -1 / 1000.0f, 0, 1};
        Affine2 inv = m.Inverse();
        pixman_f_transform_t f{{{inv.a, inv.c, inv.tx}, {inv.b, inv.d, inv.ty}, {0, 0, 1}}};
        pixman_transform_t t;
        pixman_transform_from_pixman_f_transform(&t, &f);
        pixman_image_set_transform(src, &t);
        pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        pixman_image_set_repeat(src, PIXMAN_REPEAT_PAD);
        Vector2 a = m.Apply({0, 0}), b = m.Apply({600, 1000});
        int x0 = int(std::lround(std::min(a.x, b.x))), y0 = int(std::lround(std::min(a.y, b.y)));
        int x1 = int(std::lround(std::max(a.x, b.x))), y1 = int(std::lround(std::max(a.y, b.y)));
        pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dest, x0, y0, 0, 0, x0, y0, x1 - x0, y1 - y0);
    }
    pixman_image_set_transform(s.bar->image(), nullptr);
    pixman_image_composite32(PIXMAN_OP_OVER, s.bar->image(), nullptr, dest, 0, 0, 0, 0, 0, 1700, 1080, 220);
}

// Compositor frames (after `change`) and raw pixman frames in turn, so that
// the ratio sees the same machine state.
template <class Change>
void RatioLoop(benchmark::State& state, Scene& s, Change change) {
    std::vector<uint32_t> px(1080 * 1920);
    pixman_image_t* dest = pixman_image_create_bits(PIXMAN_a8r8g8b8, 1080, 1920, px.data(), 1080 * 4);
    using Clock = std::chrono::steady_clock;
    Clock::duration compose{}, raw{};
    s.render->Render();  // the first frame is always whole
    for (auto _ : state) {
        change();
        auto t0 = Clock::now();
        s.render->Render();
        auto t1 = Clock::now();
        RawFrame(s, dest);
        auto t2 = Clock::now();
        compose += t1 - t0;
        raw += t2 - t1;
    }
    pixman_image_unref(dest);
    auto ms = [&](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / state.iterations();
    };
    state.counters["ratio"] = double(compose.count()) / double(std::max<Clock::rep>(1, raw.count()));
    state.counters["compose_ms"] = ms(compose);
    state.counters["raw_ms"] = ms(raw);
    state.counters["redrawn_px"] = double(s.render->lastPixelsRedrawn());
}

// Every frame drawn whole: the compositor's own cost against raw pixman.
void BM_FullFrameVsRaw(benchmark::State& state) {
    Scene s;
    s.render->dirtyRegions = false;
    // Drawn as the raw frame is: every layer scaled, from the background up.
    s.render->screenScaleCopies = false;
    s.render->keepStillBase = false;
    RatioLoop(state, s, [] {});
}
BENCHMARK(BM_FullFrameVsRaw)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Nothing changed since the last frame.
void BM_UnchangedFrameVsRaw(benchmark::State& state) {
    Scene s;
    RatioLoop(state, s, [] {});
}
BENCHMARK(BM_UnchangedFrameVsRaw)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// One layer's texture applied again, as a paint canvas does while painted.
void BM_OneLayerChangedVsRaw(benchmark::State& state) {
    Scene s;
    auto& layer = *s.textures[6];
    RatioLoop(state, s, [&] {
        layer.pixels()[0] ^= 1;
        layer.Apply();
    });
}
BENCHMARK(BM_OneLayerChangedVsRaw)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A tool (200 x 300 pixels) dragged over the stacked layers; "still_base" 0
// draws the changed areas from the background up instead of from the kept
// picture of the unchanged layers.
void BM_ToolMovedVsRaw(benchmark::State& state) {
    Scene s;
    s.render->keepStillBase = state.range(0) != 0;
    auto tool = Texture::Create(200, 300);
    std::fill(tool->pixels().begin(), tool->pixels().end(), uint8_t(180));
    tool->Apply();
    auto& o = s.world.Create("SprayObj");
    o.Add<SpriteRenderer>({.sprite = Sprite::Create(tool), .sortingOrder = 50});
    float x = -2;
    RatioLoop(state, s, [&] {
        x = x > 2 ? -2 : x + 0.05f;
        o.transform().SetPosition({x, 0, 0});
    });
}
BENCHMARK(BM_ToolMovedVsRaw)->ArgName("still_base")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

constexpr int kUploadWidth = 1024, kUploadHeight = 2048;
constexpr size_t kUploadBytes = size_t(kUploadWidth) * kUploadHeight * 4;

std::vector<uint8_t> NoisePicture(uint32_t seed) {
    std::vector<uint8_t> p(kUploadBytes);
    for (uint8_t& b : p) {
        seed = seed * 1664525u + 1013904223u;
        b = uint8_t(seed >> 24);
    }
    return p;
}

// Times `work` and `baseline` in turn and reports work over baseline.
template <class Work, class Baseline>
void AlternateRatio(benchmark::State& state, Work work, Baseline baseline) {
    using Clock = std::chrono::steady_clock;
    Clock::duration workTime{}, baseTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        work();
        benchmark::ClobberMemory();
        auto t1 = Clock::now();
        baseline();
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        workTime += t1 - t0;
        baseTime += t2 - t1;
    }
    auto ms = [&](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / state.iterations();
    };
    state.counters["ratio"] = double(workTime.count()) / double(baseTime.count());
    state.counters["work_ms"] = ms(workTime);
    state.counters["baseline_ms"] = ms(baseTime);
}

// Apply on the fastest path against the same conversion, flip included, one
// pixel at a time.
void BM_TextureApplyVsScalar(benchmark::State& state) {
    Texture t(kUploadWidth, kUploadHeight);
    t.LoadRawTextureData(NoisePicture(1));
    std::vector<uint32_t> words(size_t(kUploadWidth) * kUploadHeight);
    AlternateRatio(
        state, [&] { t.Apply(); },
        [&] {
            const uint8_t* bytes = std::as_const(t).pixels().data();
            for (int y = 0; y < kUploadHeight; ++y)
                pixel::PremultiplyRow(pixel::RowPath::Scalar,
                                      {.rgba = bytes + size_t(y) * kUploadWidth * 4,
                                       .out = &words[size_t(kUploadHeight - 1 - y) * kUploadWidth],
                                       .count = size_t(kUploadWidth)});
        });
}
BENCHMARK(BM_TextureApplyVsScalar)->Unit(benchmark::kMillisecond);

// Loads that change every pixel (two pictures in turn) against memcpy of the
// bytes: range 0 LoadRawTextureDataAndApply, 1 LoadRawTextureDataAndApplyChanges.
void BM_TextureLoadAndApplyVsMemcpy(benchmark::State& state) {
    const bool changes = state.range(0) != 0;
    Texture t(kUploadWidth, kUploadHeight);
    const std::vector<uint8_t> pictures[2] = {NoisePicture(1), NoisePicture(2)};
    std::vector<uint8_t> copy(kUploadBytes);
    t.Apply();
    int k = 0;
    AlternateRatio(
        state,
        [&] {
            const std::vector<uint8_t>& p = pictures[++k % 2];
            if (changes) t.LoadRawTextureDataAndApplyChanges(p);
            else
                t.LoadRawTextureDataAndApply(p);
        },
        [&] { std::memcpy(copy.data(), pictures[k % 2].data(), kUploadBytes); });
}
BENCHMARK(BM_TextureLoadAndApplyVsMemcpy)->ArgName("changes")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Premultiplied soft discs (clouds) or one flat shape (a paper piece) in a
// clear ring.
std::vector<uint32_t> ParticlePicture(int size, bool cloud) {
    std::vector<uint32_t> px(size_t(size) * size, 0);
    const float c = size / 2.0f;
    for (int y = 1; y < size - 1; ++y)
        for (int x = 1; x < size - 1; ++x) {
            const float dx = x + 0.5f - c, dy = y + 0.5f - c, r = std::sqrt(dx * dx + dy * dy);
            float a = cloud ? std::max(0.0f, 1 - r / (c - 1)) * (0.6f + 0.4f * std::sin(x * 0.3f) * std::cos(y * 0.2f))
                            : (r < c * 0.6f ? 1.0f : 0.0f);
            const uint32_t a8 = uint32_t(std::clamp(a, 0.0f, 1.0f) * 255);
            px[size_t(y) * size + x] = (a8 << 24) | ((a8 * 9 / 10) << 16) | ((a8 * 8 / 10) << 8) | (a8 * 7 / 10);
        }
    return px;
}

void BM_TurnedParticlesVsPixman(benchmark::State& state) {
    const bool cloud = state.range(0) == 0;
    const auto path = state.range(1) ? pix::TurnedPath::Avx2 : pix::TurnedPath::Scalar;
    if (!pix::TurnedPathAvailable(path)) return state.SkipWithError("no such path on this processor");
    const int size = cloud ? 100 : 30;
    std::vector<uint32_t> picture = ParticlePicture(size, cloud);
    std::vector<uint32_t> frame(1080 * 1920, 0xFF336699u);
    pix::Image source(pixman_image_create_bits(PIXMAN_a8r8g8b8, size, size, picture.data(), size * 4));
    pix::Image target(pixman_image_create_bits(PIXMAN_a8r8g8b8, 1080, 1920, frame.data(), 1080 * 4));
    pix::SetSampling(source.get(), FilterMode::Bilinear, PIXMAN_REPEAT_PAD);
    pix::Image fade(pix::Solid({1, 1, 1, 0.8f}));
    struct Particle {
        Affine2 toFrame;
        pixman_transform_t frameToSource;
        pix::Box box;
        std::array<Vector2, 4> outline;
    };
    std::vector<Particle> particles;
    for (int i = 0; i < 40; ++i) {
        const float turn = float(i) * 0.61f, shown = cloud ? 100 + 4.5f * float(i) : 24 + 0.75f * float(i);
        const float k = shown / float(size), cs = std::cos(turn) * k, sn = std::sin(turn) * k;
        const Vector2 at{140 + float(i % 5) * 190 + 0.37f * float(i), 300 + float(i / 5) * 170 + 0.71f * float(i)};
        Particle p;
        p.toFrame = Affine2{cs, sn, -sn, cs, 0, 0};
        p.toFrame = Affine2{1, 0, 0, 1, at.x, at.y} * p.toFrame * Affine2{1, 0, 0, 1, -size / 2.0f, -size / 2.0f};
        pix::DestToSource(p.toFrame, p.frameToSource);
        const Affine2 unit = p.toFrame * Affine2{float(size), 0, 0, float(size), 0, 0};
        p.box = pix::UnitSquareBounds(unit);
        p.outline = UnitSquareCorners(unit);
        particles.push_back(p);
    }
    const pix::TurnedSource own{picture.data(), size, size, size};
    const pix::TurnedTarget into{frame.data(), 1080, 1080, 1920};
    AlternateRatio(
        state,
        [&] {
            for (const Particle& p : particles) pix::DrawTurnedOver(path, own, p.frameToSource, 204, into, p.box);
        },
        [&] {
            for (const Particle& p : particles) {
                pix::SetSourceToDest(source.get(), p.toFrame);
                for (const pix::Box& b : pix::OutlineBands(p.outline, p.box))
                    pixman_image_composite32(PIXMAN_OP_OVER, source.get(), fade.get(), target.get(), b.x0, b.y0, 0, 0,
                                             b.x0, b.y0, b.width(), b.height());
            }
        });
}
BENCHMARK(BM_TurnedParticlesVsPixman)
    ->ArgNames({"cloud0_paper1", "path"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
