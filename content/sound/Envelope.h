// Note envelopes, stepped once per sample.
#pragma once
#include <cstddef>

namespace content::synth {

struct Adsr {
    float attack = 0.005f;  // seconds, linear rise
    float decay = 0.1f;     // seconds, time constant of the fall towards sustain
    float sustain = 1;      // level while held
    float release = 0.05f;  // seconds, smooth fall to exactly 0 after the note
};

// exp(-t / tau), stepped per frame: the fall of a struck or plucked sound.
class Decay {
public:
    explicit Decay(double tau);
    float Next() {
        float now = level_;
        level_ *= coef_;
        return now;
    }

private:
    float coef_;
    float level_ = 1;
};

class Envelope {
public:
    Envelope(const Adsr& shape, double heldSeconds);
    // Frames until the release has reached 0.
    size_t length() const { return held_ + release_; }
    float Next() {
        size_t i = at_++;
        if (i < attack_ && i < held_) return level_ = static_cast<float>(i + 1) / attack_;
        if (i < held_) {
            fall_ *= decayCoef_;
            return level_ = sustain_ + (1 - sustain_) * fall_;
        }
        return Release(i);
    }

private:
    float Release(size_t i);

    size_t attack_, held_, release_;
    float sustain_, decayCoef_;
    size_t at_ = 0;
    float fall_ = 1;  // part of the decay still to go
    float level_ = 0;
    float releaseFrom_ = -1;
};

}  // namespace content::synth
