// Holds the mesh that the object's MeshRenderer draws and its collider casts
// against.
#pragma once
#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace engine {

struct MeshFilterProps {
    AssetRef<Mesh> mesh = nullptr;
};

class MeshFilter : public Component, public MeshFilterProps {
public:
    using Props = MeshFilterProps;
    void Reflect(FieldVisitor& v) override { v.Field("mesh", mesh); }
};

}  // namespace engine
