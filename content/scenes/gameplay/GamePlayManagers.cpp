/*
 * Builds the sound manager and the music object in a world from one shared bank of clips. The bank
 * is made on first use and handed by reference to both makers, which copy its clip handles into
 * the components they create. Nothing here checks for existing managers, so each call creates a
 * new set.
 */
#include "content/scenes/gameplay/GamePlayManagers.h"

#include "audio/BgSoundController.h"
#include "audio/SoundManager.h"
#include "content/sound/SoundBank.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"

using namespace engine;

namespace content {

const SoundBank& GameSounds() {
    // Built on the first call; the static keeps the returned reference valid for later callers,
    // whichever world they serve.
    static const SoundBank bank = BuildSoundBank();
    return bank;
}

namespace {

void MakeSoundManager(World& world, const SoundBank& bank) {
    GameObject& object = world.Create("SoundManager");
    // Both sources are children of the manager's object. Effects and loops have separate sources,
    // so a looping tool sound and a single click need not share one.
    auto& effect = world.Create("EffectSource", &object.transform()).AddComponent<AudioSource>();
    // Starts with no clip; only the looping is fixed here.
    auto& loop = world.Create("LoopSource", &object.transform()).Add<AudioSource>({.clip = nullptr, .loop = true});
    auto& manager = object.AddComponent<SoundManager>();
    manager.effectSource = effect;
    manager.loopSource = loop;
    manager.buttonClick = bank.buttonClick;
    manager.mainScrollerClick = bank.mainScrollerClick;
    manager.scrolerItemClick = bank.scrolerItemClick;
    manager.selectionClick = bank.selectionClick;
    manager.machineSingleSound = bank.machineSingleSound;
    manager.machineloopSound = bank.machineloopSound;
    manager.bottleSpraySound = bank.bottleSpraySound;
    manager.waterSpraySound = bank.waterSpraySound;
    manager.hairDryerSound = bank.hairDryerSound;
    manager.wipeSound = bank.wipeSound;
    manager.rewardCollectSound = bank.rewardCollectSound;
    manager.rewardFailSound = bank.rewardFailSound;
    manager.finalSound = bank.finalSound;
}

void MakeBackgroundMusic(World& world, const SoundBank& bank) {
    GameObject& music = world.Create("BGSound");
    // 0.5 is the volume the settings give the music when it is on.
    music.Add<AudioSource>({.clip = bank.backgroundMusic, .loop = true, .volume = 0.5f, .playOnAwake = true});
    music.AddComponent<BgSoundController>();
}

}  // namespace

void MakeLongLivedManagers(World& world) {
    const SoundBank& bank = GameSounds();
    MakeSoundManager(world, bank);
    MakeBackgroundMusic(world, bank);
}

}  // namespace content
