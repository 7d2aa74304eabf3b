#include "platform/ui/Graphic.h"

#include "platform/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

bool Graphic::HitTest(Vector2 screenPoint) const {
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsWorldPoint(screenPoint);
}

Affine2 Graphic::LocalRectToScreen(Rect local) const {
    return transform().WorldMatrix() * Affine2{local.width, 0, 0, local.height, local.x, local.y};
}

}  // namespace engine
