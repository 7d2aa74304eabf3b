// Placement of a GameObject: local position, rotation (degrees about z; x and
// y angles are kept but the 2D world ignores them) and scale, a parent and
// ordered children. World values are derived from the parent chain.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& o);

    // Local placement. Virtual so that layout-driven transforms (the UI's rect
    // transform) can derive position from anchors.
    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 e) { localEuler_ = e; }
    float localRotation() const { return localEuler_.z; }  // degrees about z
    void SetLocalRotation(float degrees) { localEuler_.z = degrees; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    // World placement.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    float rotation() const;  // world degrees about z
    void SetRotation(float degrees);
    Vector3 eulerAngles() const { return {localEuler_.x, localEuler_.y, rotation()}; }
    void SetEulerAngles(Vector3 e);
    Vector3 lossyScale() const;

    Affine2 LocalMatrix() const;
    Affine2 WorldMatrix() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // worldPositionStays: keep the world placement (true) or the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;  // null and an error line when out of range
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Child by name or by path ("Panel/YesBtn"); inactive children count.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& root();

    void Reflect(FieldVisitor& v) override;

protected:
    Vector3 localPosition_;

private:
    friend class World;
    friend class GameObject;
    void DetachFromParent();
    Vector3 localEuler_;
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
