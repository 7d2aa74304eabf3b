/*
 * Each frame LateUpdate compares the image's sprite and fill with those it saw last, and on a
 * change that means a fresh start it takes the driver's current sortOrder. Render and bounds both
 * place the image through PictureToWorld, so the reported area matches the whole unclipped
 * picture. With the first child missing or inactive, nothing is drawn.
 */
#include "content/scenes/gameplay/GamePlayTextureOverlay.h"

#include "decorate/PhoneCaseManagerScript.h"
#include "platform/core/GameObject.h"
#include "platform/render/Bounds.h"
#include "platform/ui/Image.h"

namespace content {

engine::Image* GamePlayTextureOverlay::Picture() const {
    if (transform().childCount() == 0) return nullptr;
    engine::Transform* child = transform().children().front();
    return child->gameObject().activeSelf() ? child->GetComponent<engine::Image>() : nullptr;
}

engine::Affine2 GamePlayTextureOverlay::PictureToWorld(const engine::Image& picture) const {
    // Maps the unit square to an area centred on the image: with size 4 by 8, (0, 0) goes to (-2,
    // -4) and (1, 1) to (2, 4).
    const engine::Affine2 unitToArea{size.x, 0, 0, size.y, -size.x / 2, -size.y / 2};
    return picture.transform().WorldMatrix() * unitToArea;
}

void GamePlayTextureOverlay::LateUpdate() {
    engine::Image* picture = Picture();
    if (!picture) return;
    // A fill dropping from 1 to 0 counts as a restart; one growing from 0.2 to 0.3 keeps the
    // order.
    const bool restarted = picture->sprite.get() != shown_ || picture->fillAmount < lastFill_;
    if (restarted)
        if (PhoneCaseManagerScript* driver = PhoneCaseManagerScript::instance.get()) sortingOrder = driver->sortOrder;
    shown_ = picture->sprite.get();
    lastFill_ = picture->fillAmount;
}

engine::Rect GamePlayTextureOverlay::bounds() const {
    engine::Image* picture = Picture();
    if (!picture || !picture->sprite) return {transform().position().x, transform().position().y, 0, 0};
    return engine::UnitSquareBoundsOf(PictureToWorld(*picture));
}

void GamePlayTextureOverlay::Render(engine::WorldPass& pass) {
    engine::Image* picture = Picture();
    if (!picture || !picture->sprite || !picture->sprite->texture || !picture->enabled) return;
    engine::ImageDraw d;
    d.texture = picture->sprite->texture.get();
    d.sourceRect = picture->sprite->rect;
    d.transform = pass.worldToScreen * PictureToWorld(*picture);
    d.color = picture->color;
    if (picture->type == engine::ImageType::Filled) {
        auto outline = engine::Image::FillOutline(picture->fillMethod, picture->fillOrigin, picture->fillAmount,
                                                  picture->fillClockwise);
        // Must return here, since an empty clipPolygon is how unfilled images draw whole.
        if (outline.empty()) return;
        for (engine::Vector2 p : outline) d.clipPolygon.push_back(d.transform.Apply(p));
    }
    pass.draw.DrawImage(d);
}

void GamePlayTextureOverlay::Reflect(engine::FieldVisitor& v) {
    v.Field("sortingOrder", sortingOrder);
    v.Field("size", size);
}

}  // namespace content
