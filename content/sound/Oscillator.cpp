#include "content/sound/Oscillator.h"

#include <array>
#include <cmath>

#include "content/sound/Dsp.h"

namespace content::synth {

const std::array<float, kSineTableSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, kSineTableSize + 1> t{};
        for (int i = 0; i <= kSineTableSize; ++i) t[i] = static_cast<float>(std::sin(kTwoPi * i / kSineTableSize));
        return t;
    }();
    return table;
}

namespace {

// The polyBLEP residual that rounds off a unit step at phase 0.
double Blep(double t, double dt) {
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
}  // namespace

float Saw(double phase, double dt) { return static_cast<float>(2 * phase - 1 - Blep(phase, dt)); }

float Square(double phase, double dt) {
    double up = phase < 0.5 ? 1 : -1;
    double shifted = phase + 0.5;
    shifted -= std::floor(shifted);
    return static_cast<float>(up + Blep(phase, dt) - Blep(shifted, dt));
}

float Noise::White() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) * (2.0f / 4294967296.0f) - 1.0f;
}

}  // namespace content::synth
