/*
 * Fits root canvases to the screen. UpdateCanvases calls UpdateLayout on them, which picks the
 * area to cover, derives a scale from it, writes both into the RectTransform and then rebuilds the
 * layout groups below. The area and scale functions take the screen as an argument and change
 * nothing, so they can be asked about any screen.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ReachScreenEdges.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"

namespace engine {

Rect Canvas::AreaFor(const Screen& screen) const {
    const Rect whole{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    return fitSafeArea ? UsableSafeArea(screen) : whole;
}

float Canvas::ScaleFactorFor(const Screen& screen) const {
    // A factor of zero or less becomes 1, because UpdateLayout divides the area by the result.
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    const Rect area = AreaFor(screen);
    // Rules out dividing by zero here and taking log2 of zero below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || area.width <= 0 || area.height <= 0) return 1;
    const float byWidth = area.width / referenceResolution.x;
    const float byHeight = area.height / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink: return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending logarithms lets opposite ratios cancel: with byWidth 2 and byHeight 0.5 the logs
    // are 1 and -1, so a match of 0.5 gives exp2(0) = 1, where a plain average would give 1.25.
    float logW = std::log2(byWidth);
    float logH = std::log2(byHeight);
    float match = Mathf::Clamp01(matchWidthOrHeight);
    return std::exp2(logW + (logH - logW) * match);
}

float Canvas::currentScaleFactor() const { return ScaleFactorFor(world().screen()); }

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::RootOf(const Transform& t) {
    Canvas* found = nullptr;
    // Does not stop at the first canvas: later finds overwrite earlier ones, so the topmost wins.
    for (const Transform* at = &t; at; at = at->parent())
        if (auto* c = at->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

void Canvas::UpdateLayout() {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt) return;  // reported once in Awake
    if (isRootCanvas()) {
        const Screen& screen = world().screen();
        const Rect area = AreaFor(screen);
        float s = currentScaleFactor();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
        // With both anchors at one point, sizeDelta is the whole size in canvas units: an area of
        // 2160 x 3840 at scale 2 gives 1080 x 1920.
        rt->sizeDelta = {area.width / s, area.height / s};
        // Centred on the screen at the canvas scale, whatever lies above it.
        rt->SetRotation(0);
        Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
        // Dividing by the parent's scale cancels it out; a zero axis leaves the scale undivided.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        rt->SetLocalScale({div(s, parentScale.x), div(s, parentScale.y), 1});
        rt->SetPosition({area.x + area.width * 0.5f, area.y + area.height * 0.5f, rt->position().z});
        for (ReachScreenEdges* reach : gameObject().GetComponentsInChildren<ReachScreenEdges>(true))
            reach->Apply(screen, area);
    }
    // Innermost first, so a group sized to its content is measured right.
    auto groups = gameObject().GetComponentsInChildren<LayoutGroup>();
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
        if ((*it)->isActiveAndEnabled()) (*it)->Rebuild();
}

void Canvas::Awake() {
    InstallUI(world());
    if (!dynamic_cast<RectTransform*>(&transform()))
        Log::Error("Canvas on " + gameObject().name() + " needs a RectTransform (make it with CreateUIObject)",
                   &gameObject());
    UpdateLayout();
}

void Canvas::Reflect(FieldVisitor& v) {
    v.Field("sortingOrder", sortingOrder);
    v.Field("scaleMode", scaleMode);
    v.Field("referenceResolution", referenceResolution);
    v.Field("matchWidthOrHeight", matchWidthOrHeight);
    v.Field("scaleFactor", scaleFactor);
    v.Field("screenMatchMode", screenMatchMode);
    v.Field("fitSafeArea", fitSafeArea);
}

void UpdateCanvases(World& world) {
    world.ForEach<Canvas>([](Canvas& c) {
        // Nested canvases are skipped because their root's UpdateLayout already reaches the groups
        // beneath them.
        if (c.isRootCanvas()) c.UpdateLayout();
    });
}

}  // namespace engine
