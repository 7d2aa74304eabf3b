// Filters for shaping noise and oscillators: a state-variable filter (low,
// band and high pass at once, stable while its cutoff moves) and a one-pole.
#pragma once

namespace content::synth {

class Svf {
public:
    struct Out {
        float low, band, high;
    };
    Svf() { Set(1000, 0.707); }
    Svf(double hz, double q) { Set(hz, q); }
    // q 0.5 (soft) .. 10 (ringing); the cutoff is kept below Nyquist.
    void Set(double hz, double q);
    Out Process(float x) {
        float v3 = x - s2_;
        float v1 = a1_ * s1_ + a2_ * v3;
        float v2 = s2_ + a2_ * s1_ + a3_ * v3;
        s1_ = 2 * v1 - s1_;
        s2_ = 2 * v2 - s2_;
        return {v2, v1, x - k_ * v1 - v2};
    }

private:
    float k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
    float s1_ = 0, s2_ = 0;
};

class OnePole {
public:
    explicit OnePole(double hz) { Set(hz); }
    void Set(double hz);
    float Low(float x) { return y_ += a_ * (x - y_); }
    float High(float x) { return x - Low(x); }

private:
    float a_ = 1, y_ = 0;
};

}  // namespace content::synth
