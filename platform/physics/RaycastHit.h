// What a 3D ray cast against mesh colliders reports.
#pragma once
#include "platform/core/Math.h"

namespace engine {

class GameObject;
class MeshCollider;
class Transform;

struct RaycastHit {
    MeshCollider* collider = nullptr;
    Vector3 point;         // world
    float distance = 0;    // from the ray's origin
    Vector2 textureCoord;  // (u, v) of the mesh at the hit, v = 0 at the bottom

    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
