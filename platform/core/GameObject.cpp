/*
 * Implements the object side of the scene tree: the parent chain lives in Transform, so active
 * state, keeping across loads and paths are all found by walking or asking it. Changes that
 * concern hooks or lifetime are handed to the World, after this object's own fields are up to
 * date.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

// The raw pointer is taken before ownership moves into components_, where the Transform becomes
// entry 0. It doesn't go through Attach, so it is not registered with the World here.
GameObject::GameObject(World& world, std::string name, std::unique_ptr<Transform> transform)
    : world_(&world), name_(std::move(name)), transform_(transform.get()) {
    transform_->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("A game object can only be in one layer. The layer needs to be in the range [0...31]", this);
        return;
    }
    layer_ = layer;
}

// One inactive object anywhere between this one and the root is enough for false.
bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive parent the effective state can't change, so only the flag is stored:
    // switching a child on there has no effect until the parent is active.
    bool parentActive = !transform_->parent() || transform_->parent()->gameObject().activeInHierarchy();
    activeSelf_ = active;
    if (!parentActive || destroyRequested_) return;
    if (active) world_->Activate(*this);
    else
        world_->Deactivate(*this);
}

// The mark sits on the root, so calling this on Panel in Canvas/Panel keeps the whole Canvas tree.
void GameObject::DontDestroyOnLoad() { transform_->root().gameObject().keep_ = true; }
bool GameObject::keptAcrossLoads() const { return transform_->root().gameObject().keep_; }

Component& GameObject::Attach(std::unique_ptr<Component> c, Component* (*cloner)(const Component&)) {
    Component& ref = *c;
    ref.gameObject_ = this;
    ref.cloner_ = cloner;
    components_.push_back(std::move(c));
    // Comes last, so that hooks run from here find the component in the list and can use
    // gameObject(). ref stays valid after the move, because only the ownership changed hands.
    world_->Register(ref);
    return ref;
}

void GameObject::SendMessage(const std::string& name) { Send(name, std::nullopt); }
void GameObject::SendMessage(const std::string& name, int value) { Send(name, value); }

void GameObject::Send(const std::string& name, std::optional<int> value) {
    // Combined with |=, which doesn't short-circuit, so later components get the message even
    // after one has received it.
    bool received = false;
    // By index: a receiver may add components.
    for (size_t i = 0; i < components_.size(); ++i) received |= components_[i]->CallMessage(name, value);
    if (!received) Log::Error("SendMessage " + name + " has no receiver!", this);
}

void GameObject::Destroy() { world_->RequestDestroy(*this); }

// Builds from the leaf upwards: YesBtn, then Panel/YesBtn, then Canvas/Panel/YesBtn.
std::string GameObject::Path() const {
    std::string path = name_;
    for (Transform* p = transform_->parent(); p; p = p->parent()) path = p->gameObject().name() + "/" + path;
    return path;
}

namespace detail {
const std::vector<Transform*>& ChildrenOf(const GameObject& o) { return o.transform().children(); }
Transform* ParentOf(const GameObject& o) { return o.transform().parent(); }
// The pointer must not be null; GetComponentInParent checks for the root before it calls this.
GameObject& ObjectOf(Transform* t) { return t->gameObject(); }
}  // namespace detail

}  // namespace engine
