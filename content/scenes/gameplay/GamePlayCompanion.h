// Keeps a companion object shown exactly while this object is active: the
// laser machine's hold button comes and goes with the machine.
#pragma once
#include "platform/core/Component.h"

namespace content {

class GamePlayCompanion : public engine::Component {
public:
    engine::Ref<engine::GameObject> companion;

    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }
    void Reflect(engine::FieldVisitor& v) override { v.Field("companion", companion); }

private:
    void Show(bool shown);
};

}  // namespace content
