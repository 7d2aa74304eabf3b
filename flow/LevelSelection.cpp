/*
 * Moves a row of buttons through one visible place at x = 0, with count as the index of the button
 * there. Start parks the others off to the right and connects the listeners. Next and Previous
 * check the ends, set the arrow buttons from the old count, then change it and let Slide move the
 * leaving and the arriving button. A pressed case is saved before the switcher is asked for the
 * gameplay scene.
 */
#include "flow/LevelSelection.h"

#include "audio/SoundCalls.h"
#include "flow/SceneManagerHandler.h"
#include "flow/keys/PrefKeys.h"
#include "flow/keys/SceneNames.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace {
constexpr float kOffRight = 1500, kOffLeft = -1500;
constexpr engine::Vector3 kWaiting{kOffRight, -127, 0};

void Show(engine::Ref<engine::Button>& b, bool shown) {
    if (auto* button = b.get()) button->gameObject().SetActive(shown);
}
}  // namespace

void LevelSelection::Start() {
    if (auto* b = nextBtn.get()) b->onClick.AddListener([this] { NextBtnPressed(); });
    if (auto* b = previousBtn.get()) b->onClick.AddListener([this] { PreviousBtnPressed(); });
    // Index 0 is skipped because count starts at 0: that button keeps its place from the scene.
    for (size_t i = 1; i < levelBtns.size(); ++i)
        if (auto* b = levelBtns[i].get()) b->transform().SetLocalPosition(kWaiting);
    for (auto& ref : levelBtns) {
        auto* button = ref ? ref->GetComponent<engine::Button>() : nullptr;
        if (button) button->onClick.AddListener([this] { LevelSelectionbtnPressed(); });
        else
            engine::Log::Error("LevelSelection: a case button has no button", this);
    }
    Show(previousBtn, false);
    Show(nextBtn, true);
}

// Only x is tweened, so the y of -127 set in Start stays. Both callers check the ends first, which
// keeps the indices inside levelBtns.
void LevelSelection::Slide(int from, float outTo, int to) {
    if (auto* out = levelBtns[static_cast<size_t>(from)].get())
        engine::Tween::LocalMoveX(out->transform(), outTo, animTime).SetEase(engine::Ease::OutQuad);
    if (auto* in = levelBtns[static_cast<size_t>(to)].get())
        engine::Tween::LocalMoveX(in->transform(), 0, animTime).SetEase(engine::Ease::InQuad);
}

void LevelSelection::NextBtnPressed() {
    const int n = static_cast<int>(levelBtns.size());
    // The button hides on the last case; a press that still arrives (a
    // script, a double click in one frame) has nowhere to go.
    if (count + 1 >= n) return;
    sound::Effect(&SoundManager::buttonClick);
    Show(previousBtn, true);
    // count is still the old index here: with 5 cases, a press at 3 leads to 4, the last, and 3 >=
    // 5 - 2 hides Next.
    if (count >= n - 2) Show(nextBtn, false);
    const int from = count++;
    Slide(from, kOffLeft, count);
}

void LevelSelection::PreviousBtnPressed() {
    if (count <= 0) return;
    sound::Effect(&SoundManager::buttonClick);
    Show(nextBtn, true);
    if (count < 2) Show(previousBtn, false);
    const int from = count--;
    Slide(from, kOffRight, count);
}

void LevelSelection::LevelSelectionbtnPressed() {
    sound::Effect(&SoundManager::selectionClick);
    if (auto* hearts = heartParticle.get()) {
        hearts->gameObject().SetActive(true);
        hearts->Play();
    }
    // The case buttons share this handler and it gets no index, so the event system's selection
    // tells which one was pressed.
    engine::GameObject* pressed = world().Service<engine::EventSystem>().currentSelectedGameObject();
    if (!pressed) {
        engine::Log::Error("LevelSelection: no case button is selected", this);
        return;
    }
    // The number follows the order under the parent, not levelBtns, so reordering the siblings
    // changes what is stored.
    world().Service<engine::Prefs>().SetInt(keys::CaseSelect, pressed->transform().GetSiblingIndex());
    if (auto* switcher = SceneManagerHandler::instance.get()) switcher->SceneCalling(scenes::GamePlayScene);
    else
        engine::Log::Error("LevelSelection: no scene switcher in this scene", this);
}

void LevelSelection::Reflect(engine::FieldVisitor& v) {
    v.Field("levelBtns", levelBtns);
    v.Field("heartParticle", heartParticle);
    v.Field("nextBtn", nextBtn);
    v.Field("previousBtn", previousBtn);
}
