// Coins that fly to the coin counter whenever the balance grows: however the
// reward is credited (the panel's collect button, a doubled reward), the
// player sees it land. It watches the stored balance rather than a button.
#pragma once
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

namespace content {

class GamePlayCoinFlight : public engine::Component {
public:
    engine::Ref<engine::Transform> from;   // where the coins rise (the panel's coin heap)
    engine::Ref<engine::Transform> to;     // the counter they land on
    engine::Ref<engine::Transform> layer;  // the canvas the coins fly over
    engine::AssetRef<engine::Sprite> coin;
    int count = 8;
    float size = 90;  // canvas units

    void Start() override;
    void LateUpdate() override;

private:
    void Fly();
    int Balance();

    int seen_ = 0;
};

}  // namespace content
