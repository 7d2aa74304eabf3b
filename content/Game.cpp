#include "content/Game.h"

#include "ads/AdsManager.h"
#include "content/GameData.h"
#include "content/art/ArtLibrary.h"
#include "content/scenes/AdsManagerObject.h"
#include "content/scenes/DemoScene.h"
#include "content/scenes/GamePlayManagers.h"
#include "content/scenes/GamePlayScene.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/prefs/Prefs.h"
#include "platform/sdk/ads/AdSimulator.h"
#include "platform/ui/UI.h"
#include "flow/keys/PrefKeys.h"
#include "flow/keys/SceneNames.h"

namespace content {

void InstallGame(engine::World& world, const GameStart& start) {
    engine::InstallUI(world);
    auto& application = world.Service<engine::Application>();
    application.identifier = data::kApplicationIdentifier;
    application.platformName = data::kPlatformName;

    // The build list, in order.
    world.AddScene(scenes::GamePlayScene, &BuildGamePlayScene);
    world.AddScene(data::kDemoScene, &BuildDemoScene);

    std::string first = start.scene.empty() ? world.SceneName(0) : start.scene;
    if (world.SceneIndex(first) < 0) {
        engine::Log::Error("There is no scene '" + first + "'; starting with " + world.SceneName(0));
        first = world.SceneName(0);
    }
    if (start.caseIndex) world.Service<engine::Prefs>().SetInt(keys::CaseSelect, *start.caseIndex);
    // Drawn once at start-up, so that no scene load waits for it.
    ArtLibrary::Shared().Common();
    MakeLongLivedManagers(world);
    InstallAdIds(world);
    // Until the start-up scene wakes it, the ad manager is awake from the start.
    MakeAdsManagerObject(world, true);
    world.LoadSceneNow(first);
}

void AskForRewardedAdvert(engine::World&) {
    if (AdsManager::Instance) AdsManager::Instance->ShowRewardedAds();
}

void CycleAdFill(engine::World& world) { engine::Log::Info(world.Service<engine::AdSimulator>().CycleAnswers()); }

}  // namespace content
