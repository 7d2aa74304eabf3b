#include "platform/ui/UIRenderer.h"

#include "platform/core/World.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGraphics.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace engine {

UIRenderer::UIRenderer(World& world) : world_(world) {
    // The passes capture this renderer. The render system holding them is
    // made first and draws nothing while the world is torn down.
    RenderSystem& render = world.Service<RenderSystem>();
    render.AddOverlayPass(kCanvasPassOrder, [this](DrawContext& ctx) { DrawCanvases(ctx); });
    render.AddOverlayPass(kGUIPassOrder, [this](DrawContext& ctx) { gui_.RunPass(world_, ctx); });
}

void UIRenderer::DrawCanvases(DrawContext& ctx) {
    UpdateCanvases(world_);
    world_.ForEach<Selectable>([](Selectable& s) { s.UpdateVisuals(); });
    for (const CanvasDrawItem& item : CollectCanvasGraphics(world_)) {
        if (item.clip && (item.clip->width <= 0 || item.clip->height <= 0)) continue;
        item.graphic->Draw(ctx, item.clip);
    }
}

}  // namespace engine
