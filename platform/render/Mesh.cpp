/*
 * Builds the unit quad and relates texture coordinates to x, y positions. UVAt goes from a point
 * to its texture coordinate, triangle by triangle, while UVToLocal looks for one affine map that
 * holds for the whole mesh. Both ignore z and give nothing unless there is one uv per vertex.
 */
#include "platform/render/Mesh.h"

#include "platform/render/Bounds.h"

namespace engine {

AssetRef<Mesh> Mesh::Quad() {
    auto m = std::make_shared<Mesh>();
    m->name = "Quad";
    m->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}};
    m->uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    m->triangles = {0, 3, 1, 3, 0, 2};
    return m;
}

std::optional<Vector2> Mesh::UVAt(Vector2 p) const {
    if (uv.size() != vertices.size()) return std::nullopt;
    // The slack keeps a point on an edge shared by two triangles from missing both through
    // rounding.
    constexpr float kEdge = 1e-5f;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        int i0 = triangles[t], i1 = triangles[t + 1], i2 = triangles[t + 2];
        int n = int(vertices.size());
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= n || i1 >= n || i2 >= n) continue;
        Vector2 a = vertices[i0], b = vertices[i1], c = vertices[i2];
        float det = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
        if (std::fabs(det) < 1e-12f) continue;
        // Barycentric weights of a, b and c, which add up to 1. For the centre of Quad, the first
        // triangle gives 0.5, 0.5 and 0, hence uv (0.5, 0.5).
        float w0 = ((b.y - c.y) * (p.x - c.x) + (c.x - b.x) * (p.y - c.y)) / det;
        float w1 = ((c.y - a.y) * (p.x - c.x) + (a.x - c.x) * (p.y - c.y)) / det;
        float w2 = 1 - w0 - w1;
        if (w0 < -kEdge || w1 < -kEdge || w2 < -kEdge) continue;
        return uv[i0] * w0 + uv[i1] * w1 + uv[i2] * w2;
    }
    return std::nullopt;
}

Rect Mesh::localBounds() const {
    std::vector<Vector2> flat(vertices.begin(), vertices.end());
    return BoundsOf(flat);
}

std::optional<Affine2> Mesh::UVToLocal() const {
    if (vertices.size() < 3 || uv.size() != vertices.size()) return std::nullopt;
    // Solve L * (uv_i - uv_0) = p_i - p_0 from the first two independent edges.
    Vector2 p0 = vertices[0], t0 = uv[0];
    for (size_t j = 1; j < vertices.size(); ++j) {
        for (size_t k = j + 1; k < vertices.size(); ++k) {
            Vector2 e1 = uv[j] - t0, e2 = uv[k] - t0;
            float det = e1.x * e2.y - e2.x * e1.y;
            // Parallel uv edges cannot be inverted, so the next pair is tried.
            if (std::fabs(det) < 1e-9f) continue;
            Vector2 f1 = Vector2(vertices[j]) - p0, f2 = Vector2(vertices[k]) - p0;
            // [f1 f2] * inverse([e1 e2])
            float ia = e2.y / det, ib = -e1.y / det, ic = -e2.x / det, id = e1.x / det;
            Affine2 m{f1.x * ia + f2.x * ib, f1.y * ia + f2.y * ib, f1.x * ic + f2.x * id, f1.y * ic + f2.y * id, 0, 0};
            Vector2 at0 = m.ApplyVector(t0);
            m.tx = p0.x - at0.x;
            m.ty = p0.y - at0.y;
            // Three vertices fixed the map; the others must agree with it. One that does not ends
            // the search, because no single affine map can then fit them all.
            for (size_t i = 0; i < vertices.size(); ++i)
                if (Vector2::Distance(m.Apply(uv[i]), vertices[i]) > 1e-4f) return std::nullopt;
            return m;
        }
    }
    return std::nullopt;
}

}  // namespace engine
