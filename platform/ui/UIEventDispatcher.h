// The scene-side handle on the event system: the component on the scene's
// "EventSystem" object that game code looks up to ask about the UI. Every
// call goes to the world's EventSystem service.
#pragma once
#include "platform/core/Component.h"

namespace engine {

class EventSystem;
class GameObject;

class UIEventDispatcher : public Component {
public:
    GameObject* currentSelectedGameObject() const;
    void SetSelectedGameObject(GameObject* o);
    bool IsPointerOverGameObject(int pointerId = -1) const;
    EventSystem& system() const;

    void Awake() override;
};

}  // namespace engine
