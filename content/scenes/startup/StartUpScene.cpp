/*
 * Assembles the start-up screen and wires it to one SceneLoader, which receives the delay, the
 * next scene's name, the privacy panel and the ad manager's object. The panel is built hidden, and
 * its button reports back to the loader. The builder only prepares these pieces; showing the panel
 * is left to other code.
 */
#include "content/scenes/startup/StartUpScene.h"

#include "ads/AdsManager.h"
#include "content/art/ArtLibrary.h"
#include "content/scenes/shared/AdsManagerObject.h"
#include "content/scenes/menu/MenuSceneParts.h"
#include "flow/SceneLoader.h"
#include "flow/keys/SceneNames.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"

using namespace engine;

namespace content {
namespace {
constexpr const char* kPrivacyText =
    "We keep your coins, your chosen case and your settings on this device. "
    "Adverts help keep the game free; our ad partners may use data from this device to show them.";
}  // namespace

void BuildStartUpScene(World& world) {
    static_assert(kStartUpSeconds >= 1.0f, "the ad manager's object wakes one second in");
    const CommonArt& art = ArtLibrary::Shared().Common();
    menus::Screen screen = menus::MakeScreen(world, art.backgrounds.menu);
    gameplay::UiPicture(world, "Logo", *screen.canvas, {.at = {0, 250}, .size = {900, 560}}, art.ui.logo);

    auto& loader = world.Create("SceneLoader").AddComponent<SceneLoader>();
    loader.time = kStartUpSeconds;
    loader.sceneName = scenes::MainMenu;
    menus::Notice notice = menus::MakeNotice(world, *screen.canvas, "PrivacyPanel", "Your privacy", kPrivacyText,
                                             art.ui.okButton, /*shown=*/false);
    loader.privacyPanel = *notice.layer;
    // The listener holds a Ref and looks the loader up at each press, so a press after the loader
    // is gone does nothing.
    notice.button->onClick.AddListener([l = Ref<SceneLoader>(loader)] {
        if (SceneLoader* s = l.get()) s->PrivacyOkBtnPressed();
    });

    // Woken by the loader one second in; from then on it outlives the scene.
    // A second visit finds it awake already.
    if (AdsManager* awake = AdsManager::Instance.get()) {
        // Reusing the surviving object avoids a second ad manager beside it.
        loader.adsManager = awake->gameObject();
    } else {
        GameObject& ads = MakeAdsManagerObject(world, /*active=*/false);
        // Marked while still inactive, so leaving this scene does not destroy the object the
        // loader was given.
        ads.DontDestroyOnLoad();
        loader.adsManager = ads;
    }
}

}  // namespace content
