/*
 * Drives a game world by hand to check how sound behaves across scene changes, with a busy effect
 * source and with missing parts. Time is advanced through Step and StepSeconds, so a test decides
 * when a clip has ended or a new scene is in place. MakeSoundManager supplies a wired manager, and
 * its OneShots and Looping answers are what the effect and loop tests compare.
 */
#include <gtest/gtest.h>

#include "audio/BgSoundController.h"
#include "audio/SoundManager.h"
#include "platform/audio/Mixer.h"
#include "tests/support/DecorateSounds.h"

using namespace engine;
using decorate_test::MakeSoundManager;

namespace {

// Two scenes that each hold a sound manager and the music object, the way
// every scene of the game does.
struct TwoScenes {
    World world;
    std::vector<SoundManager*> managers;
    std::vector<AudioSource*> music;

    TwoScenes() {
        // Runs when a scene is loaded, so index 0 belongs to MainMenu and index 1 to
        // GamePlayScene. It captures this and the world keeps it for later loads, so a TwoScenes
        // must not be copied or moved.
        auto build = [this](World& w) {
            managers.push_back(MakeSoundManager(w).manager);
            auto& bg = w.Create("BGSound");
            music.push_back(
                &bg.Add<AudioSource>({.clip = decorate_test::TestClip("theme", 5), .loop = true, .playOnAwake = true}));
            bg.AddComponent<BgSoundController>();
        };
        world.AddScene("MainMenu", build);
        world.AddScene("GamePlayScene", build);
        world.LoadSceneNow("MainMenu");
        world.Step();
    }
};

}  // namespace

TEST(SoundManager, TheFirstCopyLivesOnAndLaterCopiesRemoveThemselves) {
    TwoScenes scenes;
    SoundManager* first = scenes.managers[0];
    AudioSource* firstMusic = scenes.music[0];
    EXPECT_EQ(SoundManager::instance.get(), first);
    EXPECT_EQ(BgSoundController::Instance(), firstMusic->GetComponent<BgSoundController>());
    first->PlayLoop(first->bottleSpraySound);

    scenes.world.LoadScene("GamePlayScene");
    scenes.world.Step(2);

    // Proves that the second scene was really built; without it the counts of one below could pass
    // with no second copy ever made.
    ASSERT_EQ(scenes.managers.size(), 2u);
    EXPECT_EQ(SoundManager::instance.get(), first);
    EXPECT_EQ(BgSoundController::Instance(), firstMusic->GetComponent<BgSoundController>());
    // Only one manager and one music object are left, and both still play.
    EXPECT_EQ(scenes.world.FindObjectsOfType<SoundManager>().size(), 1u);
    EXPECT_EQ(scenes.world.FindObjectsOfType<BgSoundController>().size(), 1u);
    EXPECT_TRUE(first->loopSource->isPlaying());
    EXPECT_TRUE(firstMusic->isPlaying());
}

TEST(SoundManager, PlayCompleteWaitsForTheEffectSourceToFallSilent) {
    World world;
    auto sounds = MakeSoundManager(world);
    SoundManager& m = *sounds.manager;

    m.PlayEffect(m.buttonClick);
    m.PlayComplete(m.rewardCollectSound);  // the click still sounds
    EXPECT_EQ(sounds.OneShots("rewardCollectSound"), 0);

    world.StepSeconds(0.5);  // the 0.25 s click has ended
    m.PlayComplete(m.rewardCollectSound);
    // A count of 1 also shows that the refused call was dropped and not queued, since a queued one
    // would have made it 2.
    EXPECT_EQ(sounds.OneShots("rewardCollectSound"), 1);

    // Plain effects overlap whatever plays.
    m.PlayEffect(m.wipeSound);
    m.PlayEffect(m.wipeSound);
    EXPECT_EQ(sounds.OneShots("wipeSound"), 2);
}

TEST(SoundManager, ALoopIsReplacedByTheNextAndStopEmptiesTheSource) {
    World world;
    auto sounds = MakeSoundManager(world);
    SoundManager& m = *sounds.manager;

    // Spray bottle pressed, then the hair dryer without releasing.
    m.PlayLoop(m.bottleSpraySound);
    m.PlayLoop(m.hairDryerSound);
    world.Step();
    EXPECT_EQ(sounds.Looping(), "hairDryerSound");
    // A single voice means the spray was stopped, not left running under the dryer.
    EXPECT_EQ(world.Service<Mixer>().voiceCount(), 1);

    LogCapture log;
    m.StopLoop();
    EXPECT_EQ(sounds.Looping(), "");
    EXPECT_EQ(m.loopSource->clip, nullptr);
    m.StopLoop();  // idle: nothing happens and nothing is said
    EXPECT_TRUE(log.lines().empty());
}

TEST(SoundManager, WithoutItsSourcesItStaysSilentAndSaysWhy) {
    World world;
    // Added bare instead of through MakeSoundManager, so the sources are still unset when the
    // calls arrive.
    auto& m = world.Create("SoundManager").AddComponent<SoundManager>();
    LogCapture log;
    m.PlayEffect(nullptr);
    m.PlayLoop(nullptr);
    m.StopLoop();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SoundManager has no effectSource"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SoundManager has no loopSource"));
}
