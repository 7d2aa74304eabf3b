// The laser button: the machine's animation runs only while it is held, and
// its loop sound never outlives the hold.
#pragma once
#include "platform/core/Component.h"

namespace engine {
class Animator;
}

class LaserMachineBtnController : public engine::Component {
public:
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void Update() override;

private:
    engine::Routine MachineSound();
    static engine::Animator* Machine();
};
