// The glue's finish: glossy while wet, matte once dried. When the glue layer
// is complete, the matte picture joins it (a child at the layer's own
// sorting order, so it lies over the glue and under every later layer) and
// shows as much as the drying has done, read from the drying counter.
#pragma once
#include "platform/core/Component.h"

namespace engine {
class SpriteRenderer;
}

class PhoneCaseManagerScript;

namespace content {

class GamePlayGlueFinish : public engine::Component {
public:
    engine::Ref<PhoneCaseManagerScript> driver;
    engine::Ref<engine::SpriteRenderer> matte;    // the dried look, hidden until the glue is complete
    engine::Ref<engine::SpriteRenderer> dryness;  // the drying counter: alpha 1 when wiping ends, 0 when dry
    engine::Ref<engine::GameObject> wet;          // the water overlay, hidden when drying ends

    void LateUpdate() override;

private:
    bool joined_ = false;
    bool dried_ = false;
};

}  // namespace content
