/*
 * Draws the mesh as one transformed picture instead of triangle by triangle, by chaining uv to
 * local, local to world and world to screen. UVToWorld supplies the first two steps to both bounds
 * and Render. Without a mesh that has an affine map, bounds shrinks to the object's position and
 * Render draws nothing.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/MeshFilter.h"
#include "platform/render/SpritePlacement.h"

namespace engine {

MeshRenderer::MeshRenderer(const MeshRenderer& o) : Renderer(o), MeshRendererProps(o) {
    // Sharing the pointer instead would let a change through one renderer's material() show on the
    // other.
    if (o.own_) own_ = std::make_shared<Material>(*o.own_);
}

Material& MeshRenderer::material() {
    if (!own_) own_ = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
    return *own_;
}

namespace {
// Texture coordinates to world, when the object has a drawable mesh.
std::optional<Affine2> UVToWorld(const MeshRenderer& r) {
    auto* filter = r.GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return std::nullopt;
    auto local = filter->mesh->UVToLocal();
    if (!local) return std::nullopt;
    return r.transform().WorldMatrix() * *local;
}
}  // namespace

Rect MeshRenderer::bounds() const {
    auto m = UVToWorld(*this);
    if (!m) return {transform().position().x, transform().position().y, 0, 0};
    return UnitSquareBoundsOf(*m);
}

void MeshRenderer::Render(WorldPass& pass) {
    // Drawing makes no private copy, so edits to sharedMaterial show until material() is first
    // called.
    Material* m = own_ ? own_.get() : sharedMaterial.get();
    if (!m) return;
    AssetRef<Texture> texture = m->mainTexture();
    auto uvToWorld = UVToWorld(*this);
    if (!texture || !uvToWorld) return;
    ImageDraw d;
    d.texture = texture.get();
    d.transform = pass.worldToScreen * *uvToWorld;
    d.color = m->color;
    pass.draw.DrawImage(d);
}

void MeshRenderer::Reflect(FieldVisitor& v) {
    v.Field("sharedMaterial", sharedMaterial);
    v.Field("sortingOrder", sortingOrder);
}

}  // namespace engine
