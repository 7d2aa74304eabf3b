/*
 * Holds what renderers share during one world pass: the world-to-screen matrix, taken once from
 * the camera, and the union of sprite masks, which is built on first request and then reused until
 * the pass object goes away.
 */
#include "platform/render/Renderer.h"

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteMask.h"

namespace engine {

WorldPass::WorldPass(World& w, DrawContext& d, const Camera& c)
    : world(w), draw(d), camera(c), worldToScreen(c.WorldToScreenMatrix()) {}

WorldPass::~WorldPass() = default;

const CoverageMask& WorldPass::SpriteMasks() {
    if (masks_) return *masks_;
    masks_ = draw.MakeMask();
    world.ForEach<SpriteMask>([&](SpriteMask& m) {
        if (!m.sprite || !m.sprite->texture) return;
        draw.AddToMask(*masks_, *m.sprite->texture, m.sprite->rect, worldToScreen * m.SpriteToWorld(),
                       Mathf::Clamp01(m.alphaCutoff));
    });
    return *masks_;
}

}  // namespace engine
