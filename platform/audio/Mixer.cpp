/*
 * Sums the playing voices into stereo frames and moves commands and finished voices between the
 * two threads. A command waits in pending_ until Flush puts it in inbox_; Mix takes it from there
 * into work_ and applies it before mixing. Finished voices return through retired_, and Collect
 * then drops their live_ entries and their clips. live_ is the game thread's own view: a stop
 * erases the entry at once, while the voice itself may still be fading out on the audio side.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

namespace {
// Room on the audio side for the live voices plus the ones still fading out,
// reserved up front so the audio thread never allocates.
constexpr size_t kVoiceRoom = Mixer::kMaxVoices * 4;
// A change from 0 to 1 takes all 256 frames; a fade from 0.5 to 0 takes 128.
constexpr float kRampStep = 1.0f / Mixer::kRampFrames;

// Leaves quiet material untouched and bends peaks of a loud sum smoothly
// towards 1 instead of clipping them.
inline float SoftLimit(float x) {
    // The curve meets the straight part at the knee with slope 1, so there is no kink. A sum of
    // 1.0 gives 0.8 + 0.2 * tanh(1), about 0.95.
    constexpr float knee = 0.8f;
    float a = std::fabs(x);
    if (a <= knee) return x;
    float bent = knee + (1 - knee) * std::tanh((a - knee) / (1 - knee));
    return x < 0 ? -bent : bent;
}

inline float ToFloat(float s) { return s; }
inline float ToFloat(int16_t s) { return Int16ToFloat(s); }
}  // namespace

Mixer::Mixer(World&) {
    voices_.reserve(kVoiceRoom);
    retired_.reserve(kVoiceRoom * 2);
    // Collect swaps this vector with retired_, so it needs the same room, or the audio thread
    // would be handed a smaller buffer and have to grow it.
    collected_.reserve(kVoiceRoom * 2);
    work_.reserve(256);
}

Mixer::~Mixer() = default;

// ---------------------------------------------------------------- audio thread

void Mixer::Mix(float* out, int frames) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // work_ is empty here, so the swap also empties inbox_. The lock covers just this
        // exchange, and the game thread never waits for the mixing.
        std::swap(inbox_, work_);
    }
    for (Command& c : work_) Apply(c);
    work_.clear();

    std::fill(out, out + static_cast<size_t>(std::max(frames, 0)) * kChannels, 0.0f);
    for (Voice& v : voices_) MixVoice(v, out, frames);
    for (int i = 0; i < frames * kChannels; ++i) out[i] = SoftLimit(out[i]);
    RetireFinished();
}

void Mixer::Apply(Command& c) {
    switch (c.kind) {
        case Command::Kind::Start: {
            Voice v;
            v.id = c.voice;
            v.source = c.source;
            v.clip = std::move(c.clip);
            v.loop = c.loop;
            v.scale = c.scale;
            // Gain and target start equal, so a new sound has no fade-in and its attack is heard
            // in full.
            v.gain = v.target = c.gain * c.scale;
            // No room (or nothing to play): straight back as finished.
            v.done = voices_.size() >= kVoiceRoom || !v.clip || v.clip->empty();
            if (v.done) {
                std::lock_guard<std::mutex> lock(mutex_);
                // Handed back rather than dropped, because Collect needs the id to clear the live_
                // entry; without that the source would count as playing for good.
                retired_.push_back(std::move(v));
            } else {
                voices_.push_back(std::move(v));
            }
            break;
        }
        case Command::Kind::Stop:
        case Command::Kind::StopSource:
            for (Voice& v : voices_) {
                bool hit = c.kind == Command::Kind::Stop ? v.id == c.voice : v.source == c.source;
                if (!hit) continue;
                // Not heard yet: gone at once, no fade needed.
                if (v.position == 0) v.done = true;
                // Besides starting the fade, this makes later Gain commands skip the voice, so a
                // volume change cannot raise it again.
                v.stopping = true;
                v.target = 0;
            }
            break;
        case Command::Kind::Gain:
            for (Voice& v : voices_)
                if (v.source == c.source && !v.stopping) v.target = c.gain * v.scale;
            break;
        case Command::Kind::Loop:
            for (Voice& v : voices_)
                if (v.id == c.voice) v.loop = c.loop;
            break;
    }
}

void Mixer::MixVoice(Voice& v, float* out, int frames) {
    if (v.done) return;
    if (const float* f = v.clip->floatData()) MixFrames(v, f, out, frames);
    else
        MixFrames(v, v.clip->int16Data(), out, frames);
}

template <class S>
void Mixer::MixFrames(Voice& v, const S* data, float* out, int frames) {
    const size_t length = v.clip->samples();
    const bool stereo = v.clip->channels() == 2;
    for (int i = 0; i < frames; ++i) {
        if (v.position >= length) {
            if (!v.loop) break;
            v.position = 0;  // seamless: the next frame is the clip's first
        }
        if (v.gain != v.target) {
            // The min and max land exactly on the target, which ends the ramp: going from 0.5 to
            // 0.498 is less than one step of 1/256, and would otherwise swing around the target.
            v.gain = v.gain < v.target ? std::min(v.gain + kRampStep, v.target)
                                       : std::max(v.gain - kRampStep, v.target);
        }
        if (v.stopping && v.gain <= 0) break;
        size_t at = v.position * (stereo ? 2 : 1);
        float left = ToFloat(data[at]);
        float right = stereo ? ToFloat(data[at + 1]) : left;
        out[2 * i] += left * v.gain;
        out[2 * i + 1] += right * v.gain;
        ++v.position;
    }
    // Tested after the loop, so a clip whose last frame fills the end of the block is finished now
    // and not one block later.
    if ((v.stopping && v.gain <= 0) || (!v.loop && v.position >= length)) v.done = true;
}

void Mixer::RetireFinished() {
    // Spares the lock in blocks where nothing ended.
    if (std::none_of(voices_.begin(), voices_.end(), [](const Voice& v) { return v.done; })) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (Voice& v : voices_)
            if (v.done) retired_.push_back(std::move(v));
    }
    // Moving a voice copies its plain fields, so done is still set on the entries emptied above.
    std::erase_if(voices_, [](const Voice& v) { return v.done; });
}

// ---------------------------------------------------------------- game thread

void Mixer::AttachDevice() { deviceAttached_ = true; }
void Mixer::DetachDevice() { deviceAttached_ = false; }

void Mixer::Flush() {
    if (pending_.empty()) return;
    std::lock_guard<std::mutex> lock(mutex_);
    // inbox_ still holds commands when Mix has not run since the last hand-over. New ones then go
    // behind them, so a stop cannot overtake its start.
    if (inbox_.empty()) {
        std::swap(inbox_, pending_);
    } else {
        for (Command& c : pending_) inbox_.push_back(std::move(c));
        pending_.clear();
    }
}

void Mixer::Collect() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        std::swap(retired_, collected_);
    }
    // A voice stopped from the game side has already left live_, and its id then matches nothing.
    for (const Voice& v : collected_) std::erase_if(live_, [&](const LiveVoice& l) { return l.id == v.id; });
    collected_.clear();  // the clips are let go here, on the game thread
}

uint64_t Mixer::StartVoice(uint32_t source, AssetRef<AudioClip> clip, float sourceGain, float scale, bool loop,
                           bool oneShot) {
    if (!clip || clip->empty()) return 0;
    // Voices that have finished since the last collection must not count towards the limit.
    Collect();
    if (live_.size() >= static_cast<size_t>(kMaxVoices)) {
        // Entries are appended as voices start, so the first one-shot found is the oldest. Clip
        // voices are never stolen.
        auto oldest = std::find_if(live_.begin(), live_.end(), [](const LiveVoice& l) { return l.oneShot; });
        if (oldest == live_.end()) {
            Log::Warning("Audio: " + std::to_string(kMaxVoices) + " voices are playing; '" + clip->name +
                         "' is not started");
            return 0;
        }
        StopVoice(oldest->id);
    }
    uint64_t id = ++lastVoiceId_;
    live_.push_back({id, source, oneShot});
    Queue({.kind = Command::Kind::Start,
           .voice = id,
           .source = source,
           .clip = std::move(clip),
           .gain = sourceGain,
           .scale = scale,
           .loop = loop});
    return id;
}

void Mixer::StopVoice(uint64_t voice) {
    if (voice == 0) return;
    std::erase_if(live_, [&](const LiveVoice& l) { return l.id == voice; });
    Queue({.kind = Command::Kind::Stop, .voice = voice});
}

void Mixer::StopSource(uint32_t source) {
    std::erase_if(live_, [&](const LiveVoice& l) { return l.source == source; });
    Queue({.kind = Command::Kind::StopSource, .source = source});
}

void Mixer::SetSourceGain(uint32_t source, float gain) {
    Queue({.kind = Command::Kind::Gain, .source = source, .gain = gain});
}

void Mixer::SetVoiceLoop(uint64_t voice, bool loop) {
    if (voice != 0) Queue({.kind = Command::Kind::Loop, .voice = voice, .loop = loop});
}

bool Mixer::VoicePlaying(uint64_t voice) {
    Collect();
    return std::any_of(live_.begin(), live_.end(), [&](const LiveVoice& l) { return l.id == voice; });
}

bool Mixer::SourcePlaying(uint32_t source) {
    Collect();
    return std::any_of(live_.begin(), live_.end(), [&](const LiveVoice& l) { return l.source == source; });
}

int Mixer::voiceCount() {
    Collect();
    return static_cast<int>(live_.size());
}

void Mixer::AddSource(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void Mixer::RemoveSource(AudioSource& source) { std::erase(sources_, &source); }

void Mixer::Report(const AudioEvent& event) {
    if (listener_) listener_(event);
}

void Mixer::MixOwnShare(World& world) {
    // Whole frames are mixed and the fraction is carried over. A step of 1/144 s owes 306.25
    // frames: 306 are mixed, and the remaining 0.25 adds up to an extra frame every fourth step.
    frameDebt_ += static_cast<double>(world.time().unscaledDeltaTime) * AudioClip::kFrequency;
    int frames = static_cast<int>(frameDebt_);
    if (frames <= 0) return;
    frameDebt_ -= frames;
    scratch_.resize(static_cast<size_t>(frames) * kChannels);
    Mix(scratch_.data(), frames);
    if (sink_) sink_(scratch_.data(), frames);
}

void Mixer::Run(Phase phase, World& world) {
    if (phase == Phase::Input) {
        // The order matters: flushing first lets this mix hear what the previous frame queued, and
        // collecting last releases voices that ended in this very mix.
        Flush();
        if (!deviceAttached_) MixOwnShare(world);
        Collect();
    } else if (phase == Phase::EndFrame) {
        // By index: a sync reports events, and a listener may touch sources.
        for (size_t i = 0; i < sources_.size(); ++i) sources_[i]->SyncToMixer();
    }
}

}  // namespace engine
