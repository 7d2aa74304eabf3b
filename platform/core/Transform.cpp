/*
 * Derives world placement from local values on demand and keeps the parent and child links
 * consistent. World getters recurse up to the root with nothing cached, so they must be read
 * before a link changes. World setters convert into the parent's space and store local values.
 * Top-level transforms are linked in the World's root list instead of a children list, which is
 * why hierarchy edits go through both.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

// Copies only the local placement. The parent and children links keep their empty defaults, so a
// copy belongs nowhere until World::CreateWith links it.
Transform::Transform(const Transform& o)
    : Component(o), localPosition_(o.localPosition_), localEuler_(o.localEuler_), localScale_(o.localScale_) {}

Affine2 Transform::LocalMatrix() const {
    // Goes through the virtual getter, so a transform that derives its position from layout is
    // placed correctly too.
    Vector3 p = localPosition();
    return Affine2::TRS({p.x, p.y}, localEuler_.z, {localScale_.x, localScale_.y});
}

Affine2 Transform::WorldMatrix() const { return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

Vector3 Transform::position() const {
    Affine2 m = WorldMatrix();
    // The 2D matrix carries no z, so z is summed along the parent chain and ignores scale and
    // rotation.
    float z = localPosition().z + (parent_ ? parent_->position().z : 0.0f);
    return {m.tx, m.ty, z};
}

void Transform::SetPosition(Vector3 p) {
    if (!parent_) return SetLocalPosition(p);
    // Under an unrotated parent at x 10 with scale 2, world x 14 is stored as local x 2.
    Vector2 local = parent_->WorldMatrix().Inverse().Apply({p.x, p.y});
    SetLocalPosition({local.x, local.y, p.z - parent_->position().z});
}

float Transform::rotation() const { return localEuler_.z + (parent_ ? parent_->rotation() : 0.0f); }

// World rotation is a plain sum of angles: under a parent at 30 degrees, asking for 90 stores 60.
void Transform::SetRotation(float degrees) { localEuler_.z = degrees - (parent_ ? parent_->rotation() : 0.0f); }

void Transform::SetEulerAngles(Vector3 e) {
    localEuler_.x = e.x;
    localEuler_.y = e.y;
    SetRotation(e.z);
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector2 p = WorldMatrix().Apply({local.x, local.y});
    return {p.x, p.y, position().z + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector2 p = WorldMatrix().Inverse().Apply({world.x, world.y});
    return {p.x, p.y, world.z - position().z};
}

// Leaves the transform in no list at all. The caller must link it again, as SetParent does, or be
// retiring it.
void Transform::DetachFromParent() {
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    } else {
        gameObject().world().DetachRoot(*this);
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A loop in the parent chain would make the recursive world getters never return.
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
        Log::Error("Cannot make an object a child of itself or of its own children", this);
        return;
    }
    // World values and the active state come from the old chain, so they are taken before
    // unlinking.
    Vector3 pos = position(), scale = lossyScale();
    float rot = rotation();
    GameObject& go = gameObject();
    bool wasActive = go.activeInHierarchy();

    DetachFromParent();
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(this);
    } else {
        go.world().AttachRoot(*this);
    }

    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // World scale 6 under parent scale 2 stores 3. A zero parent axis keeps the undivided
        // value.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
    }

    bool nowActive = go.activeInHierarchy();
    // Hooks run only when the new parent flips the effective active state, and after placement is
    // settled.
    if (wasActive != nowActive && !go.destroyRequested()) {
        if (nowActive) go.world().Activate(go);
        else
            go.world().Deactivate(go);
    }
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error(
            "Transform child out of bounds: index " + std::to_string(index) + " of " + std::to_string(childCount()),
            this);
        return nullptr;
    }
    return children_[index];
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : gameObject().world().roots();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : gameObject().world().mutableRoots();
    std::erase(list, this);
    // The index counts positions without this transform: in A, B, C, moving A to 1 gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

// The huge index is clamped to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(const std::string& path) const {
    const Transform* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        // The first child with the name wins; a same-named sibling is not tried if the rest of the
        // path fails below it.
        for (Transform* c : at->children_)
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(at == this ? nullptr : at);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::Reflect(FieldVisitor& v) {
    Vector3 p = localPosition();
    v.Field("localPosition", p);
    // The setter is virtual, so a value changed by the visitor goes through it instead of straight
    // into the field.
    if (!(p == localPosition())) SetLocalPosition(p);
    v.Field("localEulerAngles", localEuler_);
    v.Field("localScale", localScale_);
}

}  // namespace engine
