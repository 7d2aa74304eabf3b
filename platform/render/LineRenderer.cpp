/*
 * Draws a polyline as separate filled quads, one per segment, with width and colour interpolated
 * by distance travelled along the line. Render and bounds both start from WorldPoints, which gives
 * the stored positions in world x, y, so the object's transform matters only when useWorldSpace is
 * off. The indexed accessors share CheckIndex, which logs a bad index and makes them leave the
 * positions untouched.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Bounds.h"

namespace engine {

// A negative count would turn into a huge size_t, so it is raised to 0 first.
void LineRenderer::SetPositionCount(int count) { positions.resize(size_t(std::max(0, count))); }

bool LineRenderer::CheckIndex(const char* operation, int index) const {
    if (index >= 0 && index < positionCount()) return true;
    Log::Error(std::string("LineRenderer.") + operation + ": index " + std::to_string(index) + " is outside 0.." +
                   std::to_string(positionCount() - 1),
               &gameObject());
    return false;
}

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (CheckIndex("SetPosition", index)) positions[size_t(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return CheckIndex("GetPosition", index) ? positions[size_t(index)] : Vector3{};
}

std::vector<Vector2> LineRenderer::WorldPoints() const {
    std::vector<Vector2> out;
    out.reserve(positions.size());
    for (const Vector3& p : positions)
        out.push_back(useWorldSpace ? Vector2(p) : Vector2(transform().TransformPoint(p)));
    return out;
}

Rect LineRenderer::bounds() const {
    auto pts = WorldPoints();
    if (pts.empty()) return {};
    // A quad reaches half its width to either side of the centre line, so the wider end decides:
    // widths 0.1 and 0.4 pad by 0.2.
    float pad = std::max(startWidth, endWidth) / 2;
    Rect r = BoundsOf(pts);
    return {r.x - pad, r.y - pad, r.width + 2 * pad, r.height + 2 * pad};
}

void LineRenderer::Render(WorldPass& pass) {
    auto pts = WorldPoints();
    if (pts.size() < 2) return;
    // along[i] is the distance from the first point to point i. Segments of length 1 and 3 give 0,
    // 1, 4, so the middle point sits at 0.25 of the width and colour range.
    std::vector<float> along(pts.size(), 0);
    for (size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + Vector2::Distance(pts[i - 1], pts[i]);
    float total = along.back();
    // When all points coincide, the divisions by total below would have no meaning.
    if (total <= 0) return;
    // The determinant is an area scale, so its root is a length scale: 10000 means 100 pixels per
    // unit. A mirrored axis makes it negative, hence the fabs.
    const float pixelsPerUnit = std::sqrt(std::fabs(pass.worldToScreen.Determinant()));
    // Segment by segment, each a quad with its share of the width and colour.
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Vector2 a = pts[i], b = pts[i + 1];
        float len = Vector2::Distance(a, b);
        // A repeated point gives no direction to build the normal from.
        if (len <= 0) continue;
        float ta = along[i] / total, tb = along[i + 1] / total;
        float wa = Mathf::LerpUnclamped(startWidth, endWidth, ta) / 2;
        float wb = Mathf::LerpUnclamped(startWidth, endWidth, tb) / 2;
        Vector2 n{-(b.y - a.y) / len, (b.x - a.x) / len};
        std::vector<Vector2> quad = {a + n * wa, b + n * wb, b - n * wb, a - n * wa};
        for (Vector2& q : quad) q = pass.worldToScreen.Apply(q);
        auto mix = [&](float t) {
            return Color{
                Mathf::LerpUnclamped(startColor.r, endColor.r, t), Mathf::LerpUnclamped(startColor.g, endColor.g, t),
                Mathf::LerpUnclamped(startColor.b, endColor.b, t), Mathf::LerpUnclamped(startColor.a, endColor.a, t)};
        };
        Color ca = mix(ta), cb = mix(tb);
        // A gradient is set up only when the two colours differ and the segment covers at least a
        // pixel.
        if (ca == cb || len * pixelsPerUnit < 1) {
            pass.draw.FillPolygon(quad, ca);
        } else {
            LinearGradient g{pass.worldToScreen.Apply(a), pass.worldToScreen.Apply(b), {{0, ca}, {1, cb}}};
            pass.draw.FillPolygon(quad, g);
        }
    }
}

void LineRenderer::Reflect(FieldVisitor& v) {
    v.Field("positions", positions);
    v.Field("startColor", startColor);
    v.Field("endColor", endColor);
    v.Field("startWidth", startWidth);
    v.Field("endWidth", endWidth);
    v.Field("useWorldSpace", useWorldSpace);
    v.Field("sortingOrder", sortingOrder);
}

}  // namespace engine
