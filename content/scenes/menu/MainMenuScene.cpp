#include "content/scenes/menu/MainMenuScene.h"

#include "content/GameData.h"
#include "content/art/ArtLibrary.h"
#include "content/scenes/menu/MenuEconomy.h"
#include "content/scenes/menu/MenuSceneParts.h"
#include "content/scenes/shared/SceneBanner.h"
#include "flow/MainMenu.h"
#include "flow/RateUsManager.h"
#include "flow/keys/PrefKeys.h"
#include "flow/keys/SceneNames.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"

using namespace engine;

namespace content {
namespace {
constexpr const char* kPrivacyText =
    "Your coins, your chosen case and your settings stay on this device. "
    "Adverts keep the game free; you chose how our ad partners may use data when the game first started.";
}  // namespace

void BuildMainMenuScene(World& world) {
    const CommonArt& art = ArtLibrary::Shared().Common();
    const UiArt& ui = art.ui;
    menus::Screen screen = menus::MakeScreen(world, art.backgrounds.menu);
    Transform& canvas = *screen.canvas;
    menus::MakeSceneSwitcher(world);

    gameplay::UiPicture(world, "Logo", canvas, {.at = {0, 420}, .size = {900, 560}}, ui.logo);
    gameplay::UiButton(world, "PlayBtn", canvas, {.at = {0, -260}, .size = {560, 200}}, ui.playButton,
                       menus::OpenWithoutAds(scenes::CaseSelection));
    Button& rate = menus::IconButton(world, canvas, "RateBtn", "Rate", 0, ui.rate);
    Button& privacy = menus::IconButton(world, canvas, "PrivacyBtn", "Privacy", 1, ui.privacy);
    Button& more = menus::IconButton(world, canvas, "MoreGamesBtn", "More games", 2, ui.moreGames);
    menus::IconButton(world, canvas, "MyCasesBtn", "My cases", 3, ui.myCases, menus::OpenWithoutAds(scenes::Gallery));

    menus::Notice notice = menus::MakeNotice(world, canvas, "PrivacyPanel", "Your privacy", kPrivacyText, ui.okButton,
                                             /*shown=*/false);
    // The menu holds the notice and its buttons; opening and closing it is
    // the scene's wiring.
    privacy.onClick.AddListener([panel = Ref<GameObject>(*notice.layer)] {
        if (GameObject* p = panel.get()) p->SetActive(true);
    });
    notice.button->onClick.AddListener([panel = Ref<GameObject>(*notice.layer)] {
        if (GameObject* p = panel.get()) p->SetActive(false);
    });

    auto& menu = world.Create("MainMenu").AddComponent<MainMenu>();
    menu.rateUSBtn = rate;
    menu.privacyBtn = privacy;
    menu.privacyOkBtn = *notice.button;
    menu.moreGamesBtn = more;
    menu.privacyPanel = *notice.layer;
    menu.moreAndroidGameURL = data::kMoreGamesUrl;
    menu.storeAddress = data::kStoreAddress;

    // A review is asked for only after the player has finished a case, not
    // on the first launch before any play.
    if (world.Service<Prefs>().GetInt(keys::kCasesFinished, 0) > 0)
        world.Create("RateUsManager").AddComponent<RateUsManager>();
    // The band below the round buttons is free for the banner and its backdrop.
    world.Create("Banner").AddComponent<SceneBanner>();
    PlaceMenuEconomy(world, canvas, art);
}

}  // namespace content
