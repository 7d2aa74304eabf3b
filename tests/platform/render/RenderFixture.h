// A small world for pixel tests: a 90 x 160 screen and a main camera at the
// origin, so one world unit is 8 pixels and a sprite at 8 pixels per unit
// shows texel for pixel.
#pragma once
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace engine::test {

inline AssetRef<Texture> SolidTexture(int w, int h, Color32 c, FilterMode filter = FilterMode::Bilinear) {
    auto t = Texture::Create(w, h);
    t->filterMode = filter;
    std::vector<Color32> px(size_t(w) * h, c);
    t->SetPixels32(px);
    t->Apply();
    return t;
}

inline AssetRef<Sprite> PixelSprite(AssetRef<Texture> t) { return Sprite::Create(std::move(t), {}, {0.5f, 0.5f}, 8); }

class RenderTest : public ::testing::Test {
protected:
    static constexpr int kW = 90, kH = 160;
    RenderTest() {
        world.screen().width = kW;
        world.screen().height = kH;
        world.screen().safeArea = {0, 0, float(kW), float(kH)};
        auto& cam = world.Create("Main Camera", Vector3{0, 0, -10});
        cam.SetTag("MainCamera");
        camera = &cam.Add<Camera>({.backgroundColor = Color::black()});
    }

    GameObject& SpriteObject(const std::string& name, AssetRef<Sprite> s, int order, Vector3 pos = {}) {
        auto& o = world.Create(name, pos);
        o.Add<SpriteRenderer>({.sprite = std::move(s), .sortingOrder = order});
        return o;
    }

    const Framebuffer& Frame() {
        world.Step();
        return render.framebuffer();
    }
    // Screen pixel at world point p (origin of the pixel containing it).
    Color32 At(Vector2 p) {
        Vector3 s = camera->WorldToScreenPoint(p);
        return render.framebuffer().ReadPixel(int(std::floor(s.x)), int(std::floor(s.y)));
    }

    World world;
    Camera* camera = nullptr;
    RenderSystem& render = world.Service<RenderSystem>();
};

}  // namespace engine::test

namespace engine {
inline void PrintTo(Color32 c, std::ostream* os) {
    *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine
