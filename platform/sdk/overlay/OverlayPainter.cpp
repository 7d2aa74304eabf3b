/*
 * Draws flat boxes through the DrawContext, and textures and labels through the immediate GUI.
 * Only the boxes are flipped on the way.
 */
#include "platform/sdk/overlay/OverlayPainter.h"

#include "platform/render/DrawContext.h"

namespace engine {

OverlayPainter::OverlayPainter(DrawContext& ctx) : ctx_(ctx) {}

int OverlayPainter::width() const { return ctx_.width(); }
int OverlayPainter::height() const { return ctx_.height(); }

Rect OverlayPainter::ToScreen(Rect box) const {
    // The box's bottom edge becomes its y: on a screen 1000 high, y 100 with height 50 gives 1000
    // - 100 - 50 = 850.
    return {box.x, static_cast<float>(ctx_.height()) - box.y - box.height, box.width, box.height};
}

void OverlayPainter::Fill(Rect box, Color color) {
    if (box.width <= 0 || box.height <= 0) return;
    ctx_.FillRect(ToScreen(box), color);
}

void OverlayPainter::Outline(Rect box, Color color, float t) {
    Fill({box.x, box.y, box.width, t}, color);
    Fill({box.x, box.y + box.height - t, box.width, t}, color);
    // The side strips stop t short of both ends, so a translucent colour is not blended twice in
    // the corners.
    Fill({box.x, box.y + t, t, box.height - 2 * t}, color);
    Fill({box.x + box.width - t, box.y + t, t, box.height - 2 * t}, color);
}

void OverlayPainter::Image(Rect box, Texture* texture) { GUI::DrawTexture(box, texture, true); }

void OverlayPainter::Label(Rect box, const std::string& text, const GUIStyle& style) { GUI::Label(box, text, style); }

}  // namespace engine
