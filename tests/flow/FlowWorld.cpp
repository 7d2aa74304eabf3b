/*
 * Sets up one world with its services and registers small scenes that are built only when they are
 * loaded. The constructor resets the statics, points the preferences at a fresh directory and
 * installs the UI before anything else is created. Tests then add scenes, load one, and use the
 * stepping and log helpers to see where the flow goes and what it reported.
 */
#include "tests/flow/FlowWorld.h"

#include "ads/AdsManager.h"
#include "flow/LoadingSceneHandler.h"
#include "flow/SceneManagerHandler.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"

using namespace engine;

FlowWorld::FlowWorld() : worldPtr(std::make_unique<World>()), world(*worldPtr) {
    // Statics outlive a world, so an earlier test's target scene and advert count would otherwise
    // leak into this one.
    SceneManagerHandler::sceneNum.clear();
    LoadingSceneHandler::AdsCounter = 0;
    world.Service<Prefs>().Configure(dir.path());
    InstallUI(world);
    sounds = decorate_test::MakeSoundManager(world);
    GameObject& ads = world.Create("AdsManager");
    ads.AddComponent<AdsManager>();
    ads.DontDestroyOnLoad();
}

FlowWorld::~FlowWorld() = default;

void FlowWorld::AddSwitchScene(const std::string& name, std::function<void(World&)> extra) {
    // `extra` is captured by copy because the scene is built after this call has returned.
    world.AddScene(name, [extra](World& w) {
        w.Create("SceneManager").AddComponent<SceneManagerHandler>();
        if (extra) extra(w);
    });
}

void FlowWorld::AddLoadingScene(bool withObjectToMove) {
    world.AddScene("Loading", [withObjectToMove](World& w) {
        GameObject& canvas = CreateUIObject(w, "Canvas");
        canvas.AddComponent<Canvas>();
        auto& handler = w.Create("LoadingHandler").AddComponent<LoadingSceneHandler>();
        handler.fillBar = CreateUIObject(w, "Bar", &canvas.transform()).Add<Image>({.type = ImageType::Filled});
        GameObject& withAd = CreateUIObject(w, "LoadingAd", &canvas.transform());
        withAd.SetActive(false);
        handler.loadingAd = withAd;
        handler.loading = CreateUIObject(w, "Loading", &canvas.transform());
        if (withObjectToMove) handler.ObjectTomove = w.Create("Phone", Vector3{-4, -3.67f, 0});
    });
}

SceneManagerHandler& FlowWorld::Switcher() { return *SceneManagerHandler::instance; }

double FlowWorld::SecondsUntilScene(const std::string& name, double seconds) {
    const double start = world.time().time;
    // The limit counts game time, so it is reached only while the time scale is above 0.
    while (world.time().time - start < seconds) {
        if (Scene() == name) return world.time().time - start;
        world.Step();
    }
    // The last Step may be the one that opened the scene, so it is checked once more.
    return Scene() == name ? world.time().time - start : -1;
}

int FlowWorld::Logged(const std::string& text) const {
    int n = 0;
    // Each match adds 1, so a line holding the text twice still counts once.
    for (const LogLine& line : log.lines()) n += line.text.find(text) != std::string::npos;
    return n;
}
