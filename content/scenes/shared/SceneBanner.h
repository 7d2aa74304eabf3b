// Asks the ad manager for a banner while its scene is open: the standard or
// the adaptive banner at `position` when the scene starts, taken away (with
// its backdrop) when the scene goes. A scene adds it where its layout leaves
// a free band for the banner and its backdrop.
#pragma once
#include "platform/core/Component.h"
#include "platform/sdk/ads/AdTypes.h"

class SceneBanner : public engine::Component {
public:
    enum class Kind { Standard, Adaptive };
    Kind kind = Kind::Standard;
    engine::AdPosition position = engine::AdPosition::Bottom;

    void Start() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;
};
