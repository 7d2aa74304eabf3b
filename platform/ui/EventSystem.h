// The UI's pointer dispatcher, a world service in Phase::PointerUI. For the
// mouse (pointer id -1, left button) and every touch (its finger id) it finds
// the topmost raycast target under the pointer and:
//   - on press: makes the nearest interactable Selectable above the hit the UI
//     selection, or clears the selection when there is none (a press on no UI
//     at all clears it too); sends OnPointerDown to the pressed object (that
//     Selectable's object, else the hit object);
//   - while held: drags the nearest slider or scroll view above the hit (a
//     scroll view once the pointer has moved dragThreshold pixels; the press
//     then no longer clicks);
//   - on release: sends OnPointerUp to the pressed object and clicks its
//     Button when the pointer is still over that same button.
// The selection stays on a button that is hidden afterwards, until the next
// press elsewhere; it is dropped when its object is destroyed or the scene
// changes.
//
// The scene's "EventSystem" object carries a UIEventDispatcher, the scene-side
// handle on this service; the service works with or without it.
#pragma once
#include <map>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/System.h"
#include "platform/ui/PointerEventData.h"

namespace engine {

class GameObject;
class Graphic;
class Selectable;
class World;

class EventSystem : public System {
public:
    explicit EventSystem(World& world);

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* o) { selected_ = Ref<GameObject>(o); }

    // Whether the pointer is over a raycast target of the UI now: the mouse
    // (-1) at its position, a touch while its finger is on the screen
    // (including the frame it lifts). An unknown finger is over nothing.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // The topmost raycast target under a screen point (origin bottom-left).
    Graphic* Raycast(Vector2 screenPoint) const;

    // Pixels a pointer moves before a scroll view takes the press over.
    float dragThreshold = 10;

    void Run(Phase phase, World& world) override;
    void OnSceneUnload(World& world) override;

private:
    struct Pointer {
        PointerEventData data;
        Ref<Component> drag;  // the DragHandler component, if any
    };

    void Press(int id, Vector2 position);
    void Move(int id, Vector2 position);
    void Release(int id, Vector2 position, bool canceled);
    void ProcessMouse();
    void ProcessTouches();
    void ScrollWheel();
    void SetPressedLook(Pointer& p, bool pressed);
    static void SendToComponents(GameObject* target, void (Component::*hook)(PointerEventData&), PointerEventData& e);

    World& world_;
    Ref<GameObject> selected_;
    std::map<int, Pointer> pointers_;
};

}  // namespace engine
