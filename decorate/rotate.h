// The rotate handle of a sticker: dragging it around the sticker turns the
// sticker by as much as the pointer's angle around it changed since the press.
// The sticker is the handle's parent's parent.
#pragma once
#include "platform/core/Component.h"

class rotate : public engine::Component {
public:
    float baseAngle = 0;  // pointer angle minus sticker angle at the press, degrees

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    engine::Transform* Sticker();
    float PointerAngle(engine::Transform& sticker);
};
