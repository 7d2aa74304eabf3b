// The pop-in and pop-out of a dialogue panel: the panel's first child is the
// box that grows in from nothing and shrinks away, over half a second with
// the in-out flash ease. Shared by every locked-item and reward screen.
#pragma once
#include <functional>

#include "platform/core/Object.h"

namespace engine {
class GameObject;
}

namespace panels {

inline constexpr float kPopSeconds = 0.5f;

// Shows the panel and grows its box from (0, 0, 0) to (1, 1, 0); `done` runs
// when the box is full size. A missing panel or box is logged and skipped.
void PopIn(const engine::Ref<engine::GameObject>& panel, std::function<void()> done = {});
// Shrinks the box to nothing and hides the panel at the end; harmless on a
// panel that is already hidden. A pop-in still running on the box is dropped
// first, so its `done` can never act on a panel that is closing.
void PopOut(const engine::Ref<engine::GameObject>& panel);

}  // namespace panels
