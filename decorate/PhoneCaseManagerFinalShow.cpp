// The final show: the case moves to its stage, particles and a fanfare play,
// three hearts pop in, the like counter runs and a pulsing done button leads
// to the completion panel with the coin reward.
#include <string>

#include "audio/SoundCalls.h"
#include "decorate/ObjectParts.h"
#include "decorate/PhoneCaseManagerScript.h"
#include "decorate/SceneRefs.h"
#include "economy/CoinsHandler.h"
#include "platform/core/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
constexpr int kHearts = 3;
}  // namespace

// Each step after the first starts when the tween of the step before completes.
engine::Routine PhoneCaseManagerScript::FinalCaseShow() {
    co_await engine::Seconds(1);
    Hide(backBtn);
    Hide(woodenBoard);
    engine::GameObject* stage = Need(*this, caseParent);
    if (!stage) co_return;
    engine::Tween::Scale(stage->transform(), {1.5f, 1.5f, 0}, 1);
    engine::Tween::MoveY(stage->transform(), -1.23f, 2).OnComplete([self = Self()] {
        if (self) self->CaseArrived();
    });
}

void PhoneCaseManagerScript::CaseArrived() {
    if (engine::GameObject* stage = caseParent.get())
        engine::Tween::ShakeScale(stage->transform(), 1, 0.02f, 5, 5, false);
    Show(finalCanvas);
    for (const Particles& burst : {finalParticle_1, finalParticle_2}) {
        if (auto* particles = Need(*this, burst)) {
            particles->gameObject().SetActive(true);
            particles->Play();
        }
    }
    Show(heartParent);
    sound::Effect(&SoundManager::finalSound);
    GrowHeart(0);
}

void PhoneCaseManagerScript::GrowHeart(int index) {
    engine::GameObject* hearts = Need(*this, heartParent);
    if (!hearts || hearts->transform().childCount() < kHearts) {
        engine::Log::Error("heartParent needs three hearts", this);
        return ShowDoneButton();
    }
    engine::Transform& heart = *hearts->transform().GetChild(index);
    engine::Tween::Scale(heart, {heartScaleVal, heartScaleVal, 0}, 0.5f).OnComplete([self = Self(), index] {
        if (self) self->HeartFull(index);
    });
}

void PhoneCaseManagerScript::HeartFull(int index) {
    if (engine::GameObject* hearts = heartParent.get())
        engine::Tween::ShakeScale(*hearts->transform().GetChild(index), 0.5f, 0.2f, 10, 20, false);
    if (index + 1 < kHearts) return GrowHeart(index + 1);
    ShowDoneButton();
}

void PhoneCaseManagerScript::ShowDoneButton() {
    timeCheck = true;  // the like counter starts
    if (engine::GameObject* done = Need(*this, doneBtn)) {
        done->SetActive(true);
        engine::Tween::ShakeScale(done->transform(), 0.5f, 0.05f, 5, 5, true).SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::Log::Info("Complete Case", this);
}

void PhoneCaseManagerScript::ShowLikeBadge() {
    if (auto* label = Need(*this, likesTxt)) label->gameObject().SetActive(false);
    engine::Image* badge = Need(*this, likeImage);
    const int pick = world().random().Range(0, static_cast<int>(likesSprite.size()));
    if (const SpriteRef* sprite = ItemAt(*this, likesSprite, pick, "likesSprite"); sprite && badge) {
        badge->sprite = *sprite;
        badge->SetNativeSize();
    }
    engine::GameObject* likes = Need(*this, LikesObj);
    if (!likes) return;
    likes->SetActive(true);
    likes->transform().SetLocalScale({2, 2, 0});
    engine::Tween::Scale(likes->transform(), {1, 1, 0}, 0.3f)
        .OnComplete([shown = engine::Ref<engine::GameObject>(*likes)] {
            if (shown) engine::Tween::ShakeScale(shown->transform(), 0.5f, 0.1f, 10, 10, false);
        });
}

PhoneCaseManagerScript::Rewards PhoneCaseManagerScript::RewardTable() const {
    return {{{colorCheck, 100}, {stickerCheck, 50}, {hangingCheck, 50}}};
}

void PhoneCaseManagerScript::CompletePanelFun() {
    sound::Effect(&SoundManager::buttonClick);
    // What this panel names is what declining it credits, however often the
    // show has run before.
    _coins = 0;
    for (auto [earned, coins] : RewardTable())
        if (earned) _coins += coins;
    panelOpen_ = true;

    Hide(doneBtn);
    Show(complatePanel);
    if (engine::GameObject* box = PanelBox()) {
        box->transform().SetLocalScale({0, 0, 0});
        panelPopIn_ = engine::Tween::Scale(box->transform(), {1, 1, 0}, 0.5f).OnComplete([self = Self()] {
            if (self) self->world().time().timeScale = 0;  // the game pauses while the panel is up
        });
    }

    const std::string words = "You Have Earned " + std::to_string(_coins) + " Coins";
    if (engine::Text* text = Need(*this, coinsShowTxt)) {
        text->text = words;
        engine::GameObject* second = FirstChild(text->gameObject(), "the second reward text");
        if (auto* shadow = second ? second->GetComponent<engine::Text>() : nullptr) shadow->text = words;
    }
}

void PhoneCaseManagerScript::NoThanksBtnPressed() {
    // One closing per opening: a second tap while the box shrinks away would
    // credit the reward twice.
    if (!panelOpen_) return;
    sound::Effect(&SoundManager::buttonClick);
    world().time().timeScale = 1;  // first, so the closing tween runs
    CoinsHandler* wallet = CoinsHandler::instance.get();
    if (!wallet) engine::Log::Error("No CoinsHandler to credit the completion reward", this);
    for (auto [earned, coins] : RewardTable())
        if (earned && wallet) wallet->CoinsEarned(coins);
    CloseCompletionPanel();
}

void PhoneCaseManagerScript::CloseCompletionPanel(const CompletionPanelClose& how) {
    panelOpen_ = false;
    // A pop-in still running would pause the game once the panel is closing.
    panelPopIn_.Kill();
    world().time().timeScale = 1;
    if (how.backButtonAtOnce) Show(backBtn);
    engine::GameObject* box = PanelBox();
    if (!box) {
        Hide(complatePanel);
        return Show(backBtn);
    }
    engine::Tween::Scale(box->transform(), {0, 0, 0}, 0.5f).SetEase(how.ease).OnComplete([self = Self()] {
        if (!self) return;
        self->Hide(self->complatePanel);
        self->Show(self->backBtn);
    });
}

engine::GameObject* PhoneCaseManagerScript::PanelBox() {
    engine::GameObject* panel = Need(*this, complatePanel);
    return panel ? FirstChild(*panel, "the panel box") : nullptr;
}
