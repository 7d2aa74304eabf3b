// The towel's wiped trail: where the towel's hit area passes over the wet
// case the water is wiped off in a soft band, so the player sees what the
// towel has done between the contacts that count (the contacts themselves
// stay the water overlay's). It draws the clean case over the water where
// wiped, on a picture of its own at half the case's resolution.
#pragma once
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class Texture;
}  // namespace engine
class DragObjects;

namespace content {

class GamePlayWipeTrail : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> water;  // the water overlay: wiping is on while it shows some water
    engine::Ref<engine::GameObject> towelHit;   // the towel's hit area, shown while the towel is held
    engine::Ref<DragObjects> towel;             // sent off (check) when the wiping is done
    engine::AssetRef<engine::Sprite> clean;     // the clean case, what a wipe uncovers
    float radius = 0.55f;                       // the band's half width, world units at the case's scale

    void Start() override;
    void LateUpdate() override;
    void Reflect(engine::FieldVisitor& v) override;

    // Share of the case's pixels wiped so far (0..1), for tests.
    float WipedShare() const;

private:
    void Stamp(engine::Vector2 pixel);
    bool Wiping() const;

    engine::AssetRef<engine::Texture> trail_;
    std::vector<uint8_t> cleanPixels_;  // the clean case at the trail's size
    std::vector<uint8_t> wiped_;        // 0..255 per pixel
    bool hasLast_ = false;
    engine::Vector2 last_{};
};

}  // namespace content
