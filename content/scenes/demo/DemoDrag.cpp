/*
 * Stores the offset from pointer to object at the press and adds it back on each drag event, so
 * the object does not jump to the pointer.
 */
#include "content/scenes/demo/DemoDrag.h"

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

using namespace engine;

namespace content {

Vector3 DemoDrag::PointerWorld() const {
    Camera* cam = Camera::main(world());
    if (!cam) return transform().position();
    Vector2 p = world().Service<Input>().PrimaryPointerPosition();
    Vector3 w = cam->ScreenToWorldPoint({p.x, p.y, 10});
    // Keeping the object's own z leaves the offset without depth.
    return {w.x, w.y, transform().position().z};
}

void DemoDrag::OnMouseDown() { grabOffset_ = transform().position() - PointerWorld(); }

void DemoDrag::OnMouseDrag() { transform().SetPosition(PointerWorld() + grabOffset_); }

}  // namespace content
