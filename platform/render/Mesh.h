// Mesh geometry: vertices in local units, texture coordinates, triangles.
// The game uses flat quads; the compositor draws any mesh whose texture
// coordinates map affinely onto its vertices (a quad or a parallelogram).
#pragma once
#include <optional>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Math.h"

namespace engine {

class Mesh : public Asset {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<int> triangles;  // three vertex indices each

    // The unit quad: -0.5..0.5 in x and y, uv 0..1 with v = 0 at the bottom.
    static AssetRef<Mesh> Quad();

    // Texture coordinate at a local point in the mesh's plane (x, y), or none
    // when the point lies outside every triangle. Used by ray casts.
    std::optional<Vector2> UVAt(Vector2 localPoint) const;
    // Local axis-aligned bounds of the vertices.
    Rect localBounds() const;
    // The affine map from texture coordinates to local x, y, when the mesh
    // has one (all vertices agree with it).
    std::optional<Affine2> UVToLocal() const;
};

}  // namespace engine
