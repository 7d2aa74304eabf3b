/*
 * Answers point and overlap queries on the four corners that a derived collider supplies. Both
 * queries first reject outlines with almost no area; Overlaps then compares bounding boxes before
 * it runs the separating axis test from each side.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/physics/ColliderPresses.h"
#include "platform/physics/Physics2D.h"

namespace engine {

namespace {

// Compared with SignedArea2, so it limits twice the area.
constexpr float kMinArea = 1e-8f;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Twice the signed area.
float SignedArea2(const Collider2D::Corners& c) {
    float s = 0;
    // A 2 x 1 box gives 4 when its corners run counter-clockwise and -4 when clockwise.
    for (size_t i = 0; i < c.size(); ++i) s += Cross(c[i], c[(i + 1) % c.size()]);
    return s;
}

Rect BoundsOf(const Collider2D::Corners& c) {
    float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
    for (Vector2 p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool BoundsTouch(const Rect& a, const Rect& b) {
    // Inclusive comparisons: boxes that share just an edge still touch.
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

// Separating axis test over the edge normals of one outline.
bool SeparatedAlongEdgesOf(const Collider2D::Corners& a, const Collider2D::Corners& b) {
    for (size_t i = 0; i < a.size(); ++i) {
        Vector2 edge = a[(i + 1) % a.size()] - a[i];
        // Left unnormalised, since both outlines are projected on the same axis and only the order
        // of the results matters.
        Vector2 axis{-edge.y, edge.x};
        // Two equal corners give no direction to test.
        if (axis.x == 0 && axis.y == 0) continue;
        float minA = Vector2::Dot(axis, a[0]), maxA = minA, minB = Vector2::Dot(axis, b[0]), maxB = minB;
        for (Vector2 p : a) {
            float d = Vector2::Dot(axis, p);
            minA = std::min(minA, d);
            maxA = std::max(maxA, d);
        }
        for (Vector2 p : b) {
            float d = Vector2::Dot(axis, p);
            minB = std::min(minB, d);
            maxB = std::max(maxB, d);
        }
        if (maxA < minB || maxB < minA) return true;
    }
    return false;
}

}  // namespace

bool Collider2D::OverlapPoint(Vector2 point) const {
    Corners c = WorldCorners();
    float area = SignedArea2(c);
    if (std::fabs(area) < kMinArea) return false;
    // Inside a convex outline: on the inner side of every edge (edges count as inside).
    for (size_t i = 0; i < c.size(); ++i) {
        float side = Cross(c[(i + 1) % c.size()] - c[i], point - c[i]);
        // A mirroring scale reverses the winding, so the sign of the area decides which side is
        // inside.
        if (area > 0 ? side < 0 : side > 0) return false;
    }
    return true;
}

bool Collider2D::Overlaps(const Collider2D& other) const {
    Corners a = WorldCorners(), b = other.WorldCorners();
    if (std::fabs(SignedArea2(a)) < kMinArea || std::fabs(SignedArea2(b)) < kMinArea) return false;
    if (!BoundsTouch(BoundsOf(a), BoundsOf(b))) return false;
    // Both calls are needed: a box turned 45 degrees near an upright one's corner may be separated
    // only along its own edges.
    return !SeparatedAlongEdgesOf(a, b) && !SeparatedAlongEdgesOf(b, a);
}

Rect Collider2D::worldBounds() const { return BoundsOf(WorldCorners()); }

void Collider2D::OnEnable() {
    world().Service<Physics2D>();
    world().Service<ColliderPresses>();
}

void Collider2D::OnDisable() {
    if (auto* physics = world().FindService<Physics2D>()) physics->Forget(*this);
}

}  // namespace engine
