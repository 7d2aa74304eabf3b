// A new charm hangs itself on the camera module's ring: once it has slid in
// it swings over onto the ring, following it while the case moves in the
// show. From then on, or as soon as the player takes it, it is dragged like
// a sticker and stays where it is let go.
#pragma once
#include "platform/core/Component.h"

namespace content {

class GamePlayCharmHang : public engine::Component {
public:
    engine::Ref<engine::Transform> ring;  // the case's ring, in the world
    float swing = 12;                     // how fast it closes on the ring, per real second

    void OnMouseDown() override { hung_ = true; }
    void LateUpdate() override;
    bool hung() const { return hung_; }
    void Reflect(engine::FieldVisitor& v) override;

private:
    bool hung_ = false;    // on the ring, or taken by the player
    bool landed_ = false;  // the slide-in is over: it rests a frame where it landed
};

}  // namespace content
