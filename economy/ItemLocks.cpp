/*
 * Shows or lifts item locks and keeps the unlocked ones in the preferences. Restore sets a whole
 * list from the stored keys and Unlock opens one item; both end in SetLocked, and At turns a list
 * index into an overlay.
 */
#include "economy/ItemLocks.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"

namespace locks {

void SetLocked(engine::GameObject& overlay, bool locked) {
    overlay.SetActive(locked);
    // The overlay is switched before its parent is looked up, so without an item button it still
    // shows or hides and only the button step is skipped.
    engine::Transform* parent = overlay.transform().parent();
    engine::Button* item = parent ? parent->gameObject().GetComponent<engine::Button>() : nullptr;
    if (!item) {
        engine::Log::Error("Lock overlay " + overlay.name() + " has no item button above it", &overlay);
        return;
    }
    item->interactable = !locked;
}

bool StoredUnlocked(engine::World& world, const std::string& key) {
    return world.Service<engine::Prefs>().GetInt(key, 0) == 1;
}

void Restore(engine::World& world, const Overlays& overlays, const char* owner) {
    for (size_t i = 0; i < overlays.size(); ++i)
        if (engine::GameObject* overlay = At(overlays, static_cast<int>(i), owner))
            SetLocked(*overlay, !StoredUnlocked(world, overlay->name()));
}

void Unlock(engine::World& world, engine::GameObject& overlay) {
    world.Service<engine::Prefs>().SetInt(overlay.name(), 1);
    SetLocked(overlay, false);
}

engine::GameObject* At(const Overlays& overlays, int index, const char* owner) {
    // An index out of range and an empty entry both end in the error line and null; Restore then
    // skips that entry and goes on.
    if (index >= 0 && index < static_cast<int>(overlays.size()))
        if (engine::GameObject* overlay = overlays[static_cast<size_t>(index)].get()) return overlay;
    engine::Log::Error(std::string(owner) + ": no lock overlay at " + std::to_string(index));
    return nullptr;
}

}  // namespace locks
