// The charm hangs from the camera module's ring: once it has slid in, and
// whenever the player lets go of it, it swings back onto the ring, and it
// follows the ring while the case moves in the show.
#pragma once
#include "platform/core/Component.h"

namespace content {

class GamePlayCharmHang : public engine::Component {
public:
    engine::Ref<engine::Transform> ring;  // the case's ring, in the world
    float swing = 12;                     // how fast it closes on the ring, per real second

    void OnMouseDown() override { held_ = true; }
    void OnMouseUp() override { held_ = false; }
    void LateUpdate() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    bool held_ = false;
};

}  // namespace content
