/*
 * Turns a press into a click, selecting the button before its listeners run, so a listener that
 * changes the selection has the last word.
 */
#include "platform/ui/Button.h"

#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"

namespace engine {

bool Button::Press() {
    if (!IsInteractable()) return false;
    world().Service<EventSystem>().SetSelectedGameObject(&gameObject());
    onClick.Invoke();
    return true;
}

}  // namespace engine
