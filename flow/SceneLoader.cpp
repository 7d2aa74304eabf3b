/*
 * Runs two independent timers in the start-up scene: one wakes the ad object, the other leaves the
 * scene. The first starts at once, the second only through PrivacyOkBtnPressed, which Start calls
 * itself when the stored flag shows an earlier acceptance.
 */
#include "flow/SceneLoader.h"

#include "flow/keys/PrefKeys.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"

void SceneLoader::Start() {
    StartCoroutine(AdsInitialize());
    if (world().Service<engine::Prefs>().GetInt(keys::adscount, 0) != 0) {
        PrivacyOkBtnPressed();
    } else if (auto* panel = privacyPanel.get()) {
        panel->SetActive(true);
    } else {
        // Without a notice to accept the player would wait for ever.
        engine::Log::Error("SceneLoader: privacyPanel is not set in the scene; going on", this);
        PrivacyOkBtnPressed();
    }
}

engine::Routine SceneLoader::AdsInitialize() {
    co_await engine::Seconds(1);
    if (auto* ads = adsManager.get()) ads->SetActive(true);
    else
        engine::Log::Error("SceneLoader: adsManager is not set in the scene", this);
}

void SceneLoader::PrivacyOkBtnPressed() {
    // Also needed when Start skips the notice, in case the scene has the panel active.
    if (auto* panel = privacyPanel.get()) panel->SetActive(false);
    StartCoroutine(SceneLoad());
    auto& prefs = world().Service<engine::Prefs>();
    // Written only while still 0, so later launches leave the stored value alone.
    if (prefs.GetInt(keys::adscount, 0) == 0) prefs.SetInt(keys::adscount, 1);
}

engine::Routine SceneLoader::SceneLoad() {
    // Counted from acceptance, not from the start of the scene.
    co_await engine::Seconds(time);
    world().LoadScene(sceneName);
}

void SceneLoader::Reflect(engine::FieldVisitor& v) {
    v.Field("time", time);
    v.Field("sceneName", sceneName);
    v.Field("privacyPanel", privacyPanel);
    v.Field("adsManager", adsManager);
}

void SceneLoader::RegisterMessages(engine::MessageTable& t) {
    t.On("PrivacyOkBtnPressed", [this] { PrivacyOkBtnPressed(); });
}
