// Base of every component. The lifecycle hooks are called by the World in the
// frame order written in docs/architecture.md; a component never calls them
// itself.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Messages.h"
#include "platform/core/Object.h"
#include "platform/core/Reflect.h"
#include "platform/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider2D;
struct PointerEventData;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);  // copies settings, not lifecycle state
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    // enabled reads and assigns like a plain flag; assigning runs
    // OnEnable/OnDisable when the component's active state changes.
    class EnabledFlag {
    public:
        explicit EnabledFlag(Component* owner) : owner_(owner) {}
        EnabledFlag& operator=(bool on);
        EnabledFlag& operator=(const EnabledFlag& o) { return *this = static_cast<bool>(o); }
        operator bool() const { return on_; }

    private:
        friend class Component;
        Component* owner_;
        bool on_ = true;
    };
    EnabledFlag enabled{this};

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    World& world() const;
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Hooks. Awake once when the object is first active, then OnEnable;
    // Start before the first Update.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnGUI() {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}

    // The field list (see Reflect.h) and the operations callable by name.
    virtual void Reflect(FieldVisitor&) {}
    virtual void RegisterMessages(MessageTable&) {}

    // Messages by name on this component only.
    bool CallMessage(const std::string& name, std::optional<int> arg = std::nullopt);

    // Delayed calls of this component's own operations, in game seconds.
    void Invoke(const std::string& name, float seconds);
    void InvokeRepeating(const std::string& name, float seconds, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;

    // Routines: run at once up to their first wait; stopped with the component
    // or when its object is deactivated.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    std::string TypeName() const;
    std::string DebugName() const override;

private:
    friend class GameObject;
    friend class World;
    friend class Scheduler;
    GameObject* gameObject_ = nullptr;
    uint64_t sequence_ = 0;  // creation order across the world
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyRequested_ = false;
    bool destroyed_ = false;
    using Cloner = Component* (*)(const Component&);
    Cloner cloner_ = nullptr;
    void EnabledChanged();
};

// Keeps a manager's static instance slot: the first live instance wins and a
// later copy destroys its own object. Returns false for the losing copy.
template <class T>
bool ClaimFirst(Ref<T>& slot, T& self);
// The last instance to wake wins.
template <class T>
void ClaimLast(Ref<T>& slot, T& self) {
    slot = Ref<T>(self);
}

}  // namespace engine

#include "platform/core/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

template <class T>
bool ClaimFirst(Ref<T>& slot, T& self) {
    if (slot && slot.get() != &self) {
        self.gameObject().Destroy();
        return false;
    }
    slot = Ref<T>(self);
    return true;
}

}  // namespace engine
