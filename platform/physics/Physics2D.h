// 2D physics queries and trigger contacts.
//
// Phase::Triggers: every pair of live colliders on different objects, at
// least one of them a trigger, that overlaps now and did not at the previous
// pass gets OnTriggerEnter2D(other) on every component of both objects. A
// pair counts once per entry: leaving and coming back counts again, and a
// collider switched on (or its object shown) while inside counts as entering.
// Disabled colliders and inactive objects take no part.
#pragma once
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/System.h"
#include "platform/physics/LayerMask.h"

namespace engine {

class Collider2D;
class World;

class Physics2D : public System {
public:
    explicit Physics2D(World& world);

    // The topmost collider (by render order) containing the point, or null.
    // Triggers count.
    Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = kAllLayers) const;
    // Every collider containing the point, topmost first.
    std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = kAllLayers) const;

    void Run(Phase phase, World& world) override;
    // Ends every contact of the collider (it was switched off).
    void Forget(const Collider2D& collider);
    size_t contactCount() const { return contacts_.size(); }

private:
    using Key = uint64_t;
    using Pair = std::pair<Key, Key>;
    void UpdateTriggers();

    World& world_;
    std::set<Pair> contacts_;
};

}  // namespace engine
