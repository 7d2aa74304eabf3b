/*
 * Checks the two things AudioRecorder keeps: a list of audio events and the mixed sound, which it
 * can write as a WAV file. The tests act on sources in a World and step it, which moves the frame
 * number on and mixes the sound. Calls such as Play are listed under the frame they are made in,
 * while a changed volume or mute is noticed by the next step. Capturing has to be started before
 * the sound that is to be kept.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "AudioTestKit.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/audio/WavFile.h"
#include "tests/support/TempDir.h"

using namespace engine;
using audio_test::Level;
using audio_test::MakeSource;

TEST(AudioRecorder, KeepsEveryCallWithClipObjectAndFrame) {
    World world;
    auto& recorder = world.Service<AudioRecorder>();
    AudioSource& effects = MakeSource(world, "SoundManager");
    AudioSource& loop = MakeSource(world, "LoopSource");
    auto click = Level("buttonClick", 0.2f, 100);

    world.Step(2);
    effects.PlayOneShot(click, 0.5f);
    loop.clip = Level("waterSpraySound", 0.2f, 100);
    loop.Play();
    world.Step(1);
    // Both fields are set in frame 3 and listed under frame 4. The mute on SoundManager comes
    // first in the list although it is set second here.
    loop.volume = 0;  // a settings toggle
    effects.mute = true;
    world.Step(1);
    loop.Stop();

    auto Event = [](AudioEventKind k, const char* clip, const char* object, uint64_t frame, float value) {
        return AudioEvent{k, clip, object, frame, value};
    };
    std::vector<AudioEvent> expected = {
        Event(AudioEventKind::PlayOneShot, "buttonClick", "SoundManager", 2, 0.5f),
        Event(AudioEventKind::Play, "waterSpraySound", "LoopSource", 2, 1),
        Event(AudioEventKind::Mute, "", "SoundManager", 4, 1),
        Event(AudioEventKind::Volume, "waterSpraySound", "LoopSource", 4, 0),
        Event(AudioEventKind::Stop, "waterSpraySound", "LoopSource", 4, 0),
    };
    ASSERT_EQ(recorder.events().size(), expected.size());
    // Comparing the descriptions makes a mismatch readable. The size is asserted first, so the
    // index stays inside both lists.
    for (size_t i = 0; i < expected.size(); ++i) {
        const AudioEvent& got = recorder.events()[i];
        EXPECT_EQ(Describe(got), Describe(expected[i]));
    }
    EXPECT_EQ(Describe(expected[0]), "frame 2 PlayOneShot buttonClick on SoundManager (0.5)");
    EXPECT_EQ(recorder.Count(AudioEventKind::Play), 1);
    EXPECT_EQ(recorder.Count(AudioEventKind::PlayOneShot, "buttonClick"), 1);
}

TEST(AudioRecorder, WritesTheCapturedMixAsWav) {
    testing_support::TempDir dir;
    World world;
    auto& recorder = world.Service<AudioRecorder>();
    recorder.StartCapture();
    MakeSource(world, "Effects").PlayOneShot(Level("tone", 0.5f, 2000));
    world.Step(3);
    std::string path = (dir.path() / "out.wav").string();
    ASSERT_TRUE(recorder.WriteWav(path));

    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    // 44 bytes of header, then three steps of 735 frames (44100 / 60) at 4 bytes, two 16-bit
    // channels: 8864 bytes.
    ASSERT_EQ(bytes.size(), 44u + 3u * 735u * 4u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "WAVE");
    // WAV stores the low byte first, so the second byte is shifted up.
    auto At16 = [&](size_t i) { return static_cast<int16_t>(bytes[i] | bytes[i + 1] << 8); };
    EXPECT_EQ(At16(22), 2);             // channels
    EXPECT_EQ(At16(44), 16384);         // first left sample, 0.5
    // The tone fills frames 0 to 1999 of the 2205 captured, so frame 2000 is the first silent one.
    EXPECT_EQ(At16(44 + 2000 * 4), 0);  // the tone has ended

    LogCapture log;
    // The folder "missing" is never created, so the file cannot be opened. The log capture begins
    // after the good write and holds this failure alone.
    EXPECT_FALSE(recorder.WriteWav((dir.path() / "missing" / "out.wav").string()));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
}
