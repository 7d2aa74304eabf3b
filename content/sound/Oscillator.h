// Oscillators and noise for the synthesiser: a table sine, band-limited saw
// and square, and a seeded noise source so every start-up makes the same clips.
#pragma once
#include <array>
#include <cstdint>

#include "content/sound/Dsp.h"

namespace content::synth {

constexpr int kSineTableSize = 2048;  // 2^11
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

// A phase accumulator in fixed point: a full cycle is 2^32, so it wraps by
// itself, and 44100 / 2^32 Hz of resolution is far below hearing.
class Phase {
public:
    explicit Phase(double startCycles = 0)
        : phase_(static_cast<uint32_t>(
              static_cast<int64_t>((startCycles - static_cast<int64_t>(startCycles)) * kOneCycle))) {}
    // The phase before this sample, in [0, 1); then advances by hz.
    double Step(double hz) {
        double now = phase_ * (1.0 / kOneCycle);
        Advance(hz);
        return now;
    }
    // The sine of the phase before this sample; then advances by hz.
    float SineStep(double hz) {
        uint32_t now = phase_;
        Advance(hz);
        constexpr int kFractionBits = 32 - 11;  // 2^11 = kSineTableSize
        uint32_t i = now >> kFractionBits;
        float f = static_cast<float>(now & ((1u << kFractionBits) - 1)) * (1.0f / (1u << kFractionBits));
        const auto& t = SineTable();
        return t[i] + (t[i + 1] - t[i]) * f;
    }
    // The last step, in cycles.
    double increment() const { return increment_ * (1.0 / kOneCycle); }

private:
    static constexpr double kOneCycle = 4294967296.0;
    void Advance(double hz) {
        increment_ = static_cast<uint32_t>(static_cast<int64_t>(hz * (kOneCycle / kRate)));
        phase_ += increment_;
    }
    uint32_t phase_;
    uint32_t increment_ = 0;
};

// The polyBLEP residual that rounds off a unit step at phase 0.
inline double Blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// Saw and square with their steps smoothed (polyBLEP), so bright notes do not alias.
inline float Saw(double phase, double dt) { return static_cast<float>(2 * phase - 1 - Blep(phase, dt)); }
inline float Square(double phase, double dt) {
    double shifted = phase < 0.5 ? phase + 0.5 : phase - 0.5;
    return static_cast<float>((phase < 0.5 ? 1 : -1) + Blep(phase, dt) - Blep(shifted, dt));
}

class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float White();  // uniform in [-1, 1)
    float Unit() { return (White() + 1) * 0.5f; }

private:
    uint32_t state_;
};

}  // namespace content::synth
