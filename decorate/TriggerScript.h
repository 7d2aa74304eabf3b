// The water overlay's trigger: counts the cleaning tools' contacts. Spraying
// makes the case wet, the towel wipes it, the dryer dries it; when a step is
// done its tool is sent away and the next stage opens. The overlay's alpha is
// the wetness, its first child's alpha the drying left to do.
#pragma once
#include <functional>

#include "platform/core/Component.h"

class TriggerScript : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Spray(engine::GameObject& hitArea);
    void Wipe(engine::GameObject& hitArea);
    void Dry(engine::GameObject& hitArea);
    // Sends the hit area's tool off to the left for good; `arrived` runs once it is gone.
    void LeaveOff(engine::GameObject& hitArea, std::function<void(engine::GameObject& tool)> arrived);
    engine::Routine PhoneEffectOff();
    void SetShine(bool on);
};
