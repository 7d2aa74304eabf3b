/*
 * Moves a content rect behind a view rect and reports how far it has scrolled. Measure() brings
 * both into the view's local space, and the position, clamping and scrolling code compares those
 * bounds. Wheel and drag input both end in ScrollBy(), which moves the content, clamps it and then
 * notifies. No scroll position is stored: it is derived from the content's placement each time, so
 * code that moves the content directly changes it too, but without notifying the listeners.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.get()) return v;
    return dynamic_cast<RectTransform*>(&transform());
}

// Returns false when there is no view or content and leaves both outputs untouched, so callers
// must not read them then. All four corners are taken, so rotated content gets its enclosing box
// in view space.
bool ScrollRect::Measure(Bounds& c, Bounds& v) const {
    RectTransform* view = View();
    RectTransform* ct = content.get();
    if (!view || !ct) return false;
    Rect vr = view->rect();
    v = {{vr.x, vr.y}, {vr.x + vr.width, vr.y + vr.height}};
    bool first = true;
    for (Vector2 corner : ct->GetWorldCorners()) {
        Vector2 p = view->WorldToLocal(corner);
        // The first corner seeds the box; starting from zero would wrongly include the view's
        // origin.
        if (first) c = {p, p};
        c.min = {std::min(c.min.x, p.x), std::min(c.min.y, p.y)};
        c.max = {std::max(c.max.x, p.x), std::max(c.max.y, p.y)};
        first = false;
    }
    return true;
}

float ScrollRect::Normalized(int axis) const {
    Bounds c, v;
    if (!Measure(c, v)) return 0;
    float hidden = Axis(c.size(), axis) - Axis(v.size(), axis);
    // Content that fits has no range to divide by, so the result is 1 if it starts below or left
    // of the view's lower edge, otherwise 0.
    if (hidden <= 0) return Axis(v.min, axis) > Axis(c.min, axis) ? 1.0f : 0.0f;
    // With content from -250 to 250 and a view from -100 to 100, 300 units are hidden and the
    // position is (-100 + 250) / 300 = 0.5.
    return (Axis(v.min, axis) - Axis(c.min, axis)) / hidden;
}

void ScrollRect::SetNormalized(int axis, float t) {
    Bounds c, v;
    if (!Measure(c, v)) return;
    float hidden = Axis(c.size(), axis) - Axis(v.size(), axis);
    if (hidden <= 0) return;  // it all shows: nothing to scroll
    Vector2 before = normalizedPosition();
    Vector2 delta;
    Axis(delta, axis) = Axis(v.min, axis) - Mathf::Clamp01(t) * hidden - Axis(c.min, axis);
    MoveContent(delta);
    NotifyIfMoved(before);
}

float ScrollRect::verticalNormalizedPosition() const { return Normalized(1); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }
float ScrollRect::horizontalNormalizedPosition() const { return Normalized(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }

void ScrollRect::MoveContent(Vector2 viewDelta) {
    RectTransform* ct = content.get();
    RectTransform* view = View();
    if (!ct || !view) return;
    // Transformed as a direction, without translation, first to world space and then into the
    // space of the content's parent, where anchoredPosition is measured.
    Vector2 world = view->WorldMatrix().ApplyVector(viewDelta);
    Vector2 local = ct->parent() ? ct->parent()->WorldMatrix().Inverse().ApplyVector(world) : world;
    ct->anchoredPosition += local;
}

void ScrollRect::Clamp() {
    Bounds c, v;
    if (!Measure(c, v)) return;
    Vector2 delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        if (Axis(c.size(), axis) <= Axis(v.size(), axis)) continue;
        // Content larger than the view can leave a gap at one end only, so a single correction per
        // axis is enough.
        if (Axis(c.min, axis) > Axis(v.min, axis)) Axis(delta, axis) = Axis(v.min, axis) - Axis(c.min, axis);
        else if (Axis(c.max, axis) < Axis(v.max, axis))
            Axis(delta, axis) = Axis(v.max, axis) - Axis(c.max, axis);
    }
    if (!(delta == Vector2{})) MoveContent(delta);
}

void ScrollRect::ScrollBy(Vector2 viewDelta) {
    // Content that fits in the viewport along an axis does not move along it.
    Bounds c, v;
    if (!Measure(c, v)) return;
    if (!horizontal || c.size().x <= v.size().x) viewDelta.x = 0;
    if (!vertical || c.size().y <= v.size().y) viewDelta.y = 0;
    // Read before the move, as the position is derived from the content; the listeners then hear
    // only of the net change after clamping.
    Vector2 before = normalizedPosition();
    MoveContent(viewDelta);
    Clamp();
    NotifyIfMoved(before);
}

void ScrollRect::NotifyIfMoved(Vector2 before) {
    Vector2 now = normalizedPosition();
    if (!(now == before)) onValueChanged.Invoke(now);
}

void ScrollRect::Scroll(Vector2 wheelDelta) {
    if (!acceptsDrag()) return;
    ScrollBy({wheelDelta.x * scrollSensitivity, -wheelDelta.y * scrollSensitivity});
}

bool ScrollRect::acceptsDrag() const { return isActiveAndEnabled() && content && View(); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    // From the press, so the content stays under the finger from the start.
    if (RectTransform* view = View()) lastPointer_ = view->WorldToLocal(e.pressPosition);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* view = View();
    if (!view || !acceptsDrag()) return;
    Vector2 p = view->WorldToLocal(e.position);
    ScrollBy(p - lastPointer_);
    // Updated even when clamping held the content back, so it follows as soon as the pointer turns
    // round.
    lastPointer_ = p;
}

void ScrollRect::Reflect(FieldVisitor& v) {
    v.Field("content", content);
    v.Field("viewport", viewport);
    v.Field("horizontal", horizontal);
    v.Field("vertical", vertical);
    v.Field("scrollSensitivity", scrollSensitivity);
}

}  // namespace engine
