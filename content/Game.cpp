#include "content/Game.h"

#include "ads/AdsManager.h"
#include "content/GameData.h"
#include "content/art/ArtCounts.h"
#include "content/art/ArtLibrary.h"
#include "content/scenes/caseselection/CaseSelectionScene.h"
#include "content/scenes/demo/DemoScene.h"
#include "content/scenes/gallery/GalleryScene.h"
#include "content/scenes/gameplay/GamePlayManagers.h"
#include "content/scenes/gameplay/GamePlayScene.h"
#include "content/scenes/loading/LoadingScene.h"
#include "content/scenes/menu/MainMenuScene.h"
#include "content/scenes/shared/AdsManagerObject.h"
#include "content/scenes/startup/ConsentScene.h"
#include "content/scenes/startup/StartUpScene.h"
#include "flow/keys/PrefKeys.h"
#include "flow/keys/SceneNames.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/prefs/Prefs.h"
#include "platform/sdk/ads/AdSimulator.h"
#include "platform/ui/UI.h"

namespace content {
namespace {

// A start the game cannot make: a scene not in the build list, or a case
// not in the catalogue (it would be stored and warned about on every start).
std::string StartRefusal(const engine::World& world, const std::string& scene, std::optional<int> caseIndex) {
    if (world.SceneIndex(scene) < 0) {
        std::string names;
        for (int i = 0; i < world.sceneCount(); ++i) names += (i ? ", " : "") + world.SceneName(i);
        return "there is no scene '" + scene + "'; the scenes are " + names;
    }
    if (caseIndex && (*caseIndex < 0 || *caseIndex >= kCaseCount))
        return "there is no case " + std::to_string(*caseIndex) + "; the cases are numbered 0 to " +
               std::to_string(kCaseCount - 1);
    return {};
}

}  // namespace

std::string InstallGame(engine::World& world, const GameStart& start) {
    engine::InstallUI(world);
    auto& application = world.Service<engine::Application>();
    application.identifier = data::kApplicationIdentifier;
    application.platformName = data::kPlatformName;

    // The build list, in order. The consent scene opens the next by index, so
    // the start-up scene must follow it directly.
    world.AddScene(scenes::Consent, &BuildConsentScene);
    world.AddScene(scenes::StartUp, &BuildStartUpScene);
    world.AddScene(scenes::MainMenu, [](engine::World& w) {
        // The menu shows no case: the set decorated last goes with its scene.
        ArtLibrary::Shared().ReleaseCases();
        BuildMainMenuScene(w);
    });
    world.AddScene(scenes::CaseSelection, &BuildCaseSelectionScene);
    world.AddScene(scenes::Loading, &BuildLoadingScene);
    world.AddScene(scenes::GamePlayScene, &BuildGamePlayScene);
    world.AddScene(data::kDemoScene, &BuildDemoScene);
    world.AddScene(scenes::Gallery, &BuildGalleryScene);

    const std::string first = start.scene.empty() ? world.SceneName(0) : start.scene;
    if (std::string refusal = StartRefusal(world, first, start.caseIndex); !refusal.empty()) return refusal;
    if (start.caseIndex) world.Service<engine::Prefs>().SetInt(keys::CaseSelect, *start.caseIndex);
    // Drawn once at start-up, so that no scene load waits for it.
    ArtLibrary::Shared().Common();
    MakeLongLivedManagers(world);
    InstallAdIds(world);
    // The start-up scene makes the ad manager's object and wakes it; a run
    // that starts past it gets one awake from the start.
    if (world.SceneIndex(first) > world.SceneIndex(scenes::StartUp)) MakeAdsManagerObject(world, true);
    world.LoadSceneNow(first);
    return {};
}

void AskForRewardedAdvert(engine::World&) {
    if (AdsManager::Instance) AdsManager::Instance->ShowRewardedAds();
}

void CycleAdFill(engine::World& world) { engine::Log::Info(world.Service<engine::AdSimulator>().CycleAnswers()); }

}  // namespace content
