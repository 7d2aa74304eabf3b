/*
 * Prepares a world's screen and preferences, installs the game in it and finds its objects for
 * tests. Begin has to run the first frames before driver can be used. A refused start or a failed
 * lookup throws, so callers get valid references.
 */
#include "tests/support/gameplay/GamePlayFixture.h"

#include <stdexcept>

#include "content/Game.h"
#include "platform/prefs/Prefs.h"

using namespace engine;

GamePlayFixture::GamePlayFixture(GamePlayOptions options)
    : worldPtr(std::make_unique<World>()), world(*worldPtr), hand(world) {
    Log::SetStderr(false);
    world.screen().width = options.width;
    world.screen().height = options.height;
    world.screen().safeArea = {0, 0, float(options.width), float(options.height)};
    world.Service<Prefs>().Configure(options.dataDir.empty() ? dir.path() : options.dataDir);
    // Written after Configure has chosen the directory and before InstallGame, so the game finds
    // it already stored.
    if (options.storedCase) world.Service<Prefs>().SetInt("CaseSelect", *options.storedCase);
    const std::string refused = content::InstallGame(world, {.scene = "GamePlayScene", .caseIndex = options.caseIndex});
    if (!refused.empty()) throw std::runtime_error("the game refused to start: " + refused);
}

PhoneCaseManagerScript& GamePlayFixture::driver() const {
    PhoneCaseManagerScript* d = PhoneCaseManagerScript::instance.get();
    if (!d) throw std::runtime_error("the gameplay scene's driver has not started");
    return *d;
}

void GamePlayFixture::Begin() { hand.Frames(3); }

GameObject& GamePlayFixture::At(const std::string& path) const {
    GameObject* o = world.FindByPath(path, true);
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
}

GameObject& GamePlayFixture::ItemOf(const Ref<GameObject>& scroller, int i) const {
    Transform* row = scroller ? scroller->transform().Find("Viewport/Content") : nullptr;
    // A null scroller, a missing row and an index past the end all end in this one error.
    if (!row || i >= row->childCount()) throw std::runtime_error("no item " + std::to_string(i));
    GameObject& item = row->GetChild(i)->gameObject();
    // An item whose name ends in "Card" is a wrapper, and its first child is returned instead.
    return item.name().ends_with("Card") ? item.transform().GetChild(0)->gameObject() : item;
}
