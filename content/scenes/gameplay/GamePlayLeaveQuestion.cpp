/*
 * Handles back with two facts: whether the question is open, and whether the completion panel has
 * been open and then closed. Back leads to Leave, Stay or opening the question, depending on them.
 * The late update watches the panel and sets the finished flag, which is not cleared here.
 */
#include "content/scenes/gameplay/GamePlayLeaveQuestion.h"

#include "audio/SoundCalls.h"
#include "audio/SoundManager.h"
#include "flow/SceneManagerHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace content {

bool GamePlayLeaveQuestion::asking() const {
    const engine::GameObject* q = question.get();
    return q && q->activeSelf();
}

void GamePlayLeaveQuestion::Back() {
    if (finished_) return Leave();
    // The back key on the open question answers it the safe way.
    if (asking()) return Stay();
    sound::Effect(&SoundManager::buttonClick);
    if (engine::GameObject* q = question.get()) q->SetActive(true);
}

void GamePlayLeaveQuestion::Stay() {
    sound::Effect(&SoundManager::buttonClick);
    if (engine::GameObject* q = question.get()) q->SetActive(false);
}

void GamePlayLeaveQuestion::Leave() {
    // Closed before the switcher is looked up, so the question goes away even when there is
    // nowhere to go.
    if (engine::GameObject* q = question.get()) q->SetActive(false);
    SceneManagerHandler* switcher = SceneManagerHandler::instance.get();
    if (!switcher) {
        engine::Log::Error("No scene switcher to go home with", this);
        return;
    }
    switcher->HomeFun();
}

void GamePlayLeaveQuestion::LateUpdate() {
    const engine::GameObject* panel = completionPanel.get();
    const bool open = panel && panel->activeInHierarchy();
    if (open) panelSeen_ = true;
    else if (panelSeen_)
        finished_ = true;
}

void GamePlayLeaveQuestion::Reflect(engine::FieldVisitor& v) {
    v.Field("question", question);
    v.Field("completionPanel", completionPanel);
    v.Field("finished", finished_);
}

}  // namespace content
