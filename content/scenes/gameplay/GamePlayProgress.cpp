#include "content/scenes/gameplay/GamePlayProgress.h"

#include <algorithm>

#include "audio/SoundCalls.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

void GamePlayProgress::LateUpdate() {
    int current = -1;
    float share = 0;
    for (size_t i = 0; i < steps.size() && current < 0; ++i) {
        const std::optional<float> now = steps[i].share ? steps[i].share() : std::nullopt;
        if (!now) continue;
        current = static_cast<int>(i);
        share = std::clamp(*now, 0.0f, 1.0f);
    }
    // A step that is no longer at hand was finished by the game (the glue
    // completes in the frame its bottle goes); one without a mark that comes
    // back (another burn) starts again.
    const bool changed = current != last_;
    if (changed && last_ >= 0 && last_ < static_cast<int>(steps.size()) && !steps[size_t(last_)].done)
        Finish(steps[size_t(last_)]);
    last_ = current;
    SetShown(meter, current >= 0);
    if (current < 0) return ShowMarks(nullptr);
    Step& step = steps[size_t(current)];
    if (changed && !step.mark && share < 1) step.done = false;
    if (engine::Image* bar = fill.get()) bar->fillAmount = share;
    if (engine::Text* words = label.get(); words && words->text != step.name) words->text = step.name;
    if (share >= 1 && !step.done) Finish(step);
    ShowMarks(&step);
}

void GamePlayProgress::Finish(Step& step) {
    step.done = true;
    sound::Effect(&SoundManager::selectionClick);
    if (engine::ParticleSystem* sparkles = burst.get()) {
        sparkles->gameObject().SetActive(true);
        sparkles->Emit(24);
    }
    if (engine::GameObject* tick = step.tick.get()) {
        tick->SetActive(true);
        tick->transform().SetLocalScale({0, 0, 0});
        engine::Tween::Scale(tick->transform(), {1, 1, 1}, 0.35f).SetEase(engine::Ease::OutBack);
    }
}

void GamePlayProgress::ShowMarks(const Step* current) {
    // The row belongs to the steps that have marks: it shows while one of them
    // is at hand, the current one bright, those to come faint.
    const bool marked = current && current->mark;
    SetShown(row, marked);
    if (!marked) return;
    for (const Step& step : steps) {
        engine::GameObject* mark = step.mark.get();
        if (!mark) continue;
        const bool isCurrent = &step == current;
        if (auto* picture = mark->GetComponent<engine::Image>()) {
            const float alpha = step.done || isCurrent ? 1.0f : 0.45f;
            if (picture->color.a != alpha) picture->color.a = alpha;
        }
        SetShown(step.tick, step.done);
    }
}

}  // namespace content
