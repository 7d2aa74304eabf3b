/*
 * Flattens the root canvases into one list in paint order, each graphic paired with the clip rect
 * of the masks above it. Hit testing walks the same list backwards, so the topmost graphic is
 * tried first. The list is built anew on each call.
 */
#include "platform/ui/CanvasGraphics.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

// No clip means unlimited. Rects that do not meet give a rect of zero size, not an empty optional,
// which would lift the clipping: for x, 0..10 and 20..25 give start 20 and width 0.
std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The upright box around the corners, so a mask turned by 45 degrees clips to more than its own
// shape.
Rect ScreenBounds(const RectTransform& rt) {
    auto corners = rt.GetWorldCorners();
    Vector2 lo = corners[0], hi = corners[0];
    for (Vector2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// clip is passed by value, so a mask narrows it for its own subtree and not for siblings.
void Walk(const Transform& t, std::optional<Rect> clip, std::vector<CanvasDrawItem>& out) {
    const GameObject& o = t.gameObject();
    if (!o.activeSelf() || o.destroyRequested()) return;
    for (const auto& c : o.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g && g->enabled) out.push_back({g, clip});
    }
    // Comes after the object's own graphics, which its mask therefore does not clip.
    if (auto* mask = o.GetComponent<RectMask2D>(); mask && mask->enabled)
        if (auto* rt = dynamic_cast<const RectTransform*>(&t)) clip = Intersect(clip, ScreenBounds(*rt));
    for (Transform* child : t.children()) Walk(*child, clip, out);
}

}  // namespace

std::vector<CanvasDrawItem> CollectCanvasGraphics(const World& world) {
    std::vector<Canvas*> roots;
    world.ForEach<Canvas>([&](Canvas& c) {
        if (c.isRootCanvas()) roots.push_back(&c);
    });
    // Stable, so canvases of equal sortingOrder keep the order in which ForEach visits them.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<CanvasDrawItem> out;
    for (Canvas* c : roots) Walk(c->transform(), std::nullopt, out);
    return out;
}

Graphic* RaycastTopmost(const World& world, Vector2 p) {
    std::vector<CanvasDrawItem> items = CollectCanvasGraphics(world);
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->graphic->isRaycastTarget()) continue;
        // A point cut off by a mask falls through to the graphics below.
        if (it->clip && !it->clip->Contains(p)) continue;
        if (it->graphic->HitTest(p)) return it->graphic;
    }
    return nullptr;
}

}  // namespace engine
