// Oscillators and noise for the synthesiser: a table sine, band-limited saw
// and square, and a seeded noise source so every start-up makes the same clips.
#pragma once
#include <array>
#include <cstdint>

#include "content/sound/Dsp.h"

namespace content::synth {

constexpr int kSineTableSize = 2048;
const std::array<float, kSineTableSize + 1>& SineTable();

// Sine of a phase given in cycles (only the fraction counts). A table with
// linear steps: within 3e-7 of the real thing and many times quicker.
inline float Sine(double cycles) {
    double frac = cycles - static_cast<double>(static_cast<int64_t>(cycles));
    if (frac < 0) frac += 1;
    double at = frac * kSineTableSize;
    int i = static_cast<int>(at);
    const auto& t = SineTable();
    return t[i] + (t[i + 1] - t[i]) * static_cast<float>(at - i);
}

// A phase accumulator in cycles; double precision keeps long loops exact.
class Phase {
public:
    explicit Phase(double start = 0) : phase_(start) {}
    // The phase before this sample, in [0, 1); then advances by hz (below
    // the sample rate).
    double Step(double hz) {
        double now = phase_;
        increment_ = hz * (1.0 / kRate);
        phase_ += increment_;
        if (phase_ >= 1) phase_ -= 1;
        return now;
    }
    double increment() const { return increment_; }

private:
    double phase_;
    double increment_ = 0;
};

// Saw and square with their steps smoothed (polyBLEP), so bright notes do not alias.
float Saw(double phase, double increment);
float Square(double phase, double increment);

class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float White();  // uniform in [-1, 1)
    float Unit() { return (White() + 1) * 0.5f; }

private:
    uint32_t state_;
};

}  // namespace content::synth
