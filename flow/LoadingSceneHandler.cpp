/*
 * Drives the loading screen as a chain of tween callbacks: Start counts the screen, picks the
 * panel and starts the bar, the end of the first half may ask for an advert and calls
 * ComplateLoading, and the end of the second half loads the target. AdsCounter is static, so the
 * count carries over from one loading scene to the next.
 */
#include "flow/LoadingSceneHandler.h"

#include "ads/AdsManager.h"
#include "flow/SceneManagerHandler.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/tween/Tween.h"
#include "platform/ui/FillTween.h"
#include "platform/ui/Image.h"

int LoadingSceneHandler::AdsCounter = 0;

namespace {
// Seconds for each half of the bar, not a fraction of it.
constexpr float kHalf = 2.0f;
constexpr engine::Vector3 kTravelTo{4, -3.67f, 0};
// Equal to both halves of the bar together (2 + 2 seconds), so the object arrives about when the
// bar is full.
constexpr float kTravelTime = 4.0f;

void SetActive(engine::Ref<engine::GameObject>& o, bool active) {
    if (auto* object = o.get()) object->SetActive(active);
}
}  // namespace

bool LoadingSceneHandler::Online() { return world().Service<engine::Application>().isOnline(); }

void LoadingSceneHandler::Start() {
    ++AdsCounter;
    // On the first screen with a connection neither branch runs, and both panels stay as the scene
    // has them.
    if (!Online()) {
        SetActive(loadingAd, false);
        SetActive(loading, true);
    } else if (AdsCounter >= 2) {
        SetActive(loadingAd, true);
        SetActive(loading, false);
    }
    MoveObject();
    FillBarFilling();
}

void LoadingSceneHandler::MoveObject() {
    auto* object = ObjectTomove.get();
    if (!object) return;
    engine::Tween::Move(object->transform(), kTravelTo, kTravelTime).SetEase(engine::Ease::Linear);
    engine::Tween::ShakeScale(object->transform(), 1, 0.03f, 5, 10, /*fadeOut=*/false).SetLoops(-1);
}

void LoadingSceneHandler::FillBarFilling() {
    auto* bar = fillBar.get();
    if (!bar) {
        // Without its bar the screen still has to lead on.
        engine::Log::Error("LoadingSceneHandler: fillBar is not set in the scene", this);
        SceneManagerHandler::Load_Scene(world());
        return;
    }
    bar->fillAmount = 0;
    engine::TweenFillAmount(*bar, 0.5f, kHalf).SetEase(engine::Ease::Linear).OnComplete([this] {
        // The connection is asked for again because it may have changed during the two seconds
        // since Start.
        if (AdsCounter > 1 && Online()) {
            if (auto* ads = AdsManager::Instance.get()) ads->ShowInterstialAds();
            else
                engine::Log::Warning("LoadingSceneHandler: no ad manager is awake; no interstitial", this);
            engine::Log::Info("Show Interstitial in Loading Panel", this);
        }
        // Runs with or without an advert; nothing here waits for one to close.
        ComplateLoading();
    });
}

void LoadingSceneHandler::ComplateLoading() {
    SetActive(loadingAd, false);
    SetActive(loading, true);
    auto* bar = fillBar.get();
    // Reachable without a bar through the message table; then only the panels change, since
    // FillBarFilling has already gone on to the next scene.
    if (!bar) return;
    engine::TweenFillAmount(*bar, 1, kHalf).SetEase(engine::Ease::Linear).OnComplete([this] {
        world().time().timeScale = 1;
        SceneManagerHandler::Load_Scene(world());
    });
}

void LoadingSceneHandler::Reflect(engine::FieldVisitor& v) {
    v.Field("ObjectTomove", ObjectTomove);
    v.Field("fillBar", fillBar);
    v.Field("loadingAd", loadingAd);
    v.Field("loading", loading);
}

void LoadingSceneHandler::RegisterMessages(engine::MessageTable& t) {
    t.On("MoveObject", [this] { MoveObject(); });
    t.On("ComplateLoading", [this] { ComplateLoading(); });
}
