/*
 * Returns a listener that raises the stored count on its first call and does nothing afterwards.
 */
#include "content/scenes/gameplay/GamePlayFinishedCount.h"

#include <memory>

#include "flow/keys/PrefKeys.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"

namespace content {

std::function<void()> CountFinishedCaseOnce(engine::World& world) {
    // On the heap, so copies of the returned function share one flag.
    auto counted = std::make_shared<bool>(false);
    return [&world, counted] {
        if (*counted) return;
        *counted = true;
        auto& prefs = world.Service<engine::Prefs>();
        prefs.SetInt(keys::kCasesFinished, prefs.GetInt(keys::kCasesFinished, 0) + 1);
    };
}

}  // namespace content
