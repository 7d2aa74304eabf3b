/*
 * Draws one object tree into a framebuffer of its own. It gathers the tree's enabled renderers,
 * unites their bounds, adds a margin, picks one scale that fits the size limits, then renders them
 * in sorting order through a WorldPass whose mapping is replaced to frame the tree. Both failure
 * returns come before out is resized or cleared.
 */
#include "platform/render/TreeSnapshot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Framebuffer.h"
#include "platform/render/Renderer.h"

namespace engine {
namespace {

// Visits parents before children, giving hierarchy order; an inactive object ends its whole
// branch.
void Collect(const GameObject& o, std::vector<Renderer*>& out) {
    if (!o.activeInHierarchy()) return;
    for (auto& c : o.components())
        if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->isActiveAndEnabled()) out.push_back(r);
    const Transform& t = o.transform();
    for (int i = 0; i < t.childCount(); ++i) Collect(t.GetChild(i)->gameObject(), out);
}

}  // namespace

bool SnapshotTree(World& world, const GameObject& root, Framebuffer& out, const SnapshotSize& size) {
    Camera* camera = Camera::main(world);
    if (!camera) return false;
    std::vector<Renderer*> renderers;
    Collect(root, renderers);

    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (Renderer* r : renderers) {
        const Rect b = r->bounds();
        if (b.width <= 0 || b.height <= 0) continue;
        x0 = std::min(x0, b.x);
        y0 = std::min(y0, b.y);
        x1 = std::max(x1, b.x + b.width);
        y1 = std::max(y1, b.y + b.height);
    }
    // With no usable bounds the infinities remain and this test fails.
    if (!(x1 > x0 && y1 > y0)) return false;
    const float margin = std::max(x1 - x0, y1 - y0) * std::max(0.0f, size.margin);
    x0 -= margin;
    y0 -= margin;
    x1 += margin;
    y1 += margin;

    // The smaller ratio keeps the shape: a 4 by 2 area within 600 by 900 gives min(150, 450) =
    // 150, so 600 by 300 pixels.
    const float k = std::min(std::max(1, size.maxWidth) / (x1 - x0), std::max(1, size.maxHeight) / (y1 - y0));
    out.Resize(std::max(1, static_cast<int>(std::lround((x1 - x0) * k))),
               std::max(1, static_cast<int>(std::lround((y1 - y0) * k))));
    out.Clear(Color::clear());

    // Must be stable, so equal orders keep the order Collect found.
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](const Renderer* a, const Renderer* b) { return a->GetSortingOrder() < b->GetSortingOrder(); });
    DrawContext draw(out);
    WorldPass pass(world, draw, *camera);
    // Sends (x0, y0) to pixel (0, 0).
    pass.worldToScreen = Affine2{k, 0, 0, k, -x0 * k, -y0 * k};
    for (Renderer* r : renderers) r->Render(pass);
    return true;
}

}  // namespace engine
