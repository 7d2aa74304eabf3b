/*
 * Turns a component's play and stop calls into mixer voices and keeps those voices in step with
 * the public settings. Register notes the current settings as already sent; after that SyncToMixer
 * compares the fields with the sent copies and passes on the differences. Play and PlayOneShot
 * sync before they start a voice, so it gets the current gain, and a setting changed just before
 * is reported ahead of the play event.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

namespace {
// NaN and negatives read as silence.
float ClampVolume(float v) { return v > 0 ? (v < 1 ? v : 1) : 0; }
}  // namespace

Mixer& AudioSource::mixer() const { return world().Service<Mixer>(); }

float AudioSource::gain() const { return mute ? 0 : ClampVolume(volume); }

void AudioSource::Register() {
    if (registered_) return;
    Mixer& m = mixer();
    // The id is kept over disabling and enabling; only the first registration asks for one.
    if (id_ == 0) id_ = m.NewSourceId();
    m.AddSource(*this);
    registered_ = true;
    // What the voices will start with; later differences are changes.
    sentVolume_ = ClampVolume(volume);
    sentMute_ = mute;
    sentLoop_ = loop;
    sentGain_ = gain();
}

void AudioSource::Release() {
    // Disabling and destroying both end here; whichever comes second finds nothing left to do.
    if (!registered_) return;
    Mixer& m = mixer();
    // Asked before StopSource, which empties the mixer's list for this source and would make the
    // answer false.
    if (m.SourcePlaying(id_)) Report(AudioEventKind::Stop, clip, 0);
    m.StopSource(id_);
    m.RemoveSource(*this);
    clipVoice_ = 0;
    registered_ = false;
}

void AudioSource::OnEnable() {
    Register();
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Release(); }
void AudioSource::OnDestroy() { Release(); }

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning(std::string(what) + " ignored: the audio source on '" + gameObject().name() + "' is disabled", this);
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    Register();
    SyncToMixer();
    Report(AudioEventKind::Play, clip, sentVolume_);
    Mixer& m = mixer();
    // Ends only the previous clip voice, so one-shots sound on. Done before the start, it also
    // frees a place under the voice limit for the replacement.
    m.StopVoice(clipVoice_);
    clipVoice_ = 0;
    if (!clip) {
        Log::Warning("Play: the audio source on '" + gameObject().name() + "' has no clip", this);
        return;
    }
    clipVoice_ = m.StartVoice(id_, clip, sentGain_, 1, loop, false);
}

void AudioSource::Stop() {
    Report(AudioEventKind::Stop, clip, 0);
    if (!registered_) return;
    mixer().StopSource(id_);
    clipVoice_ = 0;
}

void AudioSource::PlayOneShot(const AssetRef<AudioClip>& oneShot, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    Register();
    SyncToMixer();
    Report(AudioEventKind::PlayOneShot, oneShot, volumeScale);
    if (!oneShot) {
        Log::Warning("PlayOneShot on '" + gameObject().name() + "' was given no clip", this);
        return;
    }
    // NaN fails the comparison and becomes 0 as well. There is no upper bound, so a scale of 2
    // doubles the gain, and the event above carries the value as given.
    float scale = volumeScale > 0 ? volumeScale : 0;
    mixer().StartVoice(id_, oneShot, sentGain_, scale, false, true);
}

bool AudioSource::isPlaying() const { return registered_ && mixer().SourcePlaying(id_); }

void AudioSource::SyncToMixer() {
    if (!registered_) return;
    Mixer& m = mixer();
    float v = ClampVolume(volume);
    if (v != sentVolume_) {
        sentVolume_ = v;
        Report(AudioEventKind::Volume, clip, v);
    }
    if (mute != sentMute_) {
        sentMute_ = mute;
        Report(AudioEventKind::Mute, clip, mute ? 1.0f : 0.0f);
    }
    // Compared apart from volume and mute: a volume change while muted is reported, but the gain
    // stays 0 and no command is queued.
    if (float g = gain(); g != sentGain_) {
        sentGain_ = g;
        m.SetSourceGain(id_, g);
    }
    if (loop != sentLoop_) {
        sentLoop_ = loop;
        m.SetVoiceLoop(clipVoice_, loop);
    }
}

void AudioSource::Report(AudioEventKind kind, const AssetRef<AudioClip>& about, float value) const {
    mixer().Report({kind, about ? about->name : std::string(), gameObject().name(), world().time().frameCount, value});
}

void AudioSource::Reflect(FieldVisitor& v) {
    v.Field("clip", clip);
    v.Field("loop", loop);
    v.Field("volume", volume);
    v.Field("mute", mute);
    v.Field("playOnAwake", playOnAwake);
}

void AudioSource::RegisterMessages(MessageTable& t) {
    t.On("Play", [this] { Play(); });
    t.On("Stop", [this] { Stop(); });
}

}  // namespace engine
