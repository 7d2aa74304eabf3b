/*
 * Turns the pixel gaps between the area and the screen into parent units and shifts the rect's
 * offsets by how far each gap differs from the one stored on the previous call, so repeated
 * layouts do not add up.
 */
#include "platform/ui/ReachScreenEdges.h"

#include "platform/ui/RectTransform.h"

namespace engine {

void ReachScreenEdges::Apply(const Screen& screen, const Rect& area) {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt) return;
    Vector3 scale = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
    // A parent scaled to zero would divide by zero, so the pixel count is then used as it is.
    auto units = [](float pixels, float k) { return k == 0 ? pixels : pixels / k; };
    const float margin[4] = {
        left ? units(area.x, scale.x) : 0,
        bottom ? units(area.y, scale.y) : 0,
        right ? units(static_cast<float>(screen.width) - area.x - area.width, scale.x) : 0,
        top ? units(static_cast<float>(screen.height) - area.y - area.height, scale.y) : 0,
    };
    // With a left gap of 60 pixels at scale 2 the margin is 30; if 20 was applied before, the left
    // edge moves out by 10 more.
    const float change[4] = {margin[0] - applied_[0], margin[1] - applied_[1], margin[2] - applied_[2],
                             margin[3] - applied_[3]};
    if (change[0] == 0 && change[1] == 0 && change[2] == 0 && change[3] == 0) return;
    const Vector2 min = rt->offsetMin(), max = rt->offsetMax();
    rt->SetOffsetMin({min.x - change[0], min.y - change[1]});
    rt->SetOffsetMax({max.x + change[2], max.y + change[3]});
    for (int i = 0; i < 4; ++i) applied_[i] = margin[i];
}

void ReachScreenEdges::Reflect(FieldVisitor& v) {
    v.Field("left", left);
    v.Field("right", right);
    v.Field("bottom", bottom);
    v.Field("top", top);
}

}  // namespace engine
