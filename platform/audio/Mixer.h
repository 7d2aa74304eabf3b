// The world's audio mixer: every playing voice (a source's own clip and each
// one-shot) summed into interleaved stereo float frames at 44100 Hz.
//
// Threading — two sides that share nothing but two small locked lists:
//  * Game thread: everything except Mix(). AudioSource is the only caller of
//    the voice operations; game components use AudioSource, never the mixer,
//    and never lock anything.
//  * Audio thread: Mix(). It alone owns the voices and reads the clips they
//    hold (clips are immutable). In headless runs Mix() is called on the game
//    thread instead, once a frame, so tests and recordings are deterministic.
//  * Commands (start, stop, gain, loop) are queued on the game thread and
//    handed to the audio thread once a frame, at the start of the next frame,
//    so everything a frame changed is heard together (a sound started and
//    stopped in one frame is never heard). Finished voices travel back the
//    same way, so their clips are released on the game thread.
//  * A device that calls Mix() from its own thread must AttachDevice() first
//    and stop calling Mix() before the World is destroyed.
#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioEvent.h"
#include "platform/core/System.h"

namespace engine {

class AudioSource;

class Mixer : public System {
public:
    static constexpr int kChannels = 2;
    // Voices alive at once; a further start steals the oldest one-shot.
    static constexpr int kMaxVoices = 64;
    // Gain changes and stops slide over this many frames (about 6 ms) so
    // they do not click.
    static constexpr int kRampFrames = 256;

    explicit Mixer(World& world);
    ~Mixer() override;

    // --- Audio thread (or the game thread in headless runs)
    // Overwrites out with frames * 2 interleaved samples.
    void Mix(float* out, int frames);

    // --- Game thread: device and listeners
    // With a device attached the device pulls Mix(); without one the mixer
    // mixes each frame's share of real time itself and hands it to the sink.
    void AttachDevice();
    void DetachDevice();
    bool deviceAttached() const { return deviceAttached_; }
    using OutputSink = std::function<void(const float* interleaved, int frames)>;
    void SetOutputSink(OutputSink sink) { sink_ = std::move(sink); }
    using EventListener = std::function<void(const AudioEvent&)>;
    void SetEventListener(EventListener listener) { listener_ = std::move(listener); }
    // Hands the queued commands to the audio thread now; the mixer does this
    // itself at the start of every frame.
    void Flush();

    // --- Game thread: voices, for AudioSource
    uint32_t NewSourceId() { return ++lastSourceId_; }
    // Returns the voice id, or 0 when nothing was started (no clip).
    uint64_t StartVoice(uint32_t source, AssetRef<AudioClip> clip, float sourceGain, float scale, bool loop,
                        bool oneShot);
    void StopVoice(uint64_t voice);
    void StopSource(uint32_t source);
    void SetSourceGain(uint32_t source, float gain);
    void SetVoiceLoop(uint64_t voice, bool loop);
    bool VoicePlaying(uint64_t voice);
    bool SourcePlaying(uint32_t source);
    int voiceCount();
    // Sources whose volume, mute and loop are pushed at every frame's end.
    void AddSource(AudioSource& source);
    void RemoveSource(AudioSource& source);
    void Report(const AudioEvent& event);

    void Run(Phase phase, World& world) override;

private:
    struct Command {
        enum class Kind { Start, Stop, StopSource, Gain, Loop };
        Kind kind = Kind::Start;
        uint64_t voice = 0;
        uint32_t source = 0;
        AssetRef<AudioClip> clip{};
        float gain = 0;
        float scale = 0;
        bool loop = false;
    };
    struct Voice {
        uint64_t id = 0;
        uint32_t source = 0;
        AssetRef<AudioClip> clip;
        size_t position = 0;
        bool loop = false;
        float scale = 1;
        float gain = 0;    // now
        float target = 0;  // where the ramp heads
        bool stopping = false;
        bool done = false;
    };
    struct LiveVoice {
        uint64_t id;
        uint32_t source;
        bool oneShot;
    };

    // Audio thread.
    void Apply(Command& c);
    void MixVoice(Voice& v, float* out, int frames);
    template <class S>
    void MixFrames(Voice& v, const S* data, float* out, int frames);
    void RetireFinished();
    // Game thread.
    void Queue(Command c) { pending_.push_back(std::move(c)); }
    void Collect();
    void MixOwnShare(World& world);

    bool deviceAttached_ = false;
    OutputSink sink_;
    EventListener listener_;
    uint32_t lastSourceId_ = 0;
    uint64_t lastVoiceId_ = 0;
    std::vector<LiveVoice> live_;
    std::vector<Command> pending_;
    std::vector<Voice> collected_;
    std::vector<AudioSource*> sources_;
    std::vector<float> scratch_;
    double frameDebt_ = 0;  // sample frames owed to the headless clock

    // Shared, under mutex_.
    std::mutex mutex_;
    std::vector<Command> inbox_;
    std::vector<Voice> retired_;

    // Audio thread only.
    std::vector<Command> work_;
    std::vector<Voice> voices_;
};

}  // namespace engine
