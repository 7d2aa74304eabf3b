/*
 * Casts one ray against the world's mesh colliders in a single pass, keeping the best hit so far
 * and letting RenderStacking settle near-equal distances.
 */
#include "platform/physics/Physics.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RenderStacking.h"

namespace engine {

Physics::Physics(World& world) : world_(world) {}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) const {
    constexpr float kSameDistance = 1e-5f;
    RenderStacking stacking(world_);
    bool found = false;
    world_.ForEach<MeshCollider>([&](MeshCollider& c) {
        if (!LayerInMask(c.gameObject().layer(), layerMask)) return;
        RaycastHit h;
        if (!c.Raycast(ray, h, maxDistance)) return;
        // Distances within 1e-5 of each other count as equal. The later collider then replaces the
        // held one unless the held object is drawn above it, so of two on one object the later
        // stays.
        bool better = !found || h.distance < hit.distance - kSameDistance ||
                      (std::fabs(h.distance - hit.distance) <= kSameDistance &&
                       !stacking.Above(hit.collider->gameObject(), c.gameObject()));
        if (better) {
            // The caller's hit is written here alone, so a miss leaves it as it was.
            hit = h;
            found = true;
        }
    });
    return found;
}

}  // namespace engine
