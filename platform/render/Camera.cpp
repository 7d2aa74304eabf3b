/*
 * Maps between world units and screen pixels for an orthographic view. Both point conversions and
 * the ray rest on one matrix, so they stay inverse to each other.
 */
#include "platform/render/Camera.h"

#include "platform/core/World.h"

namespace engine {

Camera* Camera::main(World& world) {
    Camera* found = nullptr;
    world.ForEach<Camera>([&](Camera& c) {
        // The visit runs on after a match, so the test on `found` keeps the first one.
        if (!found && c.gameObject().CompareTag("MainCamera")) found = &c;
    });
    return found;
}

int Camera::pixelWidth() const { return world().screen().width; }
int Camera::pixelHeight() const { return world().screen().height; }
float Camera::aspect() const { return float(pixelWidth()) / float(std::max(1, pixelHeight())); }

Affine2 Camera::WorldToScreenMatrix() const {
    // A size of zero or less would break the division and leave a matrix without an inverse.
    float size = orthographicSize > 0 ? orthographicSize : 1e-6f;
    // A screen 1080 pixels high with size 10 gives 54 pixels per unit.
    float k = pixelHeight() / (2 * size);
    Vector3 p = transform().position();
    Affine2 toScreen{k, 0, 0, k, pixelWidth() / 2.0f, pixelHeight() / 2.0f};
    Affine2 unrotate = Affine2::TRS({0, 0}, -transform().rotation(), {1, 1});
    Affine2 recentre{1, 0, 0, 1, -p.x, -p.y};
    // Applied right to left: move the camera to the origin, undo its rotation, then scale and
    // centre.
    return toScreen * unrotate * recentre;
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    Vector2 s = WorldToScreenMatrix().Apply(w);
    return {s.x, s.y, w.z - transform().position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    Vector2 w = WorldToScreenMatrix().Inverse().Apply(s);
    return {w.x, w.y, transform().position().z + s.z};
}

Ray Camera::ScreenPointToRay(Vector3 s) const { return {ScreenToWorldPoint({s.x, s.y, 0}), {0, 0, 1}}; }

void Camera::Reflect(FieldVisitor& v) {
    v.Field("orthographicSize", orthographicSize);
    v.Field("backgroundColor", backgroundColor);
    v.Field("depth", depth);
    int mask = static_cast<int>(cullingMask);
    v.Field("cullingMask", mask);
    // The all-layers mask passes through the int as -1 and returns unchanged.
    cullingMask = static_cast<uint32_t>(mask);
}

}  // namespace engine
