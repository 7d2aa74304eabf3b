/*
 * Places the mask's sprite like an unflipped sprite renderer would, or uses the bare world matrix
 * when no sprite is set.
 */
#include "platform/render/SpriteMask.h"

#include "platform/render/SpritePlacement.h"

namespace engine {

Affine2 SpriteMask::SpriteToWorld() const {
    if (!sprite) return transform().WorldMatrix();
    return SpriteUnitToWorld(*sprite, transform());
}

void SpriteMask::Reflect(FieldVisitor& v) {
    v.Field("sprite", sprite);
    v.Field("alphaCutoff", alphaCutoff);
}

}  // namespace engine
