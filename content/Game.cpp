#include "content/Game.h"

#include "content/scenes/DemoScene.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/UI.h"

namespace content {

void InstallGame(engine::World& world, const GameStart& start) {
    engine::InstallUI(world);
    world.AddScene("Demo", &BuildDemoScene);

    std::string first = start.scene.empty() ? world.SceneName(0) : start.scene;
    if (world.SceneIndex(first) < 0) {
        engine::Log::Error("There is no scene '" + first + "'; starting with " + world.SceneName(0));
        first = world.SceneName(0);
    }
    world.LoadSceneNow(first);
}

void CycleAdFill(engine::World&) { engine::Log::Info("The ad networks are not part of this build yet"); }

}  // namespace content
