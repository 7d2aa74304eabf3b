// Whole-track processing: saturation, level, fades, echo and reverb. On a
// looping track the echo and reverb first run over the loop's end, so the
// state they start with is what the end leaves behind and the wrap is seamless.
#pragma once
#include "content/sound/Dsp.h"

namespace content::synth {

// Smooth saturation, about tanh: linear near 0, never beyond +-1.
float SoftClip(float x);
// Drives the track into SoftClip and back, rounding off its loudest peaks.
void Saturate(Track& track, float drive);
// Scales the track so its largest sample is peak.
void Normalize(Track& track, float peak);
// A raised-cosine fade over the last seconds, ending in exact silence.
void FadeOut(Track& track, double seconds);

struct EchoSettings {
    double delay = 0.25;  // seconds
    float feedback = 0.35f;
    float mix = 0.3f;
    float damping = 3000;  // Hz; each repeat is darker
};
// Ping-pong between the channels of a stereo track.
void Echo(Track& track, const EchoSettings& s);

struct ReverbSettings {
    float size = 0.8f;     // 0..1, the comb feedback
    float damping = 4500;  // Hz
    float mix = 0.2f;
};
void Reverb(Track& track, const ReverbSettings& s);

}  // namespace content::synth
