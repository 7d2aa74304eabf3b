/*
 * Maps between world units and screen pixels for an orthographic view. One matrix, built from the
 * scale, the camera's position and its rotation, serves both directions: points go through it or
 * its inverse, and the view rectangle and rays build on the inverse. Nothing is cached, so each
 * call sees the current screen and transform.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"

namespace engine {

Camera* Camera::main(World& world) {
    Camera* found = nullptr;
    world.ForEach<Camera>([&](Camera& c) {
        if (!found && c.gameObject().CompareTag("MainCamera")) found = &c;
    });
    return found;
}

int Camera::pixelWidth() const { return world().screen().width; }
int Camera::pixelHeight() const { return world().screen().height; }
float Camera::aspect() const { return float(pixelWidth()) / float(std::max(1, pixelHeight())); }

namespace {

// Both sides must be positive: {10, 0} counts as no area.
bool Fits(Vector2 area) { return area.x > 0 && area.y > 0; }

}  // namespace

// The tighter axis decides, so the whole area fits: a 1000x500 safe area with a 10x10 fitArea
// gives min(100, 50) = 50.
float Camera::pixelsPerUnit() const {
    if (Fits(fitArea)) {
        const Rect safe = UsableSafeArea(world().screen());
        return std::max(1e-6f, std::min(safe.width / fitArea.x, safe.height / fitArea.y));
    }
    float size = orthographicSize > 0 ? orthographicSize : 1e-6f;
    return pixelHeight() / (2 * size);
}

// Applied right to left: camera to the origin, rotation undone, then scaled and centred. Unrotated
// at (3, 0) with k = 50 on 800x600, world (4, 0) lands at (450, 300).
Affine2 Camera::WorldToScreenMatrix() const {
    float k = pixelsPerUnit();
    Vector3 p = transform().position();
    Vector2 centre{pixelWidth() / 2.0f, pixelHeight() / 2.0f};
    if (Fits(fitArea)) {
        const Rect safe = UsableSafeArea(world().screen());
        centre = {safe.x + safe.width / 2, safe.y + safe.height / 2};
    }
    Affine2 toScreen{k, 0, 0, k, centre.x, centre.y};
    Affine2 unrotate = Affine2::TRS({0, 0}, -transform().rotation(), {1, 1});
    Affine2 recentre{1, 0, 0, 1, -p.x, -p.y};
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

Rect Camera::viewRect() const {
    const Vector3 low = ScreenToWorldPoint({0, 0, 0});
    const Vector3 high = ScreenToWorldPoint({static_cast<float>(pixelWidth()), static_cast<float>(pixelHeight()), 0});
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

// The point's z is dropped so that the ray starts at the camera's own z.
Ray Camera::ScreenPointToRay(Vector3 s) const { return {ScreenToWorldPoint({s.x, s.y, 0}), {0, 0, 1}}; }

void Camera::Reflect(FieldVisitor& v) {
    v.Field("orthographicSize", orthographicSize);
    v.Field("backgroundColor", backgroundColor);
    v.Field("depth", depth);
    v.Field("fitArea", fitArea);
    // The mask passes through the visitor as an int; all layers set reads as -1 and casts back to
    // the same bits.
    int mask = static_cast<int>(cullingMask);
    v.Field("cullingMask", mask);
    cullingMask = static_cast<uint32_t>(mask);
}

}  // namespace engine
