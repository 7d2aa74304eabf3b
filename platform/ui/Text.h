// A UI label: text laid out in the element's rect with the UI font, aligned
// to one of nine anchors, wrapped at the rect's width. It is rasterised at the
// canvas's pixel scale and only again when the text, its style or its size on
// screen changes; colour is a tint and costs no new raster.
#pragma once
#include <string>

#include "platform/core/Asset.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextRasterizer.h"

namespace engine {

class Texture;

struct TextProps {
    std::string text{};
    float fontSize = 14;  // canvas units
    Color color = Color::black();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bold = false;
    float lineSpacing = 1;
    bool raycastTarget = true;
};

class Text : public Graphic, public TextProps {
public:
    using Props = TextProps;

    Text() = default;
    Text(const Text& other) : Graphic(other), TextProps(other) {}  // the copy rasterises on its own

    Color graphicColor() const override { return color; }
    bool isRaycastTarget() const override { return raycastTarget; }
    void Draw(DrawContext& ctx, const std::optional<Rect>& clip) override;
    void Reflect(FieldVisitor& v) override;

    // The current raster (made on demand); null for an element without a rect.
    Texture* texture();

private:
    struct Key {
        std::string text{};
        TextLayoutStyle style;
        int width = 0, height = 0;
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey() const;
    float PixelScale() const;

    AssetRef<Texture> raster_;
    Key rasterKey_;
    Vector2 rasterOffset_;  // pixels, from the rect's top-left, y down
};

}  // namespace engine
