/*
 * Turns a pointer position into a slider value and the value into anchors for the fill and handle.
 * A press or drag goes through FollowPointer() to SetNormalizedValue() and SetValue(), which
 * clamps, updates the visuals and only then tells the listeners. OnPointerDown() must come before
 * OnDrag(), since it sets the grip that the whole drag uses.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace engine {

float Slider::Clamped(float v) const {
    // The limits may be given in either order, while std::clamp needs the lower one first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValueWithoutNotify(float v) {
    value = Clamped(v);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    float before = value;
    SetValueWithoutNotify(v);
    if (value != before) onValueChanged.Invoke(value);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // A range that runs downwards works too: from 10 to 0, a value of 2 gives (2 - 10) / (0 - 10)
    // = 0.8.
    return Mathf::Clamp01((Clamped(value) - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * Mathf::Clamp01(t)); }

void Slider::UpdateVisuals() {
    Selectable::UpdateVisuals();
    float t = normalizedValue();
    int axis = horizontal() ? 0 : 1;
    auto at = [axis](Vector2& v) -> float& { return axis == 0 ? v.x : v.y; };
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin = {0, 0};
        fill->anchorMax = {1, 1};
        if (reversed()) at(fill->anchorMin) = 1 - t;
        else
            at(fill->anchorMax) = t;
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin = {0, 0};
        handle->anchorMax = {1, 1};
        // Both anchors meet on the sliding axis, so the handle's length there comes from its
        // sizeDelta alone; across it the handle spans the parent.
        at(handle->anchorMin) = at(handle->anchorMax) = reversed() ? 1 - t : t;
    }
}

RectTransform* Slider::SlideArea() const {
    if (RectTransform* h = handleRect.get())
        if (auto* p = dynamic_cast<RectTransform*>(h->parent())) return p;
    if (RectTransform* f = fillRect.get())
        if (auto* p = dynamic_cast<RectTransform*>(f->parent())) return p;
    return dynamic_cast<RectTransform*>(&transform());
}

void Slider::FollowPointer(Vector2 screenPoint) {
    RectTransform* area = SlideArea();
    if (!area) return;
    // Taking off the grip aims at the handle's centre: a press 6 pixels right of it is measured as
    // if at the centre, so the handle does not jump.
    Vector2 local = area->WorldToLocal(screenPoint - grip_);
    Rect r = area->rect();
    float t = horizontal() ? (r.width > 0 ? (local.x - r.x) / r.width : 0)
                           : (r.height > 0 ? (local.y - r.y) / r.height : 0);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!IsInteractable()) return;
    // Cleared on each press, or a press beside the handle would reuse the offset of an earlier
    // one.
    grip_ = {};
    if (RectTransform* handle = handleRect.get(); handle && handle->ContainsWorldPoint(e.position)) {
        Rect hr = handle->rect();
        Vector2 centre = handle->WorldMatrix().Apply({hr.x + hr.width / 2, hr.y + hr.height / 2});
        grip_ = e.position - centre;
    }
    FollowPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) FollowPointer(e.position);
}

void Slider::Reflect(FieldVisitor& v) {
    Selectable::Reflect(v);
    v.Field("fillRect", fillRect);
    v.Field("handleRect", handleRect);
    v.Field("direction", direction);
    v.Field("minValue", minValue);
    v.Field("maxValue", maxValue);
    v.Field("wholeNumbers", wholeNumbers);
    v.Field("value", value);
}

}  // namespace engine
