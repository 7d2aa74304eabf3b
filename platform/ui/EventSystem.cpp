/*
 * Turns mouse and touch input into presses, drags, clicks and scrolling on UI objects. In the
 * PointerUI phase Run lays out the canvases, then feeds the mouse and each touch through the same
 * Press, Move and Release steps. An entry in pointers_, keyed by pointer id, carries the state of
 * one press from Press to Release; Move and Release ignore an id without an entry. A press also
 * decides selected_.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGraphics.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

namespace engine {

namespace {

GameObject* Parent(GameObject* o) {
    Transform* p = o->transform().parent();
    return p ? &p->gameObject() : nullptr;
}

// The first enabled component of type T from o upwards, as the event goes.
template <class T>
T* NearestAbove(GameObject* o) {
    // A disabled component does not end the search; it goes on to the next component and then to
    // the parent.
    for (; o; o = Parent(o))
        for (const auto& c : o->components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->enabled) return t;
    return nullptr;
}

// Returns the Component rather than the DragHandler so that Press can hold it in a Ref; users cast
// it back. acceptsDrag is not asked here, so a handler that refuses drags still keeps them from
// the ones above it.
Component* NearestDragHandler(GameObject* o) {
    for (; o; o = Parent(o))
        for (const auto& c : o->components())
            if (dynamic_cast<DragHandler*>(c.get()) && c->enabled) return c.get();
    return nullptr;
}

GameObject* ObjectOf(Graphic* g) { return g ? &g->gameObject() : nullptr; }

// The object a press lands on: the control above the hit, else the hit itself.
GameObject* PressTarget(GameObject* hit) {
    // Interactable or not, the control takes the press, so pressing the label of a disabled button
    // lands on that button and not on the label.
    Selectable* s = NearestAbove<Selectable>(hit);
    return s ? &s->gameObject() : hit;
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world) { world.Service<Input>(); }

Graphic* EventSystem::Raycast(Vector2 p) const { return RaycastTopmost(world_, p); }

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const Input* in = world_.FindService<Input>();
    if (!in) return false;
    if (pointerId == Input::kMousePointerId) return Raycast(in->mousePosition()) != nullptr;
    for (const Touch& t : in->touches())
        if (t.fingerId == pointerId) return Raycast(t.position) != nullptr;
    return false;
}

void EventSystem::Run(Phase phase, World& world) {
    if (phase != Phase::PointerUI) return;
    // Comes first so that the raycasts below test against rects that fit the current screen.
    UpdateCanvases(world);
    ProcessMouse();
    ProcessTouches();
    ScrollWheel();
}

void EventSystem::OnSceneUnload(World&) {
    // Presses in progress are dropped without OnPointerUp or OnEndDrag; a finger still held down
    // is then ignored until it presses again.
    pointers_.clear();
    selected_ = {};
}

void EventSystem::ProcessMouse() {
    const Input* in = world_.FindService<Input>();
    // A finger that drives the mouse is pressed as the touch it is.
    if (!in || in->mouseIsFinger()) return;
    const int id = Input::kMousePointerId;
    Vector2 pos = in->mousePosition();
    if (in->GetMouseButtonDown(0)) Press(id, pos);
    else if (in->GetMouseButton(0))
        Move(id, pos);
    // Not an else: a button that goes down and up within one frame gets both Press and Release,
    // and so can still click.
    if (in->GetMouseButtonUp(0)) Release(id, pos, false);
}

void EventSystem::ProcessTouches() {
    const Input* in = world_.FindService<Input>();
    if (!in) return;
    for (const Touch& t : in->touches()) {
        switch (t.phase) {
            case TouchPhase::Began: Press(t.fingerId, t.position); break;
            case TouchPhase::Moved:
            // A resting finger is processed too, since the UI may move beneath it and change what
            // it is over.
            case TouchPhase::Stationary: Move(t.fingerId, t.position); break;
            case TouchPhase::Ended: Release(t.fingerId, t.position, false); break;
            case TouchPhase::Canceled: Release(t.fingerId, t.position, true); break;
        }
    }
}

void EventSystem::ScrollWheel() {
    const Input* in = world_.FindService<Input>();
    if (!in || in->mouseScrollDelta() == Vector2{}) return;
    if (auto* scroll = NearestAbove<ScrollRect>(ObjectOf(Raycast(in->mousePosition()))))
        scroll->Scroll(in->mouseScrollDelta());
}

void EventSystem::SendToComponents(GameObject* target, void (Component::*hook)(PointerEventData&),
                                   PointerEventData& e) {
    if (!target) return;
    // By index: a handler may add components.
    size_t n = target->components().size();
    // The count is fixed before the loop, so a component added by a handler does not receive this
    // event.
    for (size_t i = 0; i < n; ++i) {
        Component* c = target->components()[i].get();
        if (c->isActiveAndEnabled()) (c->*hook)(e);
    }
}

void EventSystem::SetPressedLook(Pointer& p, bool pressed) {
    if (GameObject* o = p.data.pointerPress.get())
        if (auto* s = o->GetComponent<Selectable>()) s->SetPressed(p.data.pointerId, pressed);
}

void EventSystem::Press(int id, Vector2 position) {
    Pointer& p = pointers_[id];
    // Clears whatever an earlier press with the same id left behind.
    p = Pointer{};
    p.data.pointerId = id;
    p.data.position = p.data.pressPosition = position;

    GameObject* hit = ObjectOf(Raycast(position));
    p.data.pointerCurrentRaycast = Ref<GameObject>(hit);
    // The selection changes before any handler runs.
    Selectable* control = NearestAbove<Selectable>(hit);
    // Pressing empty space or a control that is not interactable clears the selection.
    selected_ = Ref<GameObject>(control && control->IsInteractable() ? &control->gameObject() : nullptr);

    GameObject* pressed = PressTarget(hit);
    p.data.pointerPress = Ref<GameObject>(pressed);
    p.data.eligibleForClick = pressed != nullptr;
    Component* drag = NearestDragHandler(hit);
    p.drag = Ref<Component>(drag);
    p.data.pointerDrag = Ref<GameObject>(drag ? &drag->gameObject() : nullptr);

    SetPressedLook(p, true);
    SendToComponents(pressed, &Component::OnPointerDown, p.data);
    // The handler is read from the Ref again because OnPointerDown may have destroyed it.
    if (auto* dh = dynamic_cast<DragHandler*>(p.drag.get()); dh && dh->dragsFromPress() && dh->acceptsDrag()) {
        p.data.dragging = true;
        dh->OnBeginDrag(p.data);
    }
}

void EventSystem::Move(int id, Vector2 position) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    Pointer& p = it->second;
    // Must be taken before position is overwritten on the next line.
    p.data.delta = position - p.data.position;
    p.data.position = position;
    GameObject* hit = ObjectOf(Raycast(position));
    p.data.pointerCurrentRaycast = Ref<GameObject>(hit);
    // Pressed looks pressed only while the pointer is over it.
    SetPressedLook(p, p.data.pointerPress && PressTarget(hit) == p.data.pointerPress.get());

    auto* dh = dynamic_cast<DragHandler*>(p.drag.get());
    if (!dh) return;
    // Measured from the press point, so slow movement adds up: with a threshold of 10, steps of 3
    // pixels in one direction start the drag at the fourth, at 12. OnDrag below then reports only
    // that last step.
    if (!p.data.dragging && dh->acceptsDrag() && Vector2::Distance(position, p.data.pressPosition) >= dragThreshold) {
        p.data.dragging = true;
        dh->OnBeginDrag(p.data);
        // The drag takes the press over: the pressed control lets go, unclicked.
        if (!(p.data.pointerPress == p.data.pointerDrag)) {
            // These two calls need pointerPress, so it is cleared only after them. Once it is
            // empty, later moves and the release no longer reach the control.
            SetPressedLook(p, false);
            SendToComponents(p.data.pointerPress.get(), &Component::OnPointerUp, p.data);
            p.data.pointerPress = {};
            p.data.eligibleForClick = false;
        }
    }
    if (p.data.dragging && !(p.data.delta == Vector2{})) dh->OnDrag(p.data);
}

void EventSystem::Release(int id, Vector2 position, bool canceled) {
    // Brings the pointer to its final position first; this last step can itself start a drag and
    // so cancel the click.
    Move(id, position);
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // Copied and erased before any handler runs, so a handler that changes pointers_, for example
    // through a scene unload, cannot invalidate the state used below.
    Pointer p = it->second;
    pointers_.erase(it);

    SetPressedLook(p, false);
    GameObject* pressed = p.data.pointerPress.get();
    SendToComponents(pressed, &Component::OnPointerUp, p.data);
    // A click needs the release to land on the control that was pressed, so sliding off a button
    // before letting go does not click it, while sliding off and back does.
    if (!canceled && p.data.eligibleForClick && pressed && PressTarget(ObjectOf(Raycast(position))) == pressed)
        if (auto* button = pressed->GetComponent<Button>()) button->Press();
    // Sent for a cancelled touch as well, so a drag that has begun gets its end.
    if (auto* dh = dynamic_cast<DragHandler*>(p.drag.get()); dh && p.data.dragging) dh->OnEndDrag(p.data);
}

}  // namespace engine
