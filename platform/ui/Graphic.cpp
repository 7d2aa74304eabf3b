/*
 * Places a graphic on screen by mapping the unit square onto a rect in the element's own space and
 * from there through its world matrix.
 */
#include "platform/ui/Graphic.h"

#include "platform/render/DrawContext.h"
#include "platform/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

bool Graphic::HitTest(Vector2 screenPoint) const {
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsWorldPoint(screenPoint);
}

Affine2 Graphic::LocalRectToScreen(Rect local) const {
    // The right factor applies first: (0, 0) goes to the rect's x, y and (1, 1) to the opposite
    // corner.
    return transform().WorldMatrix() * Affine2{local.width, 0, 0, local.height, local.x, local.y};
}

ImageDraw Graphic::LocalDraw(Texture* texture, Rect sourceRect, Rect local, const std::optional<Rect>& clip) const {
    ImageDraw d;
    d.texture = texture;
    d.sourceRect = sourceRect;
    d.transform = LocalRectToScreen(local);
    d.color = drawColor();
    d.clip = clip;
    return d;
}

}  // namespace engine
