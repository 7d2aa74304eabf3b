// The placement of a UI element: a rectangle anchored in its parent's
// rectangle. Anchors are fractions of the parent's rect, the pivot a fraction
// of the element's own rect; anchoredPosition places the pivot relative to the
// anchor point and sizeDelta is the size beyond what the anchors span.
// Rotation and scale are the Transform's. Local position is derived from the
// anchors, so anything that moves localPosition (tweens, SetPosition) moves
// anchoredPosition.
//
// Under a canvas, world coordinates are screen pixels (origin bottom-left).
#pragma once
#include <array>
#include <string>

#include "platform/core/Transform.h"

namespace engine {

class World;
class GameObject;

class RectTransform : public Transform {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    // The element's rect in its own local space (the pivot is the origin).
    Rect rect() const;
    Vector2 size() const {
        Rect r = rect();
        return {r.width, r.height};
    }

    // Edges relative to the anchors: offsetMin is the lower-left corner,
    // offsetMax the upper-right one.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Anchors to the parent's corners with no margin: the element fills it.
    void Stretch();
    // Changes the size while keeping the anchors.
    void SetSize(Vector2 size);

    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> GetWorldCorners() const;
    // Whether a world point lies inside the rect.
    bool ContainsWorldPoint(Vector2 world) const;
    // A world point in the rect's local space.
    Vector2 WorldToLocal(Vector2 world) const;

    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 p) override;

    void Reflect(FieldVisitor& v) override;

private:
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
};

// A new UI object: a GameObject with a RectTransform.
GameObject& CreateUIObject(World& world, const std::string& name, Transform* parent = nullptr);
// The object's RectTransform, or null (with an error line) for a plain one.
RectTransform* AsRect(Transform& t);
RectTransform* AsRect(GameObject& o);

}  // namespace engine
