// A scene object: name, tag, layer, active flag, a Transform (always its first
// component) and further components. Owned by its World.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

class Component;
class Transform;
class World;

class GameObject : public Object {
public:
    GameObject(World& world, std::string name, std::unique_ptr<Transform> transform);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);  // 0..31; out of range is logged and ignored

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Kept when a new scene loads (applies to the object's root).
    void DontDestroyOnLoad();
    bool keptAcrossLoads() const;

    Transform& transform() const { return *transform_; }
    World& world() const { return *world_; }

    // Adds a component. With the object active (and outside a scene build or a
    // copy) Awake and OnEnable run at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    // Descriptor form: T::Props is an aggregate base of T holding its fields,
    // so Add<T>({.size = {6, 11}}) reads like the scene's outline.
    template <class T>
    T& Add(const typename T::Props& props);
    template <class T>
    T& Add() {
        return AddComponent<T>();
    }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Messages by name to every component of this object that lists the name.
    // No receiver is logged as an error.
    void SendMessage(const std::string& name);
    void SendMessage(const std::string& name, int value);

    // Destroyed at the end of the frame, with its children.
    void Destroy();
    bool destroyRequested() const { return destroyRequested_; }

    std::string DebugName() const override { return name_; }
    // "Canvas/Panel/YesBtn"
    std::string Path() const;

private:
    friend class World;
    friend class Component;
    friend class Transform;
    Component& Attach(std::unique_ptr<Component> c, Component* (*cloner)(const Component&));
    void Send(const std::string& name, std::optional<int> value);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool keep_ = false;
    bool destroyRequested_ = false;
    bool retired_ = false;  // hooks ran; deleted at the next purge
    Transform* transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

namespace detail {
template <class T>
Component* CloneAs(const Component& c) {
    if constexpr (std::is_copy_constructible_v<T>) return new T(static_cast<const T&>(c));
    else
        return nullptr;
}
}  // namespace detail

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c), &detail::CloneAs<T>);
    return ref;
}

template <class T>
T& GameObject::Add(const typename T::Props& props) {
    auto c = std::make_unique<T>();
    static_cast<typename T::Props&>(*c) = props;
    T& ref = *c;
    Attach(std::move(c), &detail::CloneAs<T>);
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}
template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

namespace detail {
// Hierarchy access that needs only declarations, so this header and
// Transform.h can include each other.
const std::vector<Transform*>& ChildrenOf(const GameObject& o);
Transform* ParentOf(const GameObject& o);
GameObject& ObjectOf(Transform* t);
}  // namespace detail

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : detail::ChildrenOf(*this))
        if (auto* t = detail::ObjectOf(child).GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}
template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : detail::ChildrenOf(*this))
        for (T* t : detail::ObjectOf(child).GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}
template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o;) {
        if (auto* c = o->GetComponent<T>()) return c;
        Transform* p = detail::ParentOf(*o);
        o = p ? &detail::ObjectOf(p) : nullptr;
    }
    return nullptr;
}

}  // namespace engine

#include "platform/core/Transform.h"
