// A UI picture: a sprite (or a flat colour without one) stretched over the
// element's rect, tinted by color. Filled images show only a share of the
// picture (fillAmount 0..1) wiped in horizontally, vertically or around the
// centre; Sliced images keep the sprite's border unstretched.
#pragma once
#include "platform/core/Asset.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// fillOrigin values per method.
enum class OriginHorizontal { Left, Right };
enum class OriginVertical { Bottom, Top };
enum class Origin360 { Bottom, Right, Top, Left };

struct ImageProps {
    AssetRef<Sprite> sprite{};
    Color color = Color::white();
    bool raycastTarget = true;
    bool preserveAspect = false;  // Simple and Filled: fit the sprite's shape inside the rect
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;  // Radial360
};

class Image : public Graphic, public ImageProps {
public:
    using Props = ImageProps;

    // Sizes the rect to the sprite's pixel size (at 100 pixels per unit).
    void SetNativeSize();

    Color graphicColor() const override { return color; }
    bool isRaycastTarget() const override { return raycastTarget; }
    void Draw(DrawContext& ctx, const std::optional<Rect>& clip) override;
    void Reflect(FieldVisitor& v) override;

    // The outline of the filled share in the unit square of the picture
    // (y up); empty when nothing shows. For Horizontal and Vertical it is a
    // rectangle, for Radial360 a pie slice clipped by the square's edges.
    static std::vector<Vector2> FillOutline(FillMethod method, int origin, float amount, bool clockwise);

private:
    Rect DrawnRect() const;  // local rect after preserveAspect
    void DrawSliced(DrawContext& ctx, const std::optional<Rect>& clip, Rect local);
};

}  // namespace engine
