// The scene switcher: a press records the target scene in sceneNum and, half
// a second of game time later, opens "Loading" (which opens the target when
// its bar is full) or, without the loading screen, the target itself. Every
// scene that switches holds one; the last one to start is `instance`.
#pragma once
#include <string>

#include "platform/core/Component.h"

class SceneManagerHandler : public engine::Component {
public:
    static engine::Ref<SceneManagerHandler> instance;
    // The scene the loading screen opens when it is done; lives for the run.
    static std::string sceneNum;

    void Start() override;

    // Back to the main menu through the loading screen.
    void HomeFun();
    void SceneCalling(const std::string& val);
    void SceneCallingWithoutads(const std::string& val);
    // Opens the scene named by sceneNum; needs no living switcher.
    static void Load_Scene(engine::World& world);

    // Whether a switch of this scene is still waiting for its half second.
    static bool SwitchPending();

    void RegisterMessages(engine::MessageTable& t) override;

private:
    void LoadinSceneCalling();
    void Switch(const std::string& target, const char* delayedCall);
};
