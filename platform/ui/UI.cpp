/*
 * Brings up the UI by requesting its two services from the world.
 */
#include "platform/ui/UI.h"

#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIRenderer.h"

namespace engine {

void InstallUI(World& world) {
    world.Service<EventSystem>();
    world.Service<UIRenderer>();
}

}  // namespace engine
