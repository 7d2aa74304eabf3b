#include "flow/SceneManagerHandler.h"

#include "audio/SoundCalls.h"
#include "flow/keys/SceneNames.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

engine::Ref<SceneManagerHandler> SceneManagerHandler::instance;
std::string SceneManagerHandler::sceneNum;

namespace {
constexpr float kSwitchDelay = 0.5f;
constexpr const char* kViaLoading = "LoadinSceneCalling";
constexpr const char* kDirect = "Load_Scene";
// The switcher whose delayed call is on its way, if any.
engine::Ref<SceneManagerHandler> pendingSwitch;
}  // namespace

void SceneManagerHandler::Start() { engine::ClaimLast(instance, *this); }

bool SceneManagerHandler::SwitchPending() {
    SceneManagerHandler* s = pendingSwitch.get();
    return s && (s->IsInvoking(kViaLoading) || s->IsInvoking(kDirect));
}

void SceneManagerHandler::Switch(const std::string& target, const char* delayedCall) {
    // Two presses within the half second would both land; the second would
    // retarget the first or open the scene twice. The first one stands.
    if (SwitchPending()) {
        engine::Log::Info(
            "SceneManagerHandler: a switch to " + sceneNum + " is already on its way; " + target + " ignored", this);
        return;
    }
    sound::Effect(&SoundManager::buttonClick);
    sceneNum = target;
    pendingSwitch = engine::Ref<SceneManagerHandler>(*this);
    Invoke(delayedCall, kSwitchDelay);
}

void SceneManagerHandler::HomeFun() { Switch(scenes::MainMenu, kViaLoading); }
void SceneManagerHandler::SceneCalling(const std::string& val) { Switch(val, kViaLoading); }
void SceneManagerHandler::SceneCallingWithoutads(const std::string& val) { Switch(val, kDirect); }

void SceneManagerHandler::LoadinSceneCalling() { world().LoadScene(scenes::Loading); }

void SceneManagerHandler::Load_Scene(engine::World& world) {
    // A loading screen opened with no target (or a target this build lacks)
    // would never end; the menu is the way back into the game.
    if (world.SceneIndex(sceneNum) < 0) {
        engine::Log::Error("SceneManagerHandler: there is no scene '" + sceneNum + "' to open; opening " +
                           scenes::MainMenu);
        world.LoadScene(scenes::MainMenu);
        return;
    }
    world.LoadScene(sceneNum);
}

void SceneManagerHandler::RegisterMessages(engine::MessageTable& t) {
    t.On("HomeFun", [this] { HomeFun(); });
    t.On(kViaLoading, [this] { LoadinSceneCalling(); });
    t.On(kDirect, [this] { Load_Scene(world()); });
}
