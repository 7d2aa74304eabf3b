// A brief scale shake of the object it sits on when it is pressed (as a UI
// element or by its collider). Presses during a shake are ignored, so shakes
// never overlap. It does not vibrate the device.
#pragma once
#include "platform/core/Component.h"

class _TapToVibrate : public engine::Component {
public:
    void OnPointerDown(engine::PointerEventData&) override { Shake(); }
    void OnMouseDown() override { Shake(); }

    void Reflect(engine::FieldVisitor& v) override;

private:
    void Shake();

    bool check = false;
    float strength = 0.1f;
};
