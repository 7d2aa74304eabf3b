// A small scene around one or more paint canvases: a main camera, the
// "EventSystem" object, canvases on flat quads, and pointer calls that aim
// at canvas pixels. Log lines are captured from before the first wake.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "canvas/MaskingCompletionDriver.h"
#include "canvas/PelmoMasking.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Texture.h"

// RGB distinct per pixel; alpha 0 in the left quarter, else distinct values.
engine::AssetRef<engine::Texture> PatternImage(int width, int height);
// One flat colour and alpha.
engine::AssetRef<engine::Texture> SolidImage(int width, int height, engine::Color32 c);

struct CanvasParts {
    bool renderer = true;
    bool collider = true;
    bool mesh = true;
    bool line = false;
    engine::Vector3 scale{8, 4, 1};  // world size of the quad
    int sortingOrder = 0;
};

// Counts the completion calls, as the decorating driver would receive them.
class StandInDriver : public MaskingCompletionDriver {
public:
    int calls = 0;
    std::vector<float> seen;  // TotalPainted of the watched canvas at each call
    PelmoMasking* watched = nullptr;
    void Awake() override { instance = engine::Ref<MaskingCompletionDriver>(*this); }
    void MaskingCompleteFun() override {
        ++calls;
        if (watched) seen.push_back(watched->TotalPainted);
    }
};

class CanvasScene {
public:
    explicit CanvasScene(bool camera = true, bool eventSystem = true);

    engine::LogCapture log;
    std::unique_ptr<engine::World> worldPtr;
    engine::World& world;

    // The canvas quad spans parts.scale (8 x 4 world units: 768 x 384 screen
    // pixels on the default 1080 x 1920 screen) around `centre`.
    PelmoMasking& AddCanvas(const PelmoMaskingProps& props, engine::AssetRef<engine::Texture> image,
                            CanvasParts parts = {}, engine::Vector3 centre = {0, 0, 0});
    StandInDriver& AddDriver();
    // A button on a screen-space canvas, 100 x 100 pixels around the screen centre.
    engine::GameObject& AddButtonAtScreenCentre();

    // Screen point over the centre of canvas pixel (px, py).
    engine::Vector2 ScreenAt(const PelmoMasking& canvas, float px, float py) const;
    engine::Vector2 OffCanvas() const { return {20, 20}; }

    engine::Input& input() { return world.Service<engine::Input>(); }
    void MouseDown(engine::Vector2 p) {
        input().PushMouseButton(0, true, p);
        world.Step();
    }
    void MouseMove(engine::Vector2 p) {
        input().PushMouseMove(p);
        world.Step();
    }
    void MouseUp(engine::Vector2 p) {
        input().PushMouseButton(0, false, p);
        world.Step();
    }
    void Touch(int finger, engine::TouchPhase phase, engine::Vector2 p) {
        input().PushTouch(finger, phase, p);
        world.Step();
    }
};

// Alpha of canvas pixel (x, y).
uint8_t AlphaAt(const PelmoMasking& canvas, int x, int y);
// Pixels whose alpha is not 0.
int PaintedCount(const PelmoMasking& canvas);
// The alpha map a set of size-1 stamps (the pixel and its left and lower
// neighbours) leaves on an all-transparent canvas, painting alpha `a`.
std::vector<uint8_t> ExpectedPlusStamps(int width, int height, const std::vector<std::pair<int, int>>& centres,
                                        uint8_t a);
std::vector<uint8_t> AlphaMap(const PelmoMasking& canvas);
// Lines at `level` whose text starts with `prefix`.
int CountLogged(const engine::LogCapture& log, engine::LogLevel level, const std::string& prefix);
