// The spray bottle: wherever the screen is pressed (outside the UI) it jumps
// under the finger, tilts while held and springs back home on release.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

class BottleDrag : public engine::Component {
public:
    engine::Vector3 orgpos;  // home, taken at the first press
    bool fistClick = false;
    bool check = false;    // a scene value: ignores the pointer
    bool isChild = false;  // first child shown only while held

    void Start() override;
    void Update() override;
    void Reflect(engine::FieldVisitor& v) override;

private:
    void MouseDown();
    void MouseDrag();
    void MouseUp();
    bool Blocked();  // fixed, or the pointer is busy with the UI

    bool held_ = false;  // the press was taken; its release is owed
    engine::Tween homing_;
};
