// A slider: a value between minValue and maxValue shown by a fill rect and a
// handle, set by pressing or dragging along it. onValueChanged runs when the
// value changes through SetValue or the pointer; writing `value` directly
// changes what is shown at the next draw without telling the listeners.
#pragma once
#include "platform/ui/DragHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

struct SliderProps {
    Ref<RectTransform> fillRect{};    // its anchors follow the value
    Ref<RectTransform> handleRect{};  // moves within its parent's rect
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
};

class Slider : public Selectable, public SliderProps, public DragHandler {
public:
    using Props = SliderProps;

    UIEvent<float> onValueChanged;

    void SetValue(float v);  // clamped (and rounded with wholeNumbers); listeners on change
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void UpdateVisuals() override;
    void OnEnable() override { UpdateVisuals(); }

    // The pointer: a press sets the value where it lands (a press on the
    // handle keeps the handle's grip); a drag follows the pointer.
    void OnPointerDown(PointerEventData& e) override;
    bool acceptsDrag() const override { return IsInteractable(); }
    bool dragsFromPress() const override { return true; }
    void OnDrag(PointerEventData& e) override;

    void Reflect(FieldVisitor& v) override;

private:
    float Clamped(float v) const;
    RectTransform* SlideArea() const;
    void FollowPointer(Vector2 screenPoint);
    bool horizontal() const {
        return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    }
    bool reversed() const {
        return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    }

    Vector2 grip_;  // pointer minus handle centre at the press
};

}  // namespace engine
