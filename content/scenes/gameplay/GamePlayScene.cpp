/*
 * Lays out the decorating scene by passing one build record through a fixed series of builders.
 * The chosen case decides which art is loaded, and the driver is created before the record that
 * refers to it. The record and the art are locals, gone once the build returns, so what lives on
 * in the scene must not refer to them.
 */
#include "content/scenes/gameplay/GamePlayScene.h"

#include "content/GameData.h"
#include "content/scenes/gameplay/GamePlaySceneBuild.h"
#include "decorate/CaseIndex.h"
#include "flow/keys/PrefKeys.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"

using namespace engine;

namespace content {

int ChosenCase(World& world) {
    const int stored = world.Service<Prefs>().GetInt(keys::CaseSelect, 0);
    // An index outside the catalogue falls back to 0.
    return IsCaseIndex(stored, kCaseCount) ? stored : 0;
}

namespace gameplay {

std::function<void()> GamePlayBuild::Call(void (PhoneCaseManagerScript::*op)()) const {
    // Copies a reference to the driver instead of capturing the build record, which no longer
    // exists when a click comes. If the driver is gone, the click does nothing.
    return [driver = Ref<PhoneCaseManagerScript>(driver), op] {
        if (PhoneCaseManagerScript* d = driver.get()) (d->*op)();
    };
}

std::function<void()> GamePlayBuild::Call(void (PhoneCaseManagerScript::*op)(int), int index) const {
    return [driver = Ref<PhoneCaseManagerScript>(driver), op, index] {
        if (PhoneCaseManagerScript* d = driver.get()) (d->*op)(index);
    };
}

}  // namespace gameplay

void BuildGamePlayScene(World& world) {
    using namespace gameplay;
    const GamePlayPictures art = LoadGamePlayPictures(ChosenCase(world));
    PhoneCaseManagerScript& driver = world.Create("PhoneCaseManager").AddComponent<PhoneCaseManagerScript>();
    GamePlayBuild b{world, art, driver};
    // The order matters: the record's scene pointers start as null, so a builder that reads one
    // must run after the builder that fills it.
    BuildWorkbench(b);
    BuildInterface(b);
    BuildTools(b);
    BuildLayerTemplates(b);
    BuildLaser(b);
    BuildStickers(b);
    BuildFinalShow(b);
    BuildHints(b);
    BuildProgress(b);
    BuildEconomy(b);
    BuildCaseKeeping(b);
    BuildLeaveQuestion(b);
}

}  // namespace content
