// A screen-space canvas: the root of a UI tree, drawn over the world. The
// canvas sizes its own rect to the screen (or its safe area) and scales it
// from a reference resolution (1080 x 1920), so anchored elements keep their
// place on screens of other sizes. Under a canvas, world coordinates are
// screen pixels.
//
//   auto& root = engine::CreateUIObject(world, "Canvas");
//   root.Add<engine::Canvas>({.matchWidthOrHeight = 0.5f});
//   root.Add<engine::Canvas>({.screenMatchMode = engine::ScreenMatchMode::Expand,
//                             .fitSafeArea = true});
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Screen.h"

namespace engine {

class RectTransform;
class World;

enum class CanvasScaleMode {
    ConstantPixelSize,    // scaleFactor as given
    ScaleWithScreenSize,  // from referenceResolution and matchWidthOrHeight
};

// How ScaleWithScreenSize meets a screen of another shape.
enum class ScreenMatchMode {
    MatchWidthOrHeight,  // blend the two by matchWidthOrHeight
    Expand,              // the whole reference area stays in view; a longer side shows more
    Shrink,              // the reference area covers the screen; a longer side cuts it
};

struct CanvasProps {
    int sortingOrder = 0;  // root canvases draw in ascending order
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    // 0 follows the width, 1 the height, values between blend the two
    // (logarithmically, so halfway is fair to both).
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;  // ConstantPixelSize only
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // The root canvas's rect is the screen's safe area, and scaling measures
    // the safe area instead of the screen; elements with ReachScreenEdges
    // still run out to the screen's edges.
    bool fitSafeArea = false;
};

class Canvas : public Component, public CanvasProps {
public:
    using Props = CanvasProps;

    // Canvas units to screen pixels for a screen.
    float ScaleFactorFor(const Screen& screen) const;
    // The screen rectangle (pixels, origin bottom-left) a root canvas covers.
    Rect AreaFor(const Screen& screen) const;
    // For the world's current screen.
    float currentScaleFactor() const;
    // A canvas under another canvas is part of it: not driven, not sorted.
    bool isRootCanvas() const;
    // The root canvas at or above t; null outside any canvas.
    static Canvas* RootOf(const Transform& t);

    // Places and sizes the canvas from the screen, then rebuilds the layout
    // groups under it (innermost first).
    void UpdateLayout();

    void Awake() override;
    void Reflect(FieldVisitor& v) override;
};

// Updates every active root canvas (before hit tests and drawing).
void UpdateCanvases(World& world);

}  // namespace engine
