// A collider for flat meshes (the paint canvases' quads) that 3D ray casts
// hit. The mesh lies in the plane of its object's world z, placed by the
// object's 2D transform; a hit reports the mesh's texture coordinate there.
#pragma once
#include <limits>

#include "platform/core/Component.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Mesh.h"

namespace engine {

struct MeshColliderProps {
    AssetRef<Mesh> sharedMesh;  // none: the object's MeshFilter mesh, else the unit quad
};

class MeshCollider : public Component, public MeshColliderProps {
public:
    using Props = MeshColliderProps;

    // The mesh ray casts use.
    AssetRef<Mesh> mesh() const;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity()) const;
    void Reflect(FieldVisitor& v) override;
};

}  // namespace engine
