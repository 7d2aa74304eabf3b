/*
 * Runs the laser machine by setting its animator speed to 1 on a press and 0 on a release. The
 * same speed tells Update whether the button is held, so no separate flag is kept.
 */
#include "decorate/LaserMachineBtnController.h"

#include "audio/SoundCalls.h"
#include "decorate/PhoneCaseManagerScript.h"
#include "decorate/SceneRefs.h"
#include "platform/render/Animator.h"

void LaserMachineBtnController::OnPointerDown(engine::PointerEventData&) {
    sound::Effect(&SoundManager::machineSingleSound);
    StartCoroutine(MachineSound());
    if (auto* machine = Machine()) machine->speed = 1;
}

engine::Routine LaserMachineBtnController::MachineSound() {
    // The single sound gets 0.2 s before the loop takes over.
    co_await engine::Seconds(0.2);
    sound::Loop(&SoundManager::machineloopSound);
}

void LaserMachineBtnController::OnPointerUp(engine::PointerEventData&) {
    sound::StopLoop();
    if (auto* machine = Machine()) machine->speed = 0;
}

// Also catches a loop started by MachineSound after a release within 0.2 s.
void LaserMachineBtnController::Update() {
    // 0.5 lies between the two speeds the handlers set.
    if (auto* machine = Machine(); machine && machine->speed < 0.5f) sound::StopLoop();
}

engine::Animator* LaserMachineBtnController::Machine() {
    PhoneCaseManagerScript* driver = PhoneCaseManagerScript::Live("The laser button");
    return driver ? Need(*driver, driver->laserMachineAnimator) : nullptr;
}
