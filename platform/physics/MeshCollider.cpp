/*
 * Casts rays against a flat mesh by crossing the plane at the object's z and looking up the
 * texture coordinate there; without a coordinate it is a miss, and hit stays untouched.
 */
#include "platform/physics/MeshCollider.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/MeshFilter.h"

namespace engine {

GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

AssetRef<Mesh> MeshCollider::mesh() const {
    if (sharedMesh) return sharedMesh;
    if (auto* filter = GetComponent<MeshFilter>(); filter && filter->mesh) return filter->mesh;
    // Built once, on first need, and shared by colliders without a mesh.
    static const AssetRef<Mesh> quad = Mesh::Quad();
    return quad;
}

bool MeshCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    constexpr float kParallel = 1e-7f;
    if (std::fabs(ray.direction.z) < kParallel) return false;  // along the plane: a flat mesh has no edge to hit
    float planeZ = transform().position().z;
    float t = (planeZ - ray.origin.z) / ray.direction.z;
    if (t < 0) return false;
    // t counts in lengths of the direction: from z -10 along (0, 0, 2) to a plane at 0, t is 5 and
    // the distance 10.
    float distance = t * ray.direction.Magnitude();
    if (distance > maxDistance) return false;

    Affine2 toWorld = transform().WorldMatrix();
    // Such a matrix has no usable inverse.
    if (std::fabs(toWorld.Determinant()) < 1e-12f) return false;  // scaled to nothing
    Vector3 point = ray.GetPoint(t);
    Vector2 local = toWorld.Inverse().Apply({point.x, point.y});
    auto uv = mesh()->UVAt(local);
    if (!uv) return false;
    hit.collider = const_cast<MeshCollider*>(this);
    hit.point = point;
    hit.distance = distance;
    hit.textureCoord = *uv;
    return true;
}

void MeshCollider::Reflect(FieldVisitor& v) { v.Field("sharedMesh", sharedMesh); }

}  // namespace engine
