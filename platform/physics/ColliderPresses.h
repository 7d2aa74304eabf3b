// Presses on colliders (Phase::PointerColliders). When the primary pointer
// goes down, the topmost collider under it (screen point to world through the
// main camera) is pressed: every component of its object gets OnMouseDown,
// then OnMouseDrag on each later frame the pointer is held, then OnMouseUp
// when it is released. The UI does not block these; components that must
// ignore presses over the UI ask the event system themselves.
#pragma once
#include "platform/core/Object.h"
#include "platform/core/System.h"

namespace engine {

class GameObject;
class World;

class ColliderPresses : public System {
public:
    explicit ColliderPresses(World& world);

    void Run(Phase phase, World& world) override;
    // The object being pressed, or null.
    GameObject* pressedObject() const { return pressed_.get(); }

private:
    void Press();
    void Send(void (Component::*hook)());

    World& world_;
    Ref<GameObject> pressed_;
    bool warnedNoCamera_ = false;
};

}  // namespace engine
