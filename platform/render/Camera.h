// The orthographic camera. orthographicSize is half the view's height in world
// units (10: 20 units tall); the width follows the screen's aspect. With a
// fitArea the camera frames that area instead: it is wholly in view and
// centred in the screen's safe area whatever the screen's shape, and the
// screen shows more of the world around it. Screen points are pixels with the
// origin at the bottom-left; their z is the distance in front of the camera.
#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class World;

struct CameraProps {
    float orthographicSize = 10;
    Color backgroundColor = Color::black();
    int depth = 0;
    uint32_t cullingMask = 0xFFFFFFFFu;  // layers drawn
    // World width and height about the camera kept in view; zero: none.
    Vector2 fitArea{0, 0};
};

class Camera : public Component, public CameraProps {
public:
    using Props = CameraProps;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main(World& world);

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // From the camera plane through the screen point, along the view.
    Ray ScreenPointToRay(Vector3 screen) const;
    // World units to screen pixels.
    Affine2 WorldToScreenMatrix() const;
    // Screen pixels per world unit.
    float pixelsPerUnit() const;
    // The world rectangle the whole screen shows (the camera unrotated).
    Rect viewRect() const;

    void Reflect(FieldVisitor& v) override;
};

}  // namespace engine
