/*
 * Owns the game objects and systems and drives them through creation, frames, scene changes and
 * destruction. New components are registered in sequence order and woken at once, or held back
 * while a deferral is open so that a whole tree or scene is built before any of it wakes. Each
 * frame runs system phases, starts, updates and scheduled work in a fixed order. Destroy requests
 * and scene loads are only recorded when made and take effect late in the frame. Destruction has
 * two stages: retiring runs the hooks and marks things, and purging then frees the memory.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace engine {

World::World(uint64_t seed) : random_(seed) {}

World::~World() {
    tearingDown_ = true;
    scheduler_.Clear();
    // OnDisable/OnDestroy run for everything still alive, then systems go.
    while (!roots_.empty()) {
        // Retiring a root erases it from roots_, so the loop runs over a copy. The outer loop goes
        // round again for roots that destroy hooks create.
        std::vector<Transform*> roots = roots_;
        for (Transform* t : roots) RetireTree(t->gameObject());
        Purge();
    }
    objects_.clear();
    systems_.clear();
}

// ---------------------------------------------------------------- objects

GameObject& World::Create(const std::string& name, Transform* parent) {
    return CreateWith(name, std::make_unique<Transform>(), parent);
}

GameObject& World::Create(const std::string& name, Vector3 position, Transform* parent) {
    GameObject& o = Create(name, parent);
    o.transform().SetLocalPosition(position);
    return o;
}

GameObject& World::CreateWith(const std::string& name, std::unique_ptr<Transform> transform, Transform* parent) {
    Transform* t = transform.get();
    // A transform that already carries a cloner keeps it, as CopyTree relies on; others get the
    // plain Transform one, so every object can be copied.
    t->cloner_ = t->cloner_ ? t->cloner_ : &detail::CloneAs<Transform>;
    objects_.push_back(std::make_unique<GameObject>(*this, name, std::move(transform)));
    GameObject& o = *objects_.back();
    Register(*t);
    if (parent) {
        t->parent_ = parent;
        parent->children_.push_back(t);
    } else {
        roots_.push_back(t);
    }
    return o;
}

void World::Register(Component& c) {
    // Sequence numbers only grow, so components_ stays in creation order and a single number can
    // separate the components made since a deferral began.
    c.sequence_ = nextSequence_++;
    components_.push_back(&c);
    if (deferDepth_ == 0 && c.gameObject().activeInHierarchy()) WakeComponent(c);
}

void World::WakeComponent(Component& c) {
    if (c.destroyed_) return;
    if (!c.awoken_) {
        // Set before the hook, so a nested wake during Awake cannot run it a second time.
        c.awoken_ = true;
        c.Awake();
    }
    // Checked afresh because Awake may have disabled the component or switched its object off.
    // enabledState_ records that OnEnable ran, which keeps OnEnable and OnDisable strictly paired.
    if (c.enabled && !c.enabledState_ && !c.destroyed_ && c.gameObject().activeInHierarchy()) {
        c.enabledState_ = true;
        c.OnEnable();
    }
}

void World::BeginDeferredAwake() {
    // Deferrals nest, and only the outermost notes where the new components begin. If the next
    // sequence is 40, components from 40 up are held back.
    if (deferDepth_++ == 0) deferFrom_ = nextSequence_;
}

void World::EndDeferredAwake() {
    if (--deferDepth_ > 0) return;
    uint64_t from = deferFrom_;
    // By index: Awake may create objects (they wake on their own).
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        // Older components are not this deferral's concern, and those already awake need nothing.
        if (c->sequence_ < from || c->awoken_) continue;
        // Components on inactive objects stay unawoken here; Activate wakes them when their object
        // is switched on.
        if (c->gameObject().activeInHierarchy()) WakeComponent(*c);
    }
}

namespace {
// Calls fn on every object of the subtree that is active in the hierarchy
// (inactive children and their subtrees are skipped).
void ForActiveSubtree(GameObject& o, const std::function<void(GameObject&)>& fn) {
    fn(o);
    // Copied after fn has run, so children added by its hooks are included and later changes to
    // the list cannot upset the loop.
    std::vector<Transform*> children = o.transform().children();
    for (Transform* c : children)
        if (c->gameObject().activeSelf()) ForActiveSubtree(c->gameObject(), fn);
}
}  // namespace

void World::Activate(GameObject& root) {
    ForActiveSubtree(root, [this](GameObject& o) {
        for (size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            // Held back for EndDeferredAwake, which wakes it once the tree is complete.
            if (deferDepth_ > 0 && c.sequence_ >= deferFrom_) continue;
            if (!o.activeInHierarchy()) return;  // a hook switched it off again
            WakeComponent(c);
        }
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->OnActiveChanged(o, true);
    });
}

void World::Deactivate(GameObject& root) {
    ForActiveSubtree(root, [this](GameObject& o) {
        for (size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            // Only routines end with deactivation. Delayed calls stay scheduled until the
            // component is retired.
            scheduler_.StopRoutinesOf(c);
            if (c.enabledState_) {
                // Cleared before the hook so that a nested disable does not call OnDisable twice.
                c.enabledState_ = false;
                c.OnDisable();
            }
        }
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->OnActiveChanged(o, false);
    });
}

void World::EnableComponent(Component& c) {
    // Enabling a component that is still being built must not wake it early; EndDeferredAwake
    // reads its enabled flag later.
    if (deferDepth_ > 0 && c.sequence_ >= deferFrom_) return;
    if (c.gameObject().activeInHierarchy()) WakeComponent(c);
}

void World::DisableComponent(Component& c) {
    if (c.enabledState_) {
        c.enabledState_ = false;
        c.OnDisable();
    }
}

void World::AttachRoot(Transform& t) { roots_.push_back(&t); }
void World::DetachRoot(Transform& t) { std::erase(roots_, &t); }

// ---------------------------------------------------------------- copies

namespace {
// Redirects references inside a copied tree. One that pointed to an original in the mapping now
// points to its copy, while one to an object outside the tree is left as it is.
class RemapRefs : public FieldVisitorBase {
public:
    explicit RemapRefs(const std::map<const Object*, Object*>& m) : mapping_(m) {}
    void Visit(const char*, RefBase& r) override {
        auto it = mapping_.find(r.object());
        if (it != mapping_.end()) r.Reset(it->second);
    }

private:
    const std::map<const Object*, Object*>& mapping_;
};
}  // namespace

std::vector<GameObject*> World::CopyTree(const GameObject& original, Transform* parent,
                                         std::map<const Object*, Object*>& mapping) {
    const Transform& ot = original.transform();
    // The cloner recreates the transform's own kind, so a derived transform is not cut down to a
    // plain one.
    std::unique_ptr<Transform> t(static_cast<Transform*>(ot.cloner_(ot)));
    t->cloner_ = ot.cloner_;
    GameObject& copy = CreateWith(original.name(), std::move(t), parent);
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    // Written directly, with no activation hooks. That works because Instantiate holds back waking
    // until the copy is complete.
    copy.activeSelf_ = original.activeSelf_;
    mapping[&original] = &copy;
    mapping[&ot] = &copy.transform();
    // Starts at 1 because the transform, in slot 0, was copied above.
    for (size_t i = 1; i < original.components_.size(); ++i) {
        const Component& oc = *original.components_[i];
        Component* cc = oc.cloner_ ? oc.cloner_(oc) : nullptr;
        // A component without a copy gets no mapping entry, so copied references to it still point
        // to the original.
        if (!cc) {
            Log::Error(oc.TypeName() + " cannot be copied; the copy of " + original.name() + " lacks it", &original);
            continue;
        }
        copy.Attach(std::unique_ptr<Component>(cc), oc.cloner_);
        mapping[&oc] = cc;
    }
    // The parent goes before its children, which is why Instantiate can take the front entry as
    // the top of the copy.
    std::vector<GameObject*> made{&copy};
    for (Transform* child : ot.children_) {
        auto sub = CopyTree(child->gameObject(), &copy.transform(), mapping);
        made.insert(made.end(), sub.begin(), sub.end());
    }
    return made;
}

GameObject& World::Instantiate(const GameObject& original, Transform* parent) {
    // Awake must not run before the references are remapped, or it would see the original's
    // objects.
    BeginDeferredAwake();
    std::map<const Object*, Object*> mapping;
    std::vector<GameObject*> made = CopyTree(original, parent, mapping);
    RemapRefs remap(mapping);
    for (GameObject* o : made)
        for (auto& c : o->components_) c->Reflect(remap);
    GameObject& root = *made.front();
    // A copy without a parent takes the original's world placement as its local one. An original
    // at local x 2 under a plain parent at x 10 is copied to x 12, not 2.
    if (!parent) {
        const Transform& ot = original.transform();
        root.transform().SetLocalPosition(ot.position());
        root.transform().SetLocalRotation(ot.rotation());
        root.transform().SetLocalScale(ot.lossyScale());
    }
    EndDeferredAwake();
    return root;
}

GameObject& World::Instantiate(const GameObject& original, Vector3 position, Transform* parent) {
    // The outer deferral keeps the inner one from waking anything, so Awake already sees the
    // requested position.
    BeginDeferredAwake();
    GameObject& copy = Instantiate(original, parent);
    copy.transform().SetPosition(position);
    EndDeferredAwake();
    return copy;
}

// ---------------------------------------------------------------- finding

GameObject* World::FindByPath(const std::string& path, bool includeInactive) const {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (Transform* r : roots_) {
        if (r->gameObject().name() != first) continue;
        // Several roots may share the first name; each is tried until one holds the rest of the
        // path and passes the active check.
        Transform* t = slash == std::string::npos ? r : r->Find(path.substr(slash + 1));
        if (t && (includeInactive || t->gameObject().activeInHierarchy())) return &t->gameObject();
    }
    return nullptr;
}

GameObject* World::Find(const std::string& nameOrPath) const {
    if (nameOrPath.find('/') != std::string::npos) return FindByPath(nameOrPath, false);
    GameObject* found = nullptr;
    ForEachInHierarchyOrder([&](GameObject& o) {
        // The walk cannot stop early, so the test on found keeps the first match.
        if (!found && o.name() == nameOrPath) found = &o;
    });
    return found;
}

GameObject* World::FindWithTag(const std::string& tag) const {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    ForEachInHierarchyOrder([&](GameObject& o) {
        if (o.tag() == tag) out.push_back(&o);
    });
    return out;
}

void World::ForEachInHierarchyOrder(const std::function<void(GameObject&)>& fn, bool includeInactive) const {
    std::function<void(Transform*)> walk = [&](Transform* t) {
        // An inactive object hides its whole subtree, so checking its own flag on the way down is
        // enough.
        if (!includeInactive && !t->gameObject().activeSelf()) return;
        fn(t->gameObject());
        // Walks the live child lists, so fn must not add, remove or reorder objects.
        for (Transform* c : t->children_) walk(c);
    };
    for (Transform* r : roots_) walk(r);
}

// ---------------------------------------------------------------- frame

void World::Step(int frames) {
    for (int i = 0; i < frames; ++i) Frame(fixedStep);
}

void World::StepSeconds(double seconds) {
    // Rounds to the nearest whole frame: 0.12 seconds at a step of 0.05 is 2.4, so 2 frames. Very
    // short times still run one.
    int frames = static_cast<int>(seconds / fixedStep + 0.5);
    Step(std::max(frames, 1));
}

void World::Frame(float realDelta) {
    inFrame_ = true;
    Time& t = time_;
    t.frameCount++;
    t.realtimeSinceStartup += realDelta;
    // Negative deltas count as zero and long ones are capped. With the default cap, a 2 second
    // stall moves game time by a third of a second at timeScale 1, while the real-time clock moves
    // by the full 2.
    t.unscaledDeltaTime = std::min(std::max(realDelta, 0.0f), t.maximumDeltaTime);
    t.unscaledTime += t.unscaledDeltaTime;
    t.deltaTime = t.unscaledDeltaTime * t.timeScale;
    t.time += t.deltaTime;

    RunPhase(Phase::Input);
    RunPhase(Phase::Triggers);
    RunPhase(Phase::PointerUI);
    RunPhase(Phase::PointerColliders);
    RunStarts();
    RunUpdates(false);
    scheduler_.RunRoutines();
    scheduler_.RunDelayedCalls();
    scheduler_.RunTimedDestroys();
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Animators);
    RunUpdates(true);
    // Swapped in after LateUpdate and before rendering, so this frame draws the new scene. Its
    // components get Start in the next frame.
    ApplySceneLoad();
    RunPhase(Phase::Render);
    RunPhase(Phase::EndFrame);
    LandDestroys();
    inFrame_ = false;
}

void World::RunPhase(Phase p) {
    // Indexed, so a system added while another one runs does not break the loop.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->Run(p, *this);
}

void World::RunStarts() {
    // The count is fixed up front: components created by a Start hook wait for the next frame.
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c->started_ || c->destroyed_ || !c->awoken_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
}

void World::RunUpdates(bool late) {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        // Requiring started_ keeps a component created during this frame's updates from getting
        // LateUpdate before its Start.
        if (!c->started_ || c->destroyed_ || !c->isActiveAndEnabled()) continue;
        if (late) c->LateUpdate();
        else
            c->Update();
    }
}

void World::SendApplicationFocus(bool focused) {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i)
        if (!components_[i]->destroyed_ && components_[i]->isActiveAndEnabled())
            components_[i]->OnApplicationFocus(focused);
}

void World::SendApplicationPause(bool paused) {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i)
        if (!components_[i]->destroyed_ && components_[i]->isActiveAndEnabled())
            components_[i]->OnApplicationPause(paused);
}

// ---------------------------------------------------------------- destroy

void World::RequestDestroy(GameObject& o) {
    // A repeated request is dropped, so an object is queued once. The queue holds Refs because the
    // object may be gone by the time its turn comes.
    if (o.destroyRequested_) return;
    o.destroyRequested_ = true;
    pendingDestroyObjects_.push_back(Ref<GameObject>(o));
}

void World::RequestDestroy(Component& c) {
    // An object cannot exist without its transform, so destroying the transform destroys the whole
    // object.
    if (&c == &c.gameObject().transform()) return RequestDestroy(c.gameObject());
    if (c.destroyRequested_) return;
    c.destroyRequested_ = true;
    pendingDestroyComponents_.push_back(Ref<Component>(c));
}

void World::RetireComponent(Component& c) {
    if (c.destroyed_) return;
    scheduler_.StopRoutinesOf(c);
    scheduler_.CancelInvokes(c, nullptr);
    if (c.enabledState_) {
        c.enabledState_ = false;
        c.OnDisable();
    }
    // A component that never woke gets no OnDestroy, though systems are still told about it.
    if (c.awoken_) c.OnDestroy();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->OnComponentDestroyed(c);
    // Marked last, so the hooks and systems above can still reach the component through Refs.
    c.destroyed_ = true;
}

void World::RetireTree(GameObject& o) {
    if (o.retired_) return;
    // Set first, so a hook that leads back here returns at once instead of retiring the tree
    // twice.
    o.retired_ = true;
    o.destroyRequested_ = true;
    for (size_t i = 0; i < o.components_.size(); ++i) RetireComponent(*o.components_[i]);
    std::vector<Transform*> children = o.transform().children();
    for (Transform* c : children) RetireTree(c->gameObject());
    // Only the top of a destroyed subtree leaves a live parent.
    Transform* parent = o.transform().parent();
    // Deeper objects stay linked to their retired parents and are freed with them. Only a link
    // from a live parent or the root list would be left dangling.
    if (!parent || !parent->gameObject().retired_) o.transform().DetachFromParent();
}

void World::Purge() {
    // The raw pointers go first, since this test reads the components and the steps below free
    // them.
    std::erase_if(components_, [](Component* c) { return c->destroyed_; });
    for (auto& o : objects_) {
        if (o->retired_) continue;
        std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
    }
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->retired_; });
}

void World::LandDestroys() {
    // A destroy hook may destroy more: repeat until nothing is pending.
    while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
        // Taking the queues over lets hooks file new requests while these are handled; the next
        // round picks them up.
        auto objects = std::move(pendingDestroyObjects_);
        auto comps = std::move(pendingDestroyComponents_);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly.
        pendingDestroyObjects_.clear();
        pendingDestroyComponents_.clear();
        for (auto& r : objects)
            if (r) RetireTree(*r);
        for (auto& r : comps)
            if (r) RetireComponent(*r);
        Purge();
    }
}

// ---------------------------------------------------------------- scenes

void World::AddScene(const std::string& name, SceneBuilder builder) { scenes_.emplace_back(name, std::move(builder)); }

int World::SceneIndex(const std::string& name) const {
    // With duplicate names the scene added first wins.
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].first == name) return static_cast<int>(i);
    return -1;
}

std::string World::SceneName(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= sceneCount()) return {};
    return scenes_[buildIndex].first;
}

void World::LoadScene(const std::string& name) {
    int index = SceneIndex(name);
    if (index < 0) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build list");
        return;
    }
    // Only noted here, so the calling code runs on in the old scene. A later request before the
    // switch replaces this one.
    pendingScene_ = index;
}

void World::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        Log::Error("Cannot load scene: build index " + std::to_string(buildIndex) + " is out of range (" +
                   std::to_string(sceneCount()) + " scenes)");
        return;
    }
    pendingScene_ = buildIndex;
}

void World::LoadSceneNow(const std::string& name) {
    LoadScene(name);
    ApplySceneLoad();
}

void World::ApplySceneLoad() {
    if (!pendingScene_) return;
    int index = *pendingScene_;
    // Cleared before building, so a load requested by the new scene's builder or Awake hooks stays
    // pending for the next switch.
    pendingScene_.reset();
    // Systems hear of the unload while the old objects still exist.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->OnSceneUnload(*this);
    std::vector<Transform*> roots = roots_;
    for (Transform* r : roots)
        if (!r->gameObject().keep_) RetireTree(r->gameObject());
    Purge();
    activeScene_ = {scenes_[index].first, index};
    // The builder finishes the whole scene before any Awake runs, so those hooks can find objects
    // built after their own.
    BeginDeferredAwake();
    scenes_[index].second(*this);
    EndDeferredAwake();
}

}  // namespace engine
