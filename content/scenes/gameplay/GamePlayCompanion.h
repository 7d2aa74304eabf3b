// Keeps a companion object shown exactly while this object is active, even
// when something else hides it meanwhile: the laser machine's hold button
// comes and goes with the machine, the back button stays up with the charm
// column though the show hides it. Or hidden exactly while it is active: the
// like badge puts the like counter away.
#pragma once
#include "platform/core/Component.h"

namespace content {

class GamePlayCompanion : public engine::Component {
public:
    engine::Ref<engine::GameObject> companion;
    bool hides = false;  // the other way round: hidden exactly while this object is active

    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }
    void LateUpdate() override { Show(true); }
    void Reflect(engine::FieldVisitor& v) override {
        v.Field("companion", companion);
        v.Field("hides", hides);
    }

private:
    void Show(bool shown);
};

}  // namespace content
