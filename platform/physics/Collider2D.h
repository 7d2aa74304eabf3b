// Base of the 2D colliders. A collider is a convex quadrilateral in the world
// (an oriented box under its transform's position, rotation and scale) that
// takes part in trigger contacts, point queries and collider presses while it
// is enabled and its object is active.
#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Collider2D : public Component {
public:
    using Corners = std::array<Vector2, 4>;  // in order around the outline

    virtual bool IsTrigger() const = 0;
    virtual Corners WorldCorners() const = 0;

    // A collider squashed to no area (scale 0) contains nothing and touches nothing.
    bool OverlapPoint(Vector2 point) const;
    bool Overlaps(const Collider2D& other) const;
    Rect worldBounds() const;

    // Enabling a collider makes sure the physics systems run in this world;
    // switching it off (or hiding its object) ends its contacts, so coming
    // back inside counts as entering even without a pass in between.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
