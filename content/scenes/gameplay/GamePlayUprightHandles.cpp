/*
 * Each frame this cancels the parent's scale and rotation on this object's children, skipping the
 * frame.
 */
#include "content/scenes/gameplay/GamePlayUprightHandles.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace content {

void GamePlayUprightHandles::LateUpdate() {
    engine::Transform* sticker = transform().parent();
    if (!sticker) return;
    const engine::Vector3 size = sticker->lossyScale();
    // A sticker squashed to nothing has no size to undo.
    if (std::fabs(size.x) < 1e-4f || std::fabs(size.y) < 1e-4f) return;
    // A sticker scaled 2 by 0.5 gives 0.5 by 2, so each product is 1.
    const engine::Vector3 keep{1 / size.x, 1 / size.y, 1};
    for (engine::Transform* handle : transform().children()) {
        if (frame && &handle->gameObject() == frame.get()) continue;
        if (handle->localScale() != keep) handle->SetLocalScale(keep);
        handle->SetRotation(0);
    }
}

}  // namespace content
