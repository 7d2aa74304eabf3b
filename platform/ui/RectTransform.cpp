/*
 * Works out a UI element's rectangle and pivot position from its anchors each time they are asked
 * for, so a change in an ancestor's size shows at the next call without any refresh. Queries climb
 * through ParentRect(), which asks the parent for its own rect in turn. The setters run the same
 * formulas backwards and leave the result in the stored placement fields. World queries combine
 * the local rect with the Transform's WorldMatrix().
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

namespace {
Vector2 LerpV(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

Rect RectTransform::ParentRect() const {
    // Outside a rect parent the anchors span nothing: the element is placed
    // by anchoredPosition and sized by sizeDelta alone.
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    return {};
}

Rect RectTransform::rect() const {
    Rect pr = ParentRect();
    // With a parent 800 wide, anchors at 0.25 and 0.75 and a sizeDelta.x of 20, the width is 800 *
    // 0.5 + 20 = 420; a pivot of 0.5 then puts the left edge at -210.
    float w = pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    float h = pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Vector2 RectTransform::AnchorReference() const {
    Rect pr = ParentRect();
    // The pivot picks a point between the two anchors, so on a stretched axis the reference shifts
    // with the pivot; where both anchors coincide the pivot has no effect.
    Vector2 t = LerpV(anchorMin, anchorMax, pivot);
    return {pr.x + pr.width * t.x, pr.y + pr.height * t.y};
}

Vector3 RectTransform::localPosition() const {
    Vector2 ref = AnchorReference();
    return {ref.x + anchoredPosition.x, ref.y + anchoredPosition.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    Vector2 ref = AnchorReference();
    // The inverse of localPosition(): only the part beyond the anchor reference is stored, so x
    // and y read back as given while the parent rect, anchors and pivot stay the same.
    anchoredPosition = {p.x - ref.x, p.y - ref.y};
    localPosition_.z = p.z;
}

Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // The opposite corner has to be read before sizeDelta changes, because offsetMax() is computed
    // from it; that corner then stays put.
    Vector2 max = offsetMax();
    sizeDelta = max - v;
    anchoredPosition = {v.x + sizeDelta.x * pivot.x, v.y + sizeDelta.y * pivot.y};
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 min = offsetMin();
    sizeDelta = v - min;
    anchoredPosition = {min.x + sizeDelta.x * pivot.x, min.y + sizeDelta.y * pivot.y};
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
}

void RectTransform::SetSize(Vector2 s) {
    Rect pr = ParentRect();
    sizeDelta = {s.x - pr.width * (anchorMax.x - anchorMin.x), s.y - pr.height * (anchorMax.y - anchorMin.y)};
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    Affine2 m = WorldMatrix();
    return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
            m.Apply({r.x + r.width, r.y})};
}

Vector2 RectTransform::WorldToLocal(Vector2 world) const { return WorldMatrix().Inverse().Apply(world); }

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    Affine2 m = WorldMatrix();
    if (m.Determinant() == 0) return false;  // scaled to nothing: not there
    Vector2 p = m.Inverse().Apply(world);
    Rect r = rect();
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

void RectTransform::Reflect(FieldVisitor& v) {
    Transform::Reflect(v);
    v.Field("anchorMin", anchorMin);
    v.Field("anchorMax", anchorMax);
    v.Field("pivot", pivot);
    v.Field("anchoredPosition", anchoredPosition);
    v.Field("sizeDelta", sizeDelta);
}

GameObject& CreateUIObject(World& world, const std::string& name, Transform* parent) {
    return world.CreateWith(name, std::make_unique<RectTransform>(), parent);
}

RectTransform* AsRect(Transform& t) {
    auto* r = dynamic_cast<RectTransform*>(&t);
    if (!r) Log::Error(t.gameObject().name() + " has no RectTransform", &t.gameObject());
    return r;
}

RectTransform* AsRect(GameObject& o) { return AsRect(o.transform()); }

}  // namespace engine
