// Draws the object's MeshFilter mesh with the "_MainTex" of its material.
// Each renderer works on a material of its own: material() makes a private
// copy of sharedMaterial on first use, and a copied renderer (Instantiate)
// copies the material it owns, so setting a slot on one object never changes
// another.
#pragma once
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace engine {

struct MeshRendererProps {
    AssetRef<Material> sharedMaterial = nullptr;  // none: a default material with "_MainTex"
    int sortingOrder = 0;
};

class MeshRenderer : public Renderer, public MeshRendererProps {
public:
    using Props = MeshRendererProps;
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other);

    Material& material();
    int GetSortingOrder() const override { return sortingOrder; }
    void SetSortingOrder(int order) override { sortingOrder = order; }
    Rect bounds() const override;
    void Render(WorldPass& pass) override;
    void Reflect(FieldVisitor& v) override;

private:
    AssetRef<Material> own_;
};

}  // namespace engine
