#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/sound/Effects.h"
#include "content/sound/Envelope.h"
#include "content/sound/Filter.h"
#include "content/sound/Finish.h"
#include "content/sound/Oscillator.h"
#include "content/sound/Sounds.h"

namespace content::synth {

namespace {
double Seconds(size_t frame) { return static_cast<double>(frame) / kRate; }
// Phase in cycles of a tone at frame, worked out from the frame itself so a
// loop holding whole cycles ends exactly where it began.
double ToneAt(double hz, size_t frame) {
    double cycles = hz * Seconds(frame);
    return cycles - std::floor(cycles);
}
float Wave(double hz, double seconds) { return Sine(hz * seconds); }

// A looping mono track of shaped noise. shape(white, frame) may keep filter
// state: it runs over the loop's end first, so the wrap is seamless.
template <class Shape>
Track NoiseLoop(double seconds, uint32_t seed, Shape&& shape) {
    Track t(Frames(seconds), 1, true);
    std::vector<float> white(t.size());
    Noise noise(seed);
    for (float& w : white) w = noise.White();
    RunOver(t.size(), true, Frames(0.1), [&](size_t i, bool keep) {
        float y = shape(white[i], i);
        if (keep) t.left()[i] = y;
    });
    return t;
}

Track Level(Track t, float peak) {
    Normalize(t, peak);
    return t;
}
}  // namespace

Track Wipe() {
    const double length = 0.45;
    Track t(Frames(length), 1, false);
    Noise noise(41);
    Svf swish, cloth(500, 0.7);
    for (size_t i = 0; i < t.size(); ++i) {
        double x = Seconds(i) / length;
        // The towel's pass: the band sweeps up as it speeds and settles as it lifts.
        if (i % 32 == 0) swish.Set(600 + 1900 * std::sin(kTwoPi / 2 * std::min(1.0, x * 1.25)), 0.9);
        double rise = std::min(1.0, x / 0.25);
        double level = x < 0.25 ? rise * rise * (3 - 2 * rise) : std::pow(1 - (x - 0.25) / 0.75, 1.5);
        float w = noise.White();
        t.left()[i] = static_cast<float>(level) * (swish.Process(w).band + 0.4f * cloth.Process(w).low);
    }
    return Finish(std::move(t), 0.01, 0.6f);
}

Track WaterSprayLoop() {
    Svf mist(5500, 0.6);
    OnePole airy(2500);
    return Level(NoiseLoop(1.0, 51,
                           [&](float w, size_t i) {
                               // Two puffs a second; the loop point sits in a puff's fall,
                               // where start and end have the same level.
                               double u = std::fmod(Seconds(i) + 0.25, 0.5);
                               double puff = u < 0.025 ? u / 0.025 : std::exp(-(u - 0.025) / 0.12);
                               float level = static_cast<float>(0.35 + 0.65 * puff);
                               return level * (mist.Process(w).band + 0.5f * airy.High(w));
                           }),
                 0.5f);
}

Track BottleSprayLoop() {
    Svf hiss(4000, 0.8), fizz(8000, 0.7);
    return Level(NoiseLoop(1.0, 52,
                           [&](float w, size_t i) {
                               double s = Seconds(i);
                               float flutter = static_cast<float>(1 + 0.06 * Wave(9, s) + 0.04 * Wave(23, s));
                               // The valve's faint whistle, wavering three times a second.
                               double whistle = 7000 * s + 7000 * 0.002 * (1 - std::cos(kTwoPi * 3 * s)) / (kTwoPi * 3);
                               return flutter * (hiss.Process(w).band + 0.3f * fizz.Process(w).high) +
                                      0.02f * Sine(whistle);
                           }),
                 0.5f);
}

Track HairDryerLoop() {
    Svf air(2200, 0.6), roar(900, 1.5), motor(700, 0.8);
    return Level(NoiseLoop(2.0, 53,
                           [&](float w, size_t i) {
                               double s = Seconds(i);
                               float swell = static_cast<float>(1 + 0.05 * Wave(0.5, s));
                               float buzz = motor.Process(Saw(ToneAt(150, i), 150.0 / kRate)).low;
                               float hum = 0.1f * Wave(150, s) + 0.05f * Wave(300, s);
                               // The fan's whine drifts a little, once per loop.
                               double whine = 1350 * s +
                                              1350 * 0.003 * (1 - std::cos(kTwoPi * 0.5 * s)) / (kTwoPi * 0.5);
                               return swell * (0.6f * air.Process(w).low + 0.3f * roar.Process(w).band) + 0.18f * buzz +
                                      hum + 0.03f * Sine(whine);
                           }),
                 0.55f);
}

Track MachineLoop() {
    // Eight sizzles a second with uneven strengths, the same every pass.
    std::array<float, 8> sizzle{};
    Noise pick(61);
    for (float& s : sizzle) s = 0.5f + 0.5f * pick.Unit();
    Svf hum(600, 0.9), burn(5000, 2.0);
    return Level(NoiseLoop(1.0, 62,
                           [&](float w, size_t i) {
                               double s = Seconds(i);
                               float pulse = static_cast<float>(0.75 + 0.25 * Wave(8, s));
                               float buzz = hum.Process(Square(ToneAt(100, i), 100.0 / kRate)).low;
                               double whine = 2800 * s + 2800 * 0.005 * (1 - std::cos(kTwoPi * 6 * s)) / (kTwoPi * 6);
                               // Sizzles start between loop points, never on one.
                               double shifted = s + 0.0625;
                               double u = std::fmod(shifted, 0.125);
                               int k = static_cast<int>(shifted / 0.125) % 8;
                               float crackle = sizzle[k] * static_cast<float>(std::exp(-u / 0.012));
                               return 0.25f * buzz * pulse + 0.04f * Sine(whine) +
                                      0.5f * crackle * burn.Process(w).band;
                           }),
                 0.5f);
}

Track MachineClick() {
    Track t(Frames(0.3), 1, false);
    Phase click, zap;
    Decay clickFall(0.01), glide(0.04), zapFall(0.06);
    size_t zapStart = Frames(0.005);
    for (size_t i = 0; i < t.size(); ++i) {
        float x = 0.6f * click.SineStep(700) * clickFall.Next();
        if (i >= zapStart) {
            double hz = 600 + 2400 * glide.Next();
            x += 0.5f * SoftClip(2 * zap.SineStep(hz)) * zapFall.Next();
        }
        float rise = i < 44 ? static_cast<float>(i) / 44 : 1.0f;
        t.left()[i] = x * rise;
    }
    return Finish(std::move(t), 0.05, 0.7f);
}

}  // namespace content::synth
