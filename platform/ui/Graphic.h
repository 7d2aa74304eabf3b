// Base of the UI elements that draw (Image, Text): where the element is on
// screen, whether a pointer hits it, and the colour it is drawn with. A
// Selectable (button, slider) tints its target graphic through stateTint.
#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class DrawContext;
class RectTransform;
class Texture;
struct ImageDraw;

class Graphic : public Component {
public:
    // Press and disabled tint from a Selectable, multiplied into the colour.
    Color stateTint = Color::white();

    virtual Color graphicColor() const = 0;
    virtual bool isRaycastTarget() const = 0;
    // Draws into the frame; clip is the screen rectangle of the enclosing
    // masks, if any.
    virtual void Draw(DrawContext& ctx, const std::optional<Rect>& clip) = 0;
    // Whether a screen point lies on the element (its rect).
    virtual bool HitTest(Vector2 screenPoint) const;

    // Null on a plain Transform: such a graphic is neither drawn nor hit.
    RectTransform* rectTransform() const;
    Color drawColor() const { return graphicColor() * stateTint; }

protected:
    // Placement for an ImageDraw: the unit square onto a local rect on screen.
    Affine2 LocalRectToScreen(Rect local) const;
    // A draw of (part of) a texture over a local rect in the draw colour;
    // a null texture fills the rect.
    ImageDraw LocalDraw(Texture* texture, Rect sourceRect, Rect local, const std::optional<Rect>& clip) const;
};

}  // namespace engine
