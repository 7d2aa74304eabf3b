// The world's seeded generator, so that every run with a seed replays exactly.
#pragma once
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 12345) : engine_(seed) {}
    void Seed(uint64_t seed) { engine_.seed(seed); }

    // Integer in [min, max); returns min when the range is empty.
    int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine_);
    }
    // Float in [min, max] (either order).
    float Range(float min, float max) {
        if (max < min) std::swap(min, max);
        if (max == min) return min;
        return std::uniform_real_distribution<float>(min, max)(engine_);
    }
    float value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
