/*
 * Switches the companion only when its own active flag differs, so the check can repeat every
 * frame.
 */
#include "content/scenes/gameplay/GamePlayCompanion.h"

#include "platform/core/GameObject.h"

namespace content {

void GamePlayCompanion::Show(bool shown) {
    if (hides) shown = !shown;
    if (engine::GameObject* other = companion.get(); other && other->activeSelf() != shown) other->SetActive(shown);
}

}  // namespace content
