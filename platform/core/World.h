// The World owns every GameObject, runs the frame, and holds time, the
// seeded random generator, scenes, the scheduler (routines, delayed calls,
// timed destroys) and the engine's systems. The game has one World; every
// test makes its own.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Screen.h"
#include "platform/core/System.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace engine {

using SceneBuilder = std::function<void(World&)>;

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
};

class World {
public:
    explicit World(uint64_t seed = 12345);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- Objects
    GameObject& Create(const std::string& name, Transform* parent = nullptr);
    GameObject& Create(const std::string& name, Vector3 position, Transform* parent = nullptr);
    // With a transform type of one's own (the UI's rect transform).
    GameObject& CreateWith(const std::string& name, std::unique_ptr<Transform> transform, Transform* parent = nullptr);
    // Keeps the subclass when the object is copied (Instantiate would
    // otherwise copy only the Transform part).
    template <class T>
    requires(std::is_base_of_v<Transform, T> && !std::is_same_v<T, Transform>)
        GameObject& CreateWith(const std::string& name, std::unique_ptr<T> transform, Transform* parent = nullptr) {
        transform->cloner_ = &detail::CloneAs<T>;
        return CreateWith(name, std::unique_ptr<Transform>(std::move(transform)), parent);
    }
    // Deep copy of an object tree. Refs that point into the copied tree are
    // remapped to the copies; Refs outside it are kept. Without a parent the
    // copy is a root at the original's world placement; with one it keeps the
    // original's local values under the new parent.
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject& Instantiate(const GameObject& original, Vector3 position, Transform* parent = nullptr);
    template <class T>
    T& Instantiate(const T& originalComponent, Transform* parent = nullptr);

    // Active objects only; a path ("Canvas/Panel/YesBtn") starts at a root.
    GameObject* Find(const std::string& nameOrPath) const;
    GameObject* FindByPath(const std::string& path, bool includeInactive) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    const std::vector<Transform*>& roots() const { return roots_; }
    // Every object in hierarchy order (roots in creation order, then children
    // depth first in sibling order).
    void ForEachInHierarchyOrder(const std::function<void(GameObject&)>& fn, bool includeInactive = false) const;

    // --- Frame
    // Runs one frame of realDelta seconds in the frame order of
    // docs/architecture.md.
    void Frame(float realDelta);
    // Headless runs: a fixed step (60 Hz by default).
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    float fixedStep = 1.0f / 60.0f;
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    // Set by the front end; a change takes effect for the next frame's layout.
    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }
    bool inFrame() const { return inFrame_; }

    // --- Scenes
    void AddScene(const std::string& name, SceneBuilder builder);
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    // Takes effect at the end of the frame (or at the next Frame when called
    // outside one). An unknown name or index is logged and ignored.
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    // Loads at once, for start-up and tests.
    void LoadSceneNow(const std::string& name);
    const SceneInfo& activeScene() const { return activeScene_; }
    int SceneIndex(const std::string& name) const;
    std::string SceneName(int buildIndex) const;

    // --- Systems
    template <class T>
    T& Service();
    template <class T>
    T* FindService() const;

    // --- Components for systems: iterate live, enabled, active ones of a type.
    template <class T>
    void ForEach(const std::function<void(T&)>& fn) const;

    // --- Application events from the front end
    void SendApplicationFocus(bool focused);
    void SendApplicationPause(bool paused);

    // --- Routines, delayed calls and timed destroys (used through Component
    // and Destroy(o, seconds))
    Scheduler& scheduler() { return scheduler_; }
    const Scheduler& scheduler() const { return scheduler_; }

    // Deferred activation: objects made between Begin and End wake together,
    // in creation order, at End (scene builds and copies).
    void BeginDeferredAwake();
    void EndDeferredAwake();

    // Called by GameObject/Component; not for game code.
    void Register(Component& c);
    void RequestDestroy(GameObject& o);
    void RequestDestroy(Component& c);
    void Activate(GameObject& o);
    void Deactivate(GameObject& o);
    void AttachRoot(Transform& t);
    void DetachRoot(Transform& t);
    std::vector<Transform*>& mutableRoots() { return roots_; }
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);

private:
    void RunStarts();
    void RunUpdates(bool late);
    void RunPhase(Phase p);
    void ApplySceneLoad();
    void LandDestroys();
    void RetireTree(GameObject& o);
    void RetireComponent(Component& c);
    void Purge();
    void WakeComponent(Component& c);
    std::vector<GameObject*> CopyTree(const GameObject& original, Transform* parent,
                                      std::map<const Object*, Object*>& mapping);

    Time time_;
    Random random_;
    Screen screen_;
    bool inFrame_ = false;
    int deferDepth_ = 0;
    uint64_t deferFrom_ = 0;
    uint64_t nextSequence_ = 1;

    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order
    std::vector<Component*> components_;                // creation order
    std::vector<Transform*> roots_;
    std::vector<Ref<GameObject>> pendingDestroyObjects_;
    std::vector<Ref<Component>> pendingDestroyComponents_;

    Scheduler scheduler_{*this};

    std::vector<std::pair<std::string, SceneBuilder>> scenes_;
    SceneInfo activeScene_;
    std::optional<int> pendingScene_;

    std::vector<std::pair<std::type_index, std::unique_ptr<System>>> systems_;
    bool tearingDown_ = false;
};

// Destroyed at the end of the frame (or after a delay in game seconds).
inline void Destroy(GameObject& o) { o.Destroy(); }
inline void Destroy(GameObject& o, double seconds) { o.world().scheduler().DestroyAfter(o, seconds); }
inline void Destroy(Component& c) { c.world().RequestDestroy(c); }

template <class T>
T& World::Instantiate(const T& originalComponent, Transform* parent) {
    GameObject& copy = Instantiate(originalComponent.gameObject(), parent);
    // The same component by position among the copy's components.
    const auto& from = originalComponent.gameObject().components();
    for (size_t i = 0; i < from.size(); ++i)
        if (from[i].get() == &originalComponent) return static_cast<T&>(*copy.components()[i]);
    return *copy.GetComponent<T>();
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (Component* c : components_) {
        if (c->destroyed_) continue;
        if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}
template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Component* c : components_) {
        if (c->destroyed_) continue;
        if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

template <class T>
T& World::Service() {
    if (T* s = FindService<T>()) return *s;
    auto s = std::make_unique<T>(*this);
    T& ref = *s;
    systems_.emplace_back(std::type_index(typeid(T)), std::move(s));
    return ref;
}
template <class T>
T* World::FindService() const {
    for (auto& [type, s] : systems_)
        if (type == std::type_index(typeid(T))) return static_cast<T*>(s.get());
    return nullptr;
}

template <class T>
void World::ForEach(const std::function<void(T&)>& fn) const {
    // By index: fn may create components (they are appended, not visited).
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c->destroyed_ || !c->isActiveAndEnabled()) continue;
        if (auto* t = dynamic_cast<T*>(c)) fn(*t);
    }
}

}  // namespace engine
