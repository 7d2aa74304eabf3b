// A world for the flow components: a fresh data directory, a sound manager
// and an ad manager that survive loads, log capture, and small scenes made
// of the real components. Statics of the switcher and the loading screen
// start from their launch values.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "tests/support/DecorateSounds.h"
#include "tests/support/TempDir.h"

class LoadingSceneHandler;
class SceneManagerHandler;

class FlowWorld {
public:
    FlowWorld();
    ~FlowWorld();

    testing_support::TempDir dir;
    engine::LogCapture log;
    std::unique_ptr<engine::World> worldPtr;
    engine::World& world;
    decorate_test::TestSounds sounds;

    // A scene holding one switcher (and whatever `extra` adds).
    void AddSwitchScene(const std::string& name, std::function<void(engine::World&)> extra = {});
    // "Loading" with its bar, both overlays and (unless absent) the moving object.
    void AddLoadingScene(bool withObjectToMove = true);
    SceneManagerHandler& Switcher();

    std::string Scene() const { return world.activeScene().name; }
    // Steps frames until the active scene is `name` or `seconds` have passed;
    // returns the game seconds it took, or -1.
    double SecondsUntilScene(const std::string& name, double seconds = 10);
    // Log lines containing `text`.
    int Logged(const std::string& text) const;
};
