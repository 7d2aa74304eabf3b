// A box collider: size and offset in the object's local units, turned and
// scaled with its transform. A size left at zero fits the object's sprite when
// the collider wakes (1 x 1 without a sprite), so a collider added at run time
// covers what the player sees.
#pragma once
#include "platform/physics/Collider2D.h"

namespace engine {

struct BoxCollider2DProps {
    Vector2 size{};    // zero: fit the sprite
    Vector2 offset{};  // centre of the box in local units
    bool isTrigger = false;
};

class BoxCollider2D : public Collider2D, public BoxCollider2DProps {
public:
    using Props = BoxCollider2DProps;

    bool IsTrigger() const override { return isTrigger; }
    Corners WorldCorners() const override;
    void Awake() override;
    void Reflect(FieldVisitor& v) override;
};

}  // namespace engine
