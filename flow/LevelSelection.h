// The case selection screen: one case button shown at a time, sliding in and
// out with Next and Previous; a pressed case is stored as "CaseSelect" (its
// place among its siblings) and the gameplay scene opens through the loading
// screen.
#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class Button;
class ParticleSystem;
}  // namespace engine

class LevelSelection : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> levelBtns;
    engine::Ref<engine::ParticleSystem> heartParticle;
    engine::Ref<engine::Button> nextBtn, previousBtn;

    void Start() override;
    int shown() const { return count; }

    void Reflect(engine::FieldVisitor& v) override;

private:
    void NextBtnPressed();
    void PreviousBtnPressed();
    void LevelSelectionbtnPressed();
    void Slide(int from, float outTo, int to);

    float animTime = 0.2f;
    int count = 0;
};
