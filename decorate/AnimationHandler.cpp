/*
 * Turns the laser machine's animation events into smoke, animator changes and calls on the live
 * PhoneCaseManagerScript. The events arrive by name through RegisterMessages. A missing reference
 * skips only the step that needs it, so the driver is still told when the smoke or the parent's
 * animator is absent.
 */
#include "decorate/AnimationHandler.h"

#include "decorate/PhoneCaseManagerScript.h"
#include "decorate/SceneRefs.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"

namespace {
// The result may be null, so callers test it on each event.
PhoneCaseManagerScript* Driver() { return PhoneCaseManagerScript::Live("A laser machine event"); }
}  // namespace

void AnimationHandler::SmokeOn() {
    if (auto* smoke = Need(*this, smokeParticle)) {
        // Off and on again restarts it.
        smoke->gameObject().SetActive(false);
        smoke->gameObject().SetActive(true);
        smoke->Play();
    }
    if (auto* driver = Driver()) driver->PatterComplete();
}

void AnimationHandler::PatterComplete() {
    // The exit clip plays on the parent's Animator, whereas Idel and MainButtonAnim_OFF act on
    // this object's own.
    engine::Transform* parent = transform().parent();
    engine::Animator* machine = parent ? parent->GetComponent<engine::Animator>() : nullptr;
    if (machine) machine->Play("machineExitAnim");
    else
        engine::Log::Error("AnimationHandler's parent has no Animator", this);
    if (auto* driver = Driver()) driver->PatterComplete();
}

void AnimationHandler::Object_Off() {
    if (auto* smoke = Need(*this, smokeParticle)) smoke->Stop();
    if (auto* driver = Driver()) driver->LaserMachineOffFun();
    // Comes last, once the smoke has been stopped and the driver told.
    gameObject().SetActive(false);
}

void AnimationHandler::Idel() {
    if (auto* animator = OwnAnimator()) animator->Play("Idel");
}

// The pose reached stays on screen.
void AnimationHandler::MainButtonAnim_OFF() {
    if (auto* animator = OwnAnimator()) animator->enabled = false;
}

engine::Animator* AnimationHandler::OwnAnimator() {
    auto* animator = GetComponent<engine::Animator>();
    if (!animator) engine::Log::Error("AnimationHandler's object has no Animator", this);
    return animator;
}

void AnimationHandler::Reflect(engine::FieldVisitor& v) { v.Field("smokeParticle", smokeParticle); }

// Events are matched by these strings, including the spelling Idel, so renaming a method must
// leave them unchanged.
void AnimationHandler::RegisterMessages(engine::MessageTable& t) {
    t.On("SmokeOn", [this] { SmokeOn(); });
    t.On("Object_Off", [this] { Object_Off(); });
    t.On("MainButtonAnim_OFF", [this] { MainButtonAnim_OFF(); });
    t.On("Idel", [this] { Idel(); });
    t.On("PatterComplete", [this] { PatterComplete(); });
}
