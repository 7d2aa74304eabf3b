/*
 * Checks the mixer through the sound it puts out, mostly with clips of one constant level, so that
 * a sample reads back as the sum of the voices playing. AudioSource calls queue up until Pull or a
 * world step hands them over; Pull then mixes a chosen number of stereo frames. Where a voice is
 * replaced, stopped or stolen, the tests mix past the ramp before judging the level. The last test
 * mixes on a second thread while the game side keeps changing voices.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>

#include "AudioTestKit.h"
#include "platform/audio/AudioRecorder.h"

using namespace engine;
using audio_test::Last;
using audio_test::Level;
using audio_test::MakeSource;
using audio_test::Pull;

namespace {
// Eight frames past the ramp, so that the last frame pulled has a settled level.
constexpr int kAfterRamp = Mixer::kRampFrames + 8;
}

TEST(Mixer, OneShotsOverlapASecondLoopReplacesTheFirstAndStopClearsAll) {
    World world;
    AudioSource& source = MakeSource(world, "SoundManager");
    source.PlayOneShot(Level("click", 0.1f, 10000));
    source.PlayOneShot(Level("reward", 0.2f, 10000));
    source.clip = Level("spray", 0.05f, 500);
    source.loop = true;
    source.Play();
    // 0.1 + 0.2 + 0.05: two one-shots and the loop.
    EXPECT_NEAR(Last(Pull(world, 100)), 0.35f, 1e-5f);

    // The new loop takes over; the old one fades out, the one-shots go on.
    source.clip = Level("dryer", 0.3f, 500);
    source.Play();
    // 0.1 + 0.2 + 0.3. Had spray not faded out, the sum would be 0.65 and the count below 4.
    EXPECT_NEAR(Last(Pull(world, kAfterRamp)), 0.6f, 1e-5f);
    EXPECT_EQ(world.Service<Mixer>().voiceCount(), 3);

    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(Last(Pull(world, kAfterRamp)), 0.0f);
    EXPECT_EQ(world.Service<Mixer>().voiceCount(), 0);
}

TEST(Mixer, AOneShotEndsAfterItsLength) {
    World world;
    auto& recorder = world.Service<AudioRecorder>();
    recorder.StartCapture();
    AudioSource& source = MakeSource(world, "Effects");
    source.PlayOneShot(Level("click", 0.5f, 4410));  // 0.1 s: six frames at 60 Hz

    // Five steps mix 3675 of the 4410 frames, so one step's worth is left. The sixth uses it up,
    // and the seventh captures the silence after it.
    world.Step(5);
    EXPECT_TRUE(source.isPlaying());
    world.Step(1);
    EXPECT_FALSE(source.isPlaying());
    world.Step(1);

    const auto& out = recorder.captured();
    ASSERT_EQ(recorder.capturedFrames(), 7u * 735u);
    // Left and right alternate, so 2 * n is the left sample of frame n. Frame 4409 is the last of
    // the click and still at full level: a clip that runs out is not faded.
    EXPECT_EQ(out[2 * 4409], 0.5f);
    EXPECT_EQ(out[2 * 4410], 0.0f);
    EXPECT_EQ(out.back(), 0.0f);
}

TEST(Mixer, VolumeMuteAndScaleSetTheLevel) {
    // The expected level is the clip's 0.5 times the volume, held to at most 1, times the scale:
    // 0.5 * 0.5 * 0.5 = 0.125 in the third case. Mute makes it zero whatever the others are.
    struct Case {
        float volume;
        bool mute;
        float scale;
        float expected;
    } cases[] = {
        {1, false, 1, 0.5f}, {0.5f, false, 1, 0.25f}, {0.5f, false, 0.5f, 0.125f},
        {0, false, 1, 0},    {1, true, 1, 0},         {3, false, 1, 0.5f},  // clamped to 1
    };
    for (const Case& c : cases) {
        World world;
        AudioSource& source = MakeSource(world, "Effects");
        source.volume = c.volume;
        source.mute = c.mute;
        source.PlayOneShot(Level("tone", 0.5f, 20000), c.scale);
        EXPECT_NEAR(Last(Pull(world, 64)), c.expected, 1e-6f) << c.volume << " " << c.mute << " " << c.scale;
    }

    // A change while playing reaches the voice at the frame's end, smoothly.
    World world;
    AudioSource& source = MakeSource(world, "Music");
    source.clip = Level("music", 0.5f, 100000);
    source.Play();
    // Gets the music going at its full 0.5 first, so that the new volume has a level to glide down
    // from.
    world.Step(1);
    source.volume = 0.5f;
    world.Step(1);
    auto out = Pull(world, kAfterRamp);
    EXPECT_GT(out[0], 0.25f);  // still on its way down
    EXPECT_NEAR(Last(out), 0.25f, 1e-6f);
}

TEST(Mixer, ALoopingClipWrapsWithoutAGap) {
    constexpr size_t kFrames = 100;
    std::vector<float> mono, stereo;
    std::vector<int16_t> shorts;
    for (size_t i = 0; i < kFrames; ++i) {
        mono.push_back(static_cast<float>(i) / kFrames - 0.5f);
        // The left channel is constant and the right one falls from 0 to -0.495, so swapped
        // channels would show.
        stereo.insert(stereo.end(), {0.25f, -0.5f * static_cast<float>(i) / kFrames});
        shorts.insert(shorts.end(), {static_cast<int16_t>(i * 200), static_cast<int16_t>(-1000)});
    }
    AssetRef<AudioClip> clips[] = {AudioClip::FromFloat("mono", 1, mono), AudioClip::FromFloat("stereo", 2, stereo),
                                   AudioClip::FromInt16("int16", 2, shorts)};
    for (const auto& clip : clips) {
        World world;
        AudioSource& source = MakeSource(world, "Loop");
        source.clip = clip;
        source.loop = true;
        source.Play();
        // Moves the loop to frame 37 of its second round. The next pull starts there and wraps at
        // i = 63 and i = 163.
        auto out = Pull(world, 137);
        out = Pull(world, 213);  // wraps inside a pull and across two pulls
        for (size_t i = 0; i < 213; ++i) {
            size_t f = (137 + i) % kFrames;
            // Compared exactly, since at full volume the samples must come through unchanged. The
            // assertion stops at the first wrong frame and spares hundreds of repeats.
            ASSERT_EQ(out[2 * i], clip->Sample(f, 0)) << clip->name << " frame " << i;
            ASSERT_EQ(out[2 * i + 1], clip->Sample(f, 1)) << clip->name << " frame " << i;
        }
        EXPECT_TRUE(source.isPlaying());
    }
}

TEST(Mixer, ASoundStartedAndStoppedInOneFrameIsNeverHeard) {
    World world;
    AudioSource& source = MakeSource(world, "Loop");
    source.clip = Level("spray", 0.5f, 1000);
    source.Play();
    source.Stop();
    auto out = Pull(world, 64);
    // The clip's level is positive, so the maximum over all samples would catch even a short burst
    // of it.
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0.0f);
}

TEST(Mixer, LoudSumsAreBentBelowFullScale) {
    World world;
    AudioSource& source = MakeSource(world, "Effects");
    // Four voices add up to 3.6, far over full scale; the result must come close to 1 without
    // passing it.
    for (int i = 0; i < 4; ++i) source.PlayOneShot(Level("loud", 0.9f, 1000));
    float level = Last(Pull(world, 64));
    EXPECT_LE(level, 1.0f);
    EXPECT_GT(level, 0.95f);
}

TEST(Mixer, VoicesBeyondTheLimitStealTheOldestOneShot) {
    World world;
    AudioSource& source = MakeSource(world, "Effects");
    // The level is tiny so that the sum stays far from full scale and still tells how many voices
    // sound.
    auto clip = Level("click", 0.001f, 100000);
    for (int i = 0; i < Mixer::kMaxVoices + 5; ++i) source.PlayOneShot(clip);
    EXPECT_EQ(world.Service<Mixer>().voiceCount(), Mixer::kMaxVoices);
    // The stolen voices need the ramp to fade out; after it only the permitted number is left in
    // the sum.
    EXPECT_NEAR(Last(Pull(world, kAfterRamp)), 0.001f * Mixer::kMaxVoices, 1e-5f);
}

// A device thread pulls the mixer while the game plays and stops sounds.
TEST(Mixer, ADeviceThreadMixesWhileTheGameChangesVoices) {
    World world;
    auto& mixer = world.Service<Mixer>();
    // Attached before the thread starts and detached after it is joined, so the mixer counts as
    // having a device for as long as the thread mixes.
    mixer.AttachDevice();
    AudioSource& loop = MakeSource(world, "Loop");
    AudioSource& effects = MakeSource(world, "Effects");
    auto click = Level("click", 0.1f, 300);
    loop.loop = true;

    // These two are the test's own data shared between the threads. Each is atomic, as one side
    // writes while the other reads.
    std::atomic<bool> running{true};
    std::atomic<int> pulls{0};
    std::thread device([&] {
        std::vector<float> out(512 * 2);
        while (running) {
            mixer.Mix(out.data(), 512);
            pulls++;
        }
    });
    for (int frame = 0; frame < 300; ++frame) {
        effects.PlayOneShot(click);
        // Makes a new clip each frame and drops the source's hold on the last one, whose voice may
        // still be fading on the device thread.
        loop.clip = Level(frame % 2 ? "a" : "b", 0.2f, 700);
        loop.Play();
        loop.volume = static_cast<float>(frame % 10) / 10;
        if (frame % 7 == 0) effects.Stop();
        world.Step(1);
    }
    loop.Stop();
    effects.Stop();
    // Hands the two stops over to the mixer.
    world.Step(1);
    // The pull under way may have begun before the stops were handed over. Waiting for three makes
    // sure that later ones have started after them and had time to silence the voices.
    int seen = pulls.load();
    while (pulls.load() < seen + 3) std::this_thread::yield();
    running = false;
    // Joined before the mixer is detached and the world goes, since the thread uses both the mixer
    // and the locals captured by reference.
    device.join();
    mixer.DetachDevice();
    EXPECT_EQ(mixer.voiceCount(), 0);
    EXPECT_FALSE(loop.isPlaying());
}
