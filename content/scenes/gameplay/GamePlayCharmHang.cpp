/*
 * Eases its object onto the ring once the object's collider is on, then sets it exactly there and
 * stops for good.
 */
#include "content/scenes/gameplay/GamePlayCharmHang.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"

namespace content {

void GamePlayCharmHang::LateUpdate() {
    engine::Transform* hook = ring.get();
    if (!hook || hung_) return;
    // Still sliding in: its collider comes on when it arrives.
    if (auto* collider = GetComponent<engine::Collider2D>(); collider && !collider->enabled) return;
    if (!landed_) {
        landed_ = true;
        return;
    }
    const engine::Vector3 at = transform().position(), to = hook->position();
    // The exponential makes the speed independent of the frame rate: two 10 ms steps cover the
    // same share of the way as one of 20 ms.
    const float share = 1 - std::exp(-swing * world().time().unscaledDeltaTime);
    const engine::Vector3 next = at + (to - at) * share;
    const bool close = std::abs(to.x - next.x) < 0.01f && std::abs(to.y - next.y) < 0.01f;
    // Only x and y follow the ring; z stays.
    transform().SetPosition(close ? engine::Vector3{to.x, to.y, at.z} : engine::Vector3{next.x, next.y, at.z});
    hung_ = close;
}

void GamePlayCharmHang::Reflect(engine::FieldVisitor& v) {
    v.Field("ring", ring);
    v.Field("swing", swing);
}

}  // namespace content
