/*
 * Animates a panel by scaling its first child. Both directions get that child from Box, which logs
 * and gives null when there is none, and both kill a running tween on it before starting their
 * own, so the latest call wins.
 */
#include "economy/PanelPop.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

namespace panels {
namespace {

engine::Transform* Box(engine::GameObject* panel) {
    if (!panel) {
        engine::Log::Error("A panel is not set in the scene");
        return nullptr;
    }
    if (panel->transform().childCount() == 0) {
        engine::Log::Error("Panel " + panel->name() + " has no box to pop", panel);
        return nullptr;
    }
    return panel->transform().GetChild(0);
}

}  // namespace

void PopIn(const engine::Ref<engine::GameObject>& panel, std::function<void()> done) {
    engine::Transform* box = Box(panel.get());
    if (!box) return;
    panel->SetActive(true);
    // A pop-out still running would hide the panel at its end, so it is stopped before the box
    // starts again from zero.
    engine::Tween::Kill(box->gameObject());
    box->SetLocalScale({0, 0, 0});
    engine::Tween::Scale(*box, {1, 1, 0}, kPopSeconds)
        .SetEase(engine::Ease::InOutFlash)
        .OnComplete([done = std::move(done)] {
            if (done) done();
        });
}

void PopOut(const engine::Ref<engine::GameObject>& panel) {
    engine::Transform* box = Box(panel.get());
    if (!box) return;
    engine::Tween::Kill(box->gameObject());
    engine::Tween::Scale(*box, {0, 0, 0}, kPopSeconds).SetEase(engine::Ease::InOutFlash).OnComplete([panel] {
        // Goes through the Ref, since the panel may be gone when the shrink ends.
        if (engine::GameObject* shown = panel.get()) shown->SetActive(false);
    });
}

}  // namespace panels
