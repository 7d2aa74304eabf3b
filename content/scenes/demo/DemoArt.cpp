/*
 * Paints the demo scene's pictures in code and computes its click sound sample by sample. Each
 * helper in the unnamed namespace draws on a canvas of its own and hands back a finished sprite,
 * or in the last case a clip. DemoArt::Get runs them together on its first call and keeps the
 * results in a static that later calls share.
 */
#include "content/scenes/demo/DemoArt.h"

#include <cmath>

#include "platform/render/Painter.h"

using namespace engine;

namespace content {
namespace {

AssetRef<Sprite> Board() {
    Painter p(1000, 1500);
    p.RoundedRect({10, 10, 980, 1480}, 70)
        .Fill(Paint::Linear({0, 0}, {0, 1500}, {{0, {0.99f, 0.97f, 0.93f, 1}}, {1, {0.93f, 0.86f, 0.80f, 1}}}));
    p.RoundedRect({10, 10, 980, 1480}, 70).Stroke(Paint::Solid({0.80f, 0.66f, 0.58f, 1}), 10);
    // A cutting-mat grid.
    for (int x = 100; x < 1000; x += 100)
        p.MoveTo({float(x), 40}).LineTo({float(x), 1460}).Stroke(Paint::Solid({0.85f, 0.75f, 0.70f, 0.5f}), 3);
    // Fourteen lines, at y 100 to 1400: the strict bound leaves out 1500, the canvas's own edge.
    for (int y = 100; y < 1500; y += 100)
        p.MoveTo({40, float(y)}).LineTo({960, float(y)}).Stroke(Paint::Solid({0.85f, 0.75f, 0.70f, 0.5f}), 3);
    return Sprite::Create(p.ToTexture("demo-board"), {}, {0.5f, 0.5f}, 100, "demo-board");
}

AssetRef<Sprite> PhoneCase() {
    Painter p(560, 1080);
    p.RoundedRect({20, 20, 520, 1040}, 90)
        .Fill(Paint::Linear({0, 0}, {560, 1080}, {{0, {0.98f, 0.72f, 0.80f, 1}}, {1, {0.80f, 0.55f, 0.90f, 1}}}));
    p.RoundedRect({20, 20, 520, 1040}, 90).Stroke(Paint::Solid({1, 1, 1, 0.8f}), 12);
    // Camera module with two lenses and a flash.
    p.RoundedRect({60, 60, 220, 240}, 50).Fill(Paint::Solid({0.25f, 0.20f, 0.30f, 0.9f}));
    // The centres are 110 apart and the radius is 40, which leaves 30 between the lenses.
    for (Vector2 c : {Vector2{120, 125}, Vector2{120, 235}}) {
        p.Circle(c, 40).Fill(Paint::Radial(c, 4, 40, {{0, {0.5f, 0.6f, 0.8f, 1}}, {1, {0.05f, 0.05f, 0.1f, 1}}}));
    }
    p.Circle({220, 125}, 16).Fill(Paint::Solid({1, 0.95f, 0.75f, 1}));
    // A soft highlight down the left edge.
    p.RoundedRect({50, 320, 40, 650}, 20).Fill(Paint::Solid({1, 1, 1, 0.25f}));
    return Sprite::Create(p.ToTexture("demo-case"), {}, {0.5f, 0.5f}, 100, "demo-case");
}

AssetRef<Sprite> Sparkle() {
    Painter p(64, 64);
    // Four tips touch the middles of the canvas's sides, with four inner corners 6 units off the
    // centre on both axes between them.
    p.Polygon({{32, 0}, {38, 26}, {64, 32}, {38, 38}, {32, 64}, {26, 38}, {0, 32}, {26, 26}})
        .Fill(Paint::Radial({32, 32}, 2, 32, {{0, Color::white()}, {1, {1, 1, 1, 0.2f}}}));
    return Sprite::Create(p.ToTexture("demo-sparkle"), {}, {0.5f, 0.5f}, 100, "demo-sparkle");
}

AssetRef<Sprite> Ring() {
    Painter p(180, 180);
    // Drawn in white so that the Image's colour, a pink in the demo scene, sets the shade seen.
    p.Circle({90, 90}, 80).Stroke(Paint::Solid(Color::white()), 22);
    return Sprite::Create(p.ToTexture("demo-ring"), {}, {0.5f, 0.5f}, 100, "demo-ring");
}

AssetRef<Sprite> Button() {
    Painter p(520, 150);
    // The shadow goes first and 10 units further along y, so the face covers all but a thin strip
    // of it.
    p.RoundedRect({6, 14, 508, 130}, 65).Fill(Paint::Solid({0.55f, 0.20f, 0.35f, 0.35f}));
    p.RoundedRect({6, 4, 508, 130}, 65)
        .Fill(Paint::Linear({0, 0}, {0, 140}, {{0, {1.0f, 0.55f, 0.62f, 1}}, {1, {0.90f, 0.35f, 0.50f, 1}}}));
    return Sprite::Create(p.ToTexture("demo-button"), {}, {0.5f, 0.5f}, 100, "demo-button");
}

AssetRef<AudioClip> Click() {
    // A soft wooden "tock": two damped partials.
    const int n = AudioClip::kFrequency / 12;
    std::vector<float> s(n);
    for (int i = 0; i < n; ++i) {
        float t = float(i) / AudioClip::kFrequency;
        // At the clip's end t is 1/12 s and the envelope exp(-5), about 0.007, so the sound stops
        // without an audible cut.
        float env = std::exp(-t * 60);
        // The weights 0.7 and 0.3 add up to 1, so no sample can pass 0.5 either way.
        s[i] = 0.5f * env * (std::sin(2 * kPi * 880 * t) * 0.7f + std::sin(2 * kPi * 1320 * t) * 0.3f);
    }
    return AudioClip::FromFloat("demo-click", 1, std::move(s));
}

}  // namespace

const DemoArt& DemoArt::Get() {
    // The values must follow the order of the struct's fields: the first five share one type, so a
    // swap would still compile and show the wrong pictures.
    static const DemoArt art{Board(), PhoneCase(), Sparkle(), Ring(), Button(), Click()};
    return art;
}

}  // namespace content
