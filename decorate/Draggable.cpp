/*
 * Animates objects in, and tools out of the player's hand and back home. TakeHold and SpringHome
 * work as a pair on a home position and a tween handle that the caller keeps, so a press can stop
 * the return begun by the last release.
 */
#include "decorate/Draggable.h"

#include <vector>

#include "audio/SoundCalls.h"
#include "decorate/ObjectParts.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/tween/Tween.h"

void SlideIn(engine::Component& draggable, bool isChild) {
    engine::GameObject& object = draggable.gameObject();
    // Added before the colliders are collected, so a new one is also off until the object arrives.
    if (!object.GetComponent<engine::BoxCollider2D>()) object.AddComponent<engine::BoxCollider2D>();
    std::vector<engine::Ref<engine::Collider2D>> colliders;
    for (engine::Collider2D* collider : object.GetComponents<engine::Collider2D>()) {
        collider->enabled = false;
        colliders.emplace_back(collider);
    }
    object.transform().SetPosition({20, 0, 0});
    engine::Tween::MoveX(object.transform(), 0, 1).OnComplete([arrived = std::move(colliders)] {
        for (const auto& collider : arrived)
            if (collider) collider->enabled = true;
    });
    ShowHeldChild(draggable, isChild, false);
}

void ShowHeldChild(engine::Component& draggable, bool isChild, bool shown) {
    if (!isChild) return;
    if (engine::GameObject* child = FirstChild(draggable.gameObject(), "shown while held")) child->SetActive(shown);
}

void TakeHold(engine::Component& tool, engine::Vector3& home, bool& homeTaken, bool isChild, engine::Tween& homing) {
    homing.Kill();
    if (!homeTaken) {
        // Later presses keep this value: one that catches the tool halfway back would otherwise
        // make that spot its home.
        home = tool.transform().position();
        homeTaken = true;
    }
    ShowHeldChild(tool, isChild, true);
}

void SpringHome(engine::Component& tool, engine::Vector3 home, bool isChild, engine::Tween& homing) {
    sound::StopLoop();
    homing = engine::Tween::Move(tool.transform(), {home.x, home.y, 0}, 0.25f);
    ShowHeldChild(tool, isChild, false);
}
