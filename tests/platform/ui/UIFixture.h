// A small UI world for tests: a screen of a chosen size, one canvas scaled
// from 1080 x 1920, helpers to place elements, press pointers and read pixels.
// No camera: the world pass clears the frame to black.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace engine::test {

// The defaults give a 100 x 100 element centred on its parent. The size goes straight into
// sizeDelta, so it is the element's real size only while the two anchors are equal.
struct Place {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position{};
    Vector2 size{100, 100};
};

class UIWorld {
public:
    explicit UIWorld(int width = 1080, int height = 1920, CanvasProps canvasProps = {}) {
        // The screen is sized before the canvas exists, so the canvas starts out with the chosen
        // size.
        SetScreen(width, height);
        canvasObject = &CreateUIObject(world, "Canvas");
        canvas = &canvasObject->Add<Canvas>(canvasProps);
    }

    // Draws nothing by itself: after a change, run Frame before reading pixels.
    void SetScreen(int width, int height) {
        world.screen().width = width;
        world.screen().height = height;
        world.screen().safeArea = {0, 0, float(width), float(height)};
    }

    // Without a parent the element hangs directly under the canvas.
    GameObject& Element(const std::string& name, const Place& p = {}, GameObject* parent = nullptr) {
        GameObject& o = CreateUIObject(world, name, &(parent ? parent : canvasObject)->transform());
        auto& rt = static_cast<RectTransform&>(o.transform());
        rt.anchorMin = p.anchorMin;
        rt.anchorMax = p.anchorMax;
        rt.pivot = p.pivot;
        rt.anchoredPosition = p.position;
        rt.sizeDelta = p.size;
        return o;
    }
    Image& AddImage(const std::string& name, const Place& p, Color color = Color::white(),
                    GameObject* parent = nullptr) {
        return Element(name, p, parent).Add<Image>({.color = color});
    }
    Button& AddButton(const std::string& name, const Place& p, GameObject* parent = nullptr) {
        GameObject& o = Element(name, p, parent);
        o.Add<Image>({});
        return o.Add<Button>({});
    }
    // The cast is unchecked, so the object must come from CreateUIObject, as those made by Element
    // do.
    static RectTransform& Rt(GameObject& o) { return static_cast<RectTransform&>(o.transform()); }

    Input& input() { return world.Service<Input>(); }
    EventSystem& events() { return world.Service<EventSystem>(); }
    // Steps the world once, then hands out the finished frame. Pixel does not step and reads what
    // the last frame left.
    const Framebuffer& Frame() {
        world.Step();
        return world.Service<RenderSystem>().framebuffer();
    }
    // y counts from the bottom of the screen, so a larger y is higher up.
    Color32 Pixel(int x, int y) { return world.Service<RenderSystem>().framebuffer().ReadPixel(x, y); }

    // Mouse press and release at screen points, one frame each.
    void MouseDown(Vector2 p) {
        // Queued before the step, so that this very frame handles it.
        input().PushMouseButton(0, true, p);
        world.Step();
    }
    void MouseMove(Vector2 p) {
        input().PushMouseMove(p);
        world.Step();
    }
    void MouseUp(Vector2 p) {
        input().PushMouseButton(0, false, p);
        world.Step();
    }
    void Click(Vector2 p) {
        // Takes two frames, so the press is handled before the release arrives.
        MouseDown(p);
        MouseUp(p);
    }

    // Owns the objects that the two pointers below refer to.
    World world;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

// The tolerance is inclusive and applies to each channel, alpha too: with 2, a red of 253 matches
// 255 and 252 does not.
inline bool IsColor(Color32 px, Color32 want, int tolerance = 2) {
    return std::abs(px.r - want.r) <= tolerance && std::abs(px.g - want.g) <= tolerance &&
           std::abs(px.b - want.b) <= tolerance && std::abs(px.a - want.a) <= tolerance;
}

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

}  // namespace engine::test
