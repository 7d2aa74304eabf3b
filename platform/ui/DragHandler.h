// A component that can be dragged with a pointer (slider, scroll view). The
// event system gives a press to the nearest one above the hit element.
#pragma once

namespace engine {

struct PointerEventData;

class DragHandler {
public:
    virtual ~DragHandler() = default;
    // Whether it takes drags now (a disabled slider does not).
    virtual bool acceptsDrag() const = 0;
    // A slider follows the pointer from the press; a scroll view only once
    // the pointer has moved past the drag threshold.
    virtual bool dragsFromPress() const { return false; }
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
};

}  // namespace engine
