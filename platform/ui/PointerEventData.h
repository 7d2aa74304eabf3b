// What the UI tells a component about a pointer: where it is, where it went
// down and on what. Pointer ids: the mouse is -1, a touch its finger id.
#pragma once
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = -1;
    Vector2 position;                       // screen pixels, origin bottom-left
    Vector2 delta;                          // movement since the previous frame
    Vector2 pressPosition;                  // where the press began
    Ref<GameObject> pointerPress;           // the object that received the press
    Ref<GameObject> pointerCurrentRaycast;  // the topmost raycast target under the pointer
    Ref<GameObject> pointerDrag;            // the slider or scroll view being dragged
    bool dragging = false;
    bool eligibleForClick = false;  // cleared when a drag takes the press over
};

}  // namespace engine
