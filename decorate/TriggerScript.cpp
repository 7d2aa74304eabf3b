/*
 * Runs the cleaning stage by counting contacts between tool hit areas and the "Water" object, with
 * sprite alpha as the progress value. Spraying raises the overlay's alpha, wiping lowers it again,
 * and drying lowers the alpha of the first child. A contact that finds its value already at the
 * limit ends the step: LeaveOff() sends the tool away, and its callback brings in what comes next.
 * Each step leaves the alpha the following one starts from, so they have to run in the order
 * spray, wipe, dry.
 */
#include "decorate/TriggerScript.h"

#include "audio/SoundCalls.h"
#include "decorate/DragObjects.h"
#include "decorate/ObjectParts.h"
#include "decorate/PhoneCaseManagerScript.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShineEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace {

// Each contact moves every channel by one step; red, green and blue go past 1,
// which shows as 1. Single precision, so 13 wipes land exactly on 0.
constexpr engine::Color kStep{1, 1, 1, 0.08f};
// Nothing is clamped: counting up from alpha 0, 12 contacts give 0.96 and the 13th gives 1.04.
engine::Color Plus(engine::Color c) { return {c.r + kStep.r, c.g + kStep.g, c.b + kStep.b, c.a + kStep.a}; }
engine::Color Minus(engine::Color c) { return {c.r - kStep.r, c.g - kStep.g, c.b - kStep.b, c.a - kStep.a}; }

engine::SpriteRenderer* Look(engine::GameObject* object) {
    return object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
}

PhoneCaseManagerScript* Driver() { return PhoneCaseManagerScript::Live("The cleaning stage"); }

}  // namespace

// Acts just on the object named "Water", and the name of the touching hit area chooses the step.
// Renaming any of these objects in the scene stops the cleaning without an error line.
void TriggerScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (gameObject().name() != "Water") return;
    engine::GameObject& hit = other.gameObject();
    if (hit.name() == "Sprayhit") return Spray(hit);
    if (hit.name() == "TowelHit") return Wipe(hit);
    if (hit.name() == "DryerHit") return Dry(hit);
}

void TriggerScript::Spray(engine::GameObject& hitArea) {
    engine::SpriteRenderer* overlay = Look(&gameObject());
    engine::SpriteRenderer* drying = Look(FirstChild(gameObject(), "the drying sprite"));
    if (!overlay || !drying) return;
    // The contact that passes 1 still counts as a normal one; the next contact finishes the step.
    // From alpha 0 that makes 13 that add and a 14th that ends it.
    if (overlay->color.a < 1) {
        overlay->color = Plus(overlay->color);
        return;
    }
    sound::StopLoop();
    // The child gets a faint alpha here, which the first counted wipe sets back to 0.
    drying->color = {1, 1, 1, 0.1f};
    // The driver is looked up when the tool has left and not when the move starts, so the callback
    // keeps no pointer to it in the meantime.
    LeaveOff(hitArea, [](engine::GameObject& spray) {
        spray.SetActive(false);
        if (auto* driver = Driver())
            if (auto* towel = driver->WaterDryrerObj.get()) towel->SetActive(true);
    });
}

void TriggerScript::Wipe(engine::GameObject& hitArea) {
    engine::SpriteRenderer* overlay = Look(&gameObject());
    engine::SpriteRenderer* drying = Look(FirstChild(gameObject(), "the drying sprite"));
    if (!overlay || !drying) return;
    if (overlay->color.a > 0) {
        sound::Effect(&SoundManager::wipeSound);
        overlay->color = Minus(overlay->color);
        drying->color = {1, 1, 1, 0};
        return;
    }
    sound::Effect(&SoundManager::rewardCollectSound);
    // The spray bottle and the first glue layer wait until the towel has left, while the stars and
    // the shine below start at once.
    LeaveOff(hitArea, [](engine::GameObject& towel) {
        towel.SetActive(false);
        engine::Log::Info("Coloring Start", &towel);
        if (auto* driver = Driver()) {
            if (auto* bottle = driver->SprayObj.get()) bottle->SetActive(true);
            driver->GlueMaskingInstantiate();
        }
    });
    // From here on the first child only counts the drying.
    drying->color = {1, 1, 1, 1};
    // Switching the renderer off hides the child but keeps its colour, so Dry() can count the
    // alpha down from 1 unseen.
    drying->enabled = false;
    if (auto* driver = Driver())
        if (auto* stars = driver->starParticle.get()) {
            stars->gameObject().SetActive(true);
            stars->Play();
        }
    SetShine(true);
    StartCoroutine(PhoneEffectOff());
}

// Starting from the alpha of 1 left by Wipe(), 12 contacts bring it to about 0.04 and the 13th
// below 0, so the 14th ends the drying.
void TriggerScript::Dry(engine::GameObject& hitArea) {
    engine::SpriteRenderer* drying = Look(FirstChild(gameObject(), "the drying sprite"));
    if (!drying) return;
    if (drying->color.a > 0) {
        drying->color = Minus(drying->color);
        return;
    }
    sound::StopLoop();
    LeaveOff(hitArea, [](engine::GameObject& dryer) {
        dryer.SetActive(false);
        engine::Log::Info("Coloring Start", &dryer);
        if (auto* driver = Driver())
            if (auto* bar = driver->MainItemBar.get()) bar->SetActive(true);
    });
    // The callback given to LeaveOff() captures nothing from this object, so the item bar does not
    // depend on it staying active.
    gameObject().SetActive(false);
}

// The tool is the parent of the hit area. Without a parent the function returns early and arrived
// is never called, so the next step does not begin; a tool without DragObjects is just logged and
// still sent off.
void TriggerScript::LeaveOff(engine::GameObject& hitArea, std::function<void(engine::GameObject& tool)> arrived) {
    engine::Transform* parent = hitArea.transform().parent();
    if (!parent) {
        engine::Log::Error("The hit area '" + hitArea.name() + "' has no tool to send off", this);
        return;
    }
    engine::GameObject& tool = parent->gameObject();
    if (auto* drag = tool.GetComponent<DragObjects>()) drag->check = true;
    else
        engine::Log::Error("The tool '" + tool.name() + "' has no DragObjects", this);
    engine::Tween::MoveX(tool.transform(), -20, 2)
        .OnComplete([gone = engine::Ref<engine::GameObject>(tool), arrived = std::move(arrived)] {
            // The tool may be destroyed while it is moving, so the reference is tested before it
            // is handed on.
            if (gone) arrived(*gone);
        });
    // Switched off at once and not when the tool has left: another contact during the move would
    // run the finishing branch again and call the callback twice.
    hitArea.SetActive(false);
}

// Started by Wipe() to end the stars and the shine after 3 seconds. The driver is fetched after
// the wait because it may have gone in the meantime.
engine::Routine TriggerScript::PhoneEffectOff() {
    co_await engine::Seconds(3);
    if (auto* driver = Driver())
        if (auto* stars = driver->starParticle.get()) stars->gameObject().SetActive(false);
    SetShine(false);
}

// A missing driver, case renderer or effect all end in the same error line below; a missing driver
// is also logged by Live().
void TriggerScript::SetShine(bool on) {
    PhoneCaseManagerScript* driver = Driver();
    engine::SpriteRenderer* plainCase = driver ? driver->simpleCase.get() : nullptr;
    engine::ShineEffect* shine = plainCase ? plainCase->GetComponent<engine::ShineEffect>() : nullptr;
    if (shine) shine->enabled = on;
    else
        engine::Log::Error("The simpleCase object has no ShineEffect", this);
}
