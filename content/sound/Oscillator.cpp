/*
 * Builds the shared sine table on the first call and draws white noise by a xorshift step on the
 * seeded state.
 */
#include "content/sound/Oscillator.h"

#include <cmath>

namespace content::synth {

const std::array<float, kSineTableSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, kSineTableSize + 1> t{};
        // Entry 2048 exists so interpolation from entry 2047 has a neighbour to read.
        for (int i = 0; i <= kSineTableSize; ++i) t[i] = static_cast<float>(std::sin(kTwoPi * i / kSineTableSize));
        return t;
    }();
    return table;
}

float Noise::White() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) * (2.0f / 4294967296.0f) - 1.0f;
}

}  // namespace content::synth
