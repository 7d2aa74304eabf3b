// What an SdkOverlay draws with: flat boxes, textures and labels in overlay
// pixels (origin top-left, y down). Only valid inside SdkOverlay::Draw.
#pragma once
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/GUI.h"

namespace engine {

class DrawContext;
class Texture;

class OverlayPainter {
public:
    explicit OverlayPainter(DrawContext& ctx);

    int width() const;
    int height() const;

    void Fill(Rect box, Color color);
    // A frame of `thickness` pixels just inside the box.
    void Outline(Rect box, Color color, float thickness);
    void Image(Rect box, Texture* texture);
    void Label(Rect box, const std::string& text, const GUIStyle& style = {});

private:
    Rect ToScreen(Rect box) const;
    DrawContext& ctx_;
};

}  // namespace engine
