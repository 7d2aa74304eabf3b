// Deterministic randomness for the art: the same seed always draws the same
// glitter, marble or scatter of motifs, on every machine and every run.
#pragma once
#include <cstdint>

namespace content::art {

uint32_t Hash(int x, int y, uint32_t seed);
// 0..1 from the hash.
inline float Hash01(int x, int y, uint32_t seed) { return float(Hash(x, y, seed) >> 8) / float(1u << 24); }
// Smooth value noise, 0..1, one feature per unit.
float ValueNoise(float x, float y, uint32_t seed);
// Sum of octaves of value noise, 0..1.
float Fbm(float x, float y, uint32_t seed, int octaves);

// A small sequence generator for placing things (xorshift).
class Scatter {
public:
    explicit Scatter(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {
        if (state_ == 0) state_ = 1;
    }
    float Next();  // 0..1
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
    int Index(int count) { return count > 0 ? int(Next() * float(count)) % count : 0; }

private:
    uint32_t state_;
};

}  // namespace content::art
