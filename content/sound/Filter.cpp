/*
 * Turns cutoffs in Hz into per-sample coefficients. Set leaves the filter's state alone, so a
 * cutoff can move mid-note without a restart, and the upper clamp keeps tan away from its pole at
 * half the sample rate.
 */
#include "content/sound/Filter.h"

#include <algorithm>
#include <cmath>

#include "content/sound/Dsp.h"

namespace content::synth {

void Svf::Set(double hz, double q) {
    hz = std::clamp(hz, 10.0, kRate * 0.45);
    double g = std::tan(kTwoPi / 2 * hz / kRate);
    k_ = static_cast<float>(1.0 / std::max(q, 0.1));
    a1_ = static_cast<float>(1.0 / (1.0 + g * (g + k_)));
    a2_ = static_cast<float>(g) * a1_;
    a3_ = static_cast<float>(g) * a2_;
}

void OnePole::Set(double hz) {
    hz = std::clamp(hz, 1.0, kRate * 0.45);
    a_ = static_cast<float>(1.0 - std::exp(-kTwoPi * hz / kRate));
}

}  // namespace content::synth
