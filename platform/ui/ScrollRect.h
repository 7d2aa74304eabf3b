// A scroll view: dragging inside the viewport moves the content rect along
// the allowed axes, kept within the viewport's edges where it is larger than
// the viewport. Normalised positions run 0..1: vertical 0 is the bottom, 1
// the top; horizontal 0 is the left edge, 1 the right.
#pragma once
#include "platform/core/Component.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class RectTransform;

struct ScrollRectProps {
    Ref<RectTransform> content{};
    Ref<RectTransform> viewport{};  // empty: this element's own rect
    bool horizontal = true;
    bool vertical = true;
    float scrollSensitivity = 30;  // canvas units per mouse wheel step
};

class ScrollRect : public Component, public ScrollRectProps, public DragHandler {
public:
    using Props = ScrollRectProps;

    UIEvent<Vector2> onValueChanged;  // the normalised position

    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v);
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

    // Mouse wheel steps (y up scrolls the content down into view from above).
    void Scroll(Vector2 wheelDelta);

    bool acceptsDrag() const override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

    void Reflect(FieldVisitor& v) override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    RectTransform* View() const;
    // Content and view bounds in the viewport's local space.
    bool Measure(Bounds& contentBounds, Bounds& viewBounds) const;
    float Normalized(int axis) const;
    void SetNormalized(int axis, float v);
    // Moves the content by a vector in viewport space, then keeps it inside.
    void MoveContent(Vector2 viewDelta);
    void Clamp();
    // Moves along the allowed axes, clamps, and tells the listeners.
    void ScrollBy(Vector2 viewDelta);
    void NotifyIfMoved(Vector2 before);

    Vector2 lastPointer_;  // viewport space
};

}  // namespace engine
