// A cleaning tool held by its own collider: it follows the finger from where
// it was grabbed and springs back home on release. Sent off for good (check)
// when its cleaning step is done.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

class DragObjects : public engine::Component {
public:
    engine::Vector3 offset;  // tool minus pointer at the press
    engine::Vector3 orgpos;  // home, taken at the first press
    bool fistClick = false;  // orgpos has been taken
    bool check = false;      // ignores presses, drags and releases
    bool isChild = false;    // first child shown only while held

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    engine::Tween homing_;  // the way home after a release
};
