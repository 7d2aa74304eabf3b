/*
 * Checks what starts an AudioSource, what silences it, what a copy takes along and how requests
 * without a usable clip are turned down. Each scenario runs in a World of its own, so voices and
 * events start from none. Pull hands the pending commands to the mixer and mixes at once, and the
 * tests then judge by the last left sample, the voice count, the recorded events or the log.
 */
#include <gtest/gtest.h>

#include "AudioTestKit.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/core/Log.h"

using namespace engine;
using audio_test::Last;
using audio_test::Level;
using audio_test::MakeSource;
using audio_test::Pull;

TEST(AudioSource, StopsWhenItsObjectIsDeactivatedOrDestroyed) {
    enum class End { DeactivateSelf, DeactivateParent, Destroy, DisableComponent };
    for (End end : {End::DeactivateSelf, End::DeactivateParent, End::Destroy, End::DisableComponent}) {
        World world;
        auto& recorder = world.Service<AudioRecorder>();
        GameObject& parent = world.Create("Tools");
        // The tool is a child of Tools, so switching off the parent has to reach the source
        // without the tool itself being touched.
        GameObject& tool = world.Create("HairDryer", &parent.transform());
        auto& source = tool.AddComponent<AudioSource>();
        source.clip = Level("hairDryerSound", 0.5f, 1000);
        source.loop = true;
        source.Play();
        // Neither sound could end by itself in time: the clip loops and the one-shot has 100000
        // frames. Silence must come from the ending under test.
        source.PlayOneShot(Level("click", 0.5f, 100000));
        world.Step(1);
        ASSERT_TRUE(source.isPlaying());

        switch (end) {
            case End::DeactivateSelf: tool.SetActive(false); break;
            case End::DeactivateParent: parent.SetActive(false); break;
            case End::Destroy: tool.Destroy(); break;
            case End::DisableComponent: source.enabled = false; break;
        }
        world.Step(1);
        // One frame more than the ramp lets the fade-out finish, so the last sample is exactly
        // zero.
        EXPECT_EQ(Last(Pull(world, Mixer::kRampFrames + 1)), 0.0f) << static_cast<int>(end);
        EXPECT_EQ(world.Service<Mixer>().voiceCount(), 0);
        EXPECT_EQ(recorder.Count(AudioEventKind::Stop, "hairDryerSound"), 1);
        // After Destroy the reference may no longer name a live source, so it is not read.
        if (end != End::Destroy) {
            EXPECT_FALSE(source.isPlaying());
        }
    }
}

TEST(AudioSource, PlayOnAwakeStartsTheClipEachTimeTheSourceIsEnabled) {
    World world;
    GameObject& music = world.Create("BGSound");
    // The fields are passed to Add, so playOnAwake is already set when the source is first enabled
    // and it plays without a step.
    auto& source = music.Add<AudioSource>({.clip = Level("music", 0.3f, 1000), .loop = true, .playOnAwake = true});
    EXPECT_TRUE(source.isPlaying());
    music.SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    music.SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    // A level of 0.3 and not 0.6: the start before the deactivation has left no second voice
    // behind.
    EXPECT_NEAR(Last(Pull(world, 64)), 0.3f, 1e-6f);
}

TEST(AudioSource, ACopyTakesTheSettingsButNotWhatPlays) {
    World world;
    GameObject& original = world.Create("BGSound");
    auto& source = original.Add<AudioSource>({.clip = Level("music", 0.3f, 1000), .loop = true, .volume = 0.5f});
    source.Play();
    // Copied while the original plays, which is the state the copy must not take over.
    auto& copy = world.Instantiate(source);
    EXPECT_FALSE(copy.isPlaying());
    EXPECT_EQ(copy.clip, source.clip);
    EXPECT_EQ(copy.volume, 0.5f);
    copy.Stop();  // the copy's stop is its own
    EXPECT_TRUE(source.isPlaying());
}

TEST(AudioSource, BadRequestsAreLoggedAndPlayNothing) {
    World world;
    // Has to exist before the bad calls, as it is what catches their messages.
    LogCapture log;
    AudioSource& source = MakeSource(world, "Effects");
    source.Play();  // no clip
    source.PlayOneShot(nullptr);
    source.PlayOneShot(AudioClip::FromFloat("empty", 1, {}));
    // 60 values in 6 channels would be 10 frames. The clip still comes back as an object, only
    // without samples.
    auto odd = AudioClip::FromFloat("surround", 6, std::vector<float>(60, 0.5f));
    source.PlayOneShot(odd);
    // Disabled last, so that the requests above fail because of their clips and not because the
    // source is off.
    source.enabled = false;
    source.PlayOneShot(Level("click", 0.5f, 100));

    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(odd->empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Play: the audio source on 'Effects' has no clip"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "PlayOneShot on 'Effects' was given no clip"));
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "Audio clip 'surround' has 6 channels; only mono and stereo are supported, the clip is left empty"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "PlayOneShot ignored: the audio source on 'Effects' is disabled"));
    EXPECT_EQ(Last(Pull(world, 64)), 0.0f);
}
