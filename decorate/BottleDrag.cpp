/*
 * Polls the primary pointer each frame and takes the bottle through press, drag and release. held_
 * links a press that was taken to its release, and homing_ is the one tween handed to both
 * TakeHold and SpringHome.
 */
#include "decorate/BottleDrag.h"

#include "audio/SoundCalls.h"
#include "decorate/Draggable.h"
#include "decorate/PointerWorld.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventSystem.h"

void BottleDrag::Start() { SlideIn(*this, isChild); }

void BottleDrag::Update() {
    auto& input = world().Service<engine::Input>();
    // Down is handled before up, so a press and release reported in the same frame still start and
    // end the hold.
    if (input.PrimaryPointerDown()) MouseDown();
    if (input.PrimaryPointerHeld()) MouseDrag();
    if (input.PrimaryPointerUp()) MouseUp();
}

bool BottleDrag::Blocked() {
    if (check) return true;
    auto& ui = world().Service<engine::EventSystem>();
    const int pointer = world().Service<engine::Input>().PrimaryPointerId();
    // A selected UI object blocks the bottle even when the pointer is elsewhere.
    return ui.IsPointerOverGameObject(pointer) || ui.currentSelectedGameObject() != nullptr;
}

void BottleDrag::MouseDown() {
    if (Blocked()) return;
    // Set only after the Blocked test, so a press that began on the UI owes no release.
    held_ = true;
    engine::Tween::Rotate(transform(), 45, 0.5f);
    if (gameObject().name() == "SprayBottle") sound::Loop(&SoundManager::bottleSpraySound);
    TakeHold(*this, orgpos, fistClick, isChild, homing_);
}

void BottleDrag::MouseDrag() {
    if (Blocked()) return;
    const engine::Vector3 pointer = PointerWorldPoint(world(), transform().position().z);
    // The bottle follows the pointer in x and y, while z is forced to 0.
    transform().SetPosition({pointer.x, pointer.y, 0});
}

// Owed to every press the bottle took, even when the finger lifts over the
// UI: otherwise the spray sound would loop on and the bottle stay tilted
// under the last finger position.
void BottleDrag::MouseUp() {
    if (!held_ || check) return;
    held_ = false;
    engine::Tween::Rotate(transform(), 0, 0.5f);
    SpringHome(*this, orgpos, isChild, homing_);
}

void BottleDrag::Reflect(engine::FieldVisitor& v) {
    v.Field("orgpos", orgpos);
    v.Field("fistClick", fistClick);
    v.Field("check", check);
    v.Field("isChild", isChild);
}
