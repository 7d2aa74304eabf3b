// The lock of a coin- or ad-locked item: an overlay object over the item,
// whose parent carries the item's own button. Locked: overlay shown, button
// not interactable; unlocked: the reverse. The overlay's name is the item's
// unlock key, and only a stored 1 counts as unlocked.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace locks {

using Overlays = std::vector<engine::Ref<engine::GameObject>>;

void SetLocked(engine::GameObject& overlay, bool locked);
// Locked unless the overlay's key holds exactly 1.
bool StoredUnlocked(engine::World& world, const std::string& key);
// Every overlay from its key, in order; a missing entry is logged.
void Restore(engine::World& world, const Overlays& overlays, const char* owner);
// Stores 1 under the overlay's key and unlocks it.
void Unlock(engine::World& world, engine::GameObject& overlay);
// The overlay at `index`, or null with an error line.
engine::GameObject* At(const Overlays& overlays, int index, const char* owner);

}  // namespace locks
