// End to end in a headless frame: a mouse stroke across a layer canvas whose
// image is a case shape reveals the image inside the outline and nothing
// outside it. The frame is saved as canvas_stroke.png in the temp directory.
#include <gtest/gtest.h>

#include <filesystem>

#include "canvas/PelmoMasking.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/canvas/CanvasScene.h"

using namespace engine;

namespace {

constexpr int kW = 176, kH = 336;           // layer and case pictures
constexpr Rect kBody{8, 8, 160, 320};       // the case outline, rounded by 40
const Color kBase{0.80f, 0.86f, 0.95f, 1};  // the blank case
const Color kBackground{0.15f, 0.15f, 0.18f, 1};

AssetRef<Texture> CasePicture(const Paint& paint) {
    Painter p(kW, kH);
    p.RoundedRect(kBody, 40).Fill(paint);
    return p.ToTexture("case", FilterMode::Point);
}

bool Near(Color32 a, Color32 b) {
    auto d = [](uint8_t x, uint8_t y) { return std::abs(int(x) - int(y)) <= 2; };
    return d(a.r, b.r) && d(a.g, b.g) && d(a.b, b.b) && d(a.a, b.a);
}

TEST(CanvasStrokeScreenshot, MouseStrokeRevealsTheLayerInsideTheCaseOnly) {
    CanvasScene scene;
    Camera::main(scene.world)->backgroundColor = kBackground;
    auto& render = scene.world.Service<RenderSystem>();

    auto layer = CasePicture(
        Paint::Linear({0, 0}, {0, float(kH)}, {{0, {0.95f, 0.2f, 0.6f, 1}}, {1, {1, 0.6f, 0.1f, 1}}}));
    const Vector3 size{kW / 50.0f, kH / 50.0f, 1};
    auto& plain = scene.world.Create("Case");
    plain.Add<SpriteRenderer>({.sprite = Sprite::Create(CasePicture(Paint::Solid(kBase)), {}, {0.5f, 0.5f}, 50)});
    PelmoMasking& canvas = scene.AddCanvas({.isInitialAlphaZero = true, .paintColor = {0, 0, 0, 255}, .brushSize = 14},
                                           layer, {.scale = size, .sortingOrder = 1});

    scene.world.Step();
    EXPECT_EQ(PaintedCount(canvas), 0) << "the layer starts invisible";

    // Corner to corner, starting outside the rounded corner, then across.
    const int steps = 24;
    scene.MouseDown(scene.ScreenAt(canvas, 12, 324));
    for (int k = 1; k <= steps; ++k)
        scene.MouseMove(
            scene.ScreenAt(canvas, 12 + (164 - 12) * k / float(steps), 324 - (324 - 12) * k / float(steps)));
    scene.MouseUp(scene.ScreenAt(canvas, 164, 12));
    scene.MouseDown(scene.ScreenAt(canvas, 0, 168));
    for (int k = 1; k <= steps; ++k) scene.MouseMove(scene.ScreenAt(canvas, 175.0f * k / steps, 168));
    scene.MouseUp(scene.ScreenAt(canvas, 175, 168));
    scene.world.Step();

    const auto path = std::filesystem::temp_directory_path() / "canvas_stroke.png";
    EXPECT_TRUE(render.framebuffer().SavePng(path.string()));

    auto screen = [&](int px, int py) {
        Vector2 s = scene.ScreenAt(canvas, float(px), float(py));
        return render.framebuffer().ReadPixel(int(s.x), int(s.y));
    };
    // On the strokes inside the outline: the layer image.
    for (auto [x, y] : {std::pair{88, 168}, {30, 168}, {150, 168}, {100, 120}, {60, 250}})
        EXPECT_TRUE(Near(screen(x, y), layer->GetPixel(x, y))) << x << "," << y;
    // On the stroke outside the rounded corner: the layer's own transparency.
    EXPECT_TRUE(Near(screen(12, 324), ToColor32(kBackground)));
    EXPECT_TRUE(Near(screen(2, 168), ToColor32(kBackground)));
    // Off the strokes: the blank case.
    EXPECT_TRUE(Near(screen(140, 260), ToColor32(kBase)));
    EXPECT_TRUE(Near(screen(40, 40), ToColor32(kBase)));
}

}  // namespace
