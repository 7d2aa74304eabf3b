// 3D ray casts against mesh colliders (the paint canvases cast from the
// camera through the pointer). The nearest hit on an enabled collider of an
// active object whose layer is in the mask wins; at equal distance the one
// drawn on top.
#pragma once
#include <cstdint>
#include <limits>

#include "platform/core/Math.h"
#include "platform/core/System.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

class World;

class Physics : public System {
public:
    explicit Physics(World& world);

    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                 uint32_t layerMask = kAllLayers) const;

private:
    World& world_;
};

}  // namespace engine
