// Keeps a sticker's handles the same size on screen and upright, however the
// sticker is scaled and turned: they stay children of the handle group (the
// sticker's first child) and so ride at its corners, but every frame each
// takes the inverse of the sticker's size and turn. Only x and y are undone:
// the sticker's z scale is 0 while it is sized, and the handles' own z scale
// stays 1. The frame is left to follow the sticker's outline.
#pragma once
#include "platform/core/Component.h"

namespace content {

class GamePlayUprightHandles : public engine::Component {
public:
    engine::Ref<engine::GameObject> frame;  // scales and turns with the sticker

    void LateUpdate() override;
    void Reflect(engine::FieldVisitor& v) override { v.Field("frame", frame); }
};

}  // namespace content
