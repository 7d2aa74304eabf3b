/*
 * Turns the primary pointer's state into mouse hooks on one object. Press finds the object through
 * the camera and Physics2D and keeps it in pressed_, where Send reaches it until the release.
 */
#include "platform/physics/ColliderPresses.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Broadcast.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"

namespace engine {

ColliderPresses::ColliderPresses(World& world) : world_(world) {}

void ColliderPresses::Run(Phase phase, World&) {
    if (phase != Phase::PointerColliders) return;
    const Input& input = world_.Service<Input>();
    // Tested before held, which is also true in the first frame and would otherwise keep Press
    // from running.
    if (input.PrimaryPointerDown()) {
        if (pressed_) Send(&Component::OnMouseUp);  // a release we never saw
        pressed_ = nullptr;
        Press();
    } else if (input.PrimaryPointerUp()) {
        Send(&Component::OnMouseUp);
        pressed_ = nullptr;
    } else if (input.PrimaryPointerHeld()) {
        Send(&Component::OnMouseDrag);
    }
}

void ColliderPresses::Press() {
    Camera* camera = Camera::main(world_);
    if (!camera) {
        if (!warnedNoCamera_) Log::Warning("Collider presses need a camera tagged MainCamera; none is active");
        warnedNoCamera_ = true;
        return;
    }
    Vector2 screen = world_.Service<Input>().PrimaryPointerPosition();
    Vector3 point = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    Collider2D* hit = world_.Service<Physics2D>().OverlapPoint({point.x, point.y});
    if (!hit) return;
    // Keeps the object, not the collider, so drags and the release still arrive after the pointer
    // leaves the outline.
    pressed_ = Ref<GameObject>(hit->gameObject());
    Send(&Component::OnMouseDown);
}

void ColliderPresses::Send(void (Component::*hook)()) {
    GameObject* object = pressed_.get();
    // An inactive object misses hooks but stays pressed.
    if (!object || !object->activeInHierarchy()) return;
    Broadcast(*object, [&](Component& c) { (c.*hook)(); });
}

}  // namespace engine
