// Receives the laser machine's animation events: smoke, the end of the burn,
// the machine's exit and its idle pose.
#pragma once
#include "platform/core/Component.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

class AnimationHandler : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> smokeParticle;

    void SmokeOn();
    void Object_Off();
    void MainButtonAnim_OFF();
    void Idel();
    void PatterComplete();

    void Reflect(engine::FieldVisitor& v) override;
    void RegisterMessages(engine::MessageTable& t) override;

private:
    engine::Animator* OwnAnimator();
};
