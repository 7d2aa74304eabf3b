/*
 * Forwards UI queries and selection changes to the world's event system, which is fetched on each
 * call so no pointer is stored. Waking installs the whole UI, renderer included.
 */
#include "platform/ui/UIEventDispatcher.h"

#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UI.h"

namespace engine {

EventSystem& UIEventDispatcher::system() const { return world().Service<EventSystem>(); }
GameObject* UIEventDispatcher::currentSelectedGameObject() const { return system().currentSelectedGameObject(); }
void UIEventDispatcher::SetSelectedGameObject(GameObject* o) { system().SetSelectedGameObject(o); }
bool UIEventDispatcher::IsPointerOverGameObject(int pointerId) const {
    return system().IsPointerOverGameObject(pointerId);
}
void UIEventDispatcher::Awake() { InstallUI(world()); }

}  // namespace engine
