/*
 * Builds each instrument as a small voice function that Render calls once per frame, in order, and
 * shapes with an envelope, velocity and pan. Oscillators, filters and decays are created for each
 * note and advance only when the voice steps them, so every voice must step all of its parts on
 * every frame to keep them in time. Notes are added to what the track already holds, so
 * instruments can be written in any order.
 */
#include "content/sound/Instruments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "content/sound/Filter.h"
#include "content/sound/Oscillator.h"

namespace content::synth {

namespace {
enum class Pass { Low, Band, High };

// A noise hit: filtered noise under a fast attack and an exponential fall.
void NoiseHit(Track& track, double start, double seconds, double tau, float velocity, float pan, Svf filter, Pass pass,
              uint32_t seed) {
    Noise noise(seed);
    Decay fall(tau);
    Note n{start, seconds, 0, velocity, pan};
    // With sustain at 1 the level stays at 1 after the attack, whatever the decay time. The
    // audible fall comes from the Decay in the voice, and the short release only removes the click
    // at the end.
    Render(track, n, {.attack = 0.001f, .decay = 10, .sustain = 1, .release = 0.01f}, [&](size_t) {
        Svf::Out o = filter.Process(noise.White());
        float x = pass == Pass::Low ? o.low : pass == Pass::Band ? o.band : o.high;
        return x * fall.Next();
    });
}
}  // namespace

void Marimba(Track& track, const Note& note) {
    double hz = NoteHz(note.midi);
    Phase body, overtone;
    Decay ring(0.35), knock(0.025);
    Render(track, note, {.attack = 0.002f, .decay = 0.5f, .sustain = 0.6f, .release = 0.25f}, [&](size_t) {
        float r = ring.Next();
        // The body settles from full level to 0.55 as ring fades, while the overtone, just under
        // four times the pitch, is gone within a fraction of a second and leaves only the knock of
        // the strike.
        return body.SineStep(hz) * (0.55f + 0.45f * r) + overtone.SineStep(hz * 3.93) * 0.3f * knock.Next();
    });
}

void Bell(Track& track, const Note& note) {
    double hz = NoteHz(note.midi);
    Phase p1, p2, p3;
    Decay d2(0.18), d3(0.06);
    // A sustain of 0 makes the note die away even while held, by a factor of e every 0.35 seconds.
    // The two upper partials have faster decays of their own, so the tone ends nearly pure.
    Render(track, note, {.attack = 0.001f, .decay = 0.35f, .sustain = 0.0f, .release = 0.1f}, [&](size_t) {
        return p1.SineStep(hz) + 0.3f * p2.SineStep(hz * 2.76) * d2.Next() + 0.12f * p3.SineStep(hz * 5.40) * d3.Next();
    });
}

void ElectricPiano(Track& track, const Note& note, std::span<const double> chord) {
    std::vector<double> hz;
    for (double midi : chord) hz.push_back(NoteHz(midi));
    std::vector<Phase> carriers(hz.size()), modulators(hz.size());
    // Sets the modulation depth, which falls from 0.25 + 1.1 = 1.35 towards 0.25. Each modulator
    // runs at its carrier's own pitch, so the added overtones stay in tune.
    Decay brightness(0.25);
    // Dividing by the number of notes keeps a large chord from being louder than a single note;
    // the lower limit covers an empty chord.
    const float level = 1.0f / static_cast<float>(std::max<size_t>(1, hz.size()));
    Render(track, note, {.attack = 0.003f, .decay = 0.8f, .sustain = 0.35f, .release = 0.3f}, [&](size_t) {
        // The struck tine is bright at first and mellows as it rings.
        double index = (0.25 + 1.1 * brightness.Next()) * (1 / kTwoPi);
        float sum = 0;
        for (size_t k = 0; k < hz.size(); ++k)
            sum += Sine(carriers[k].Step(hz[k]) + index * modulators[k].SineStep(hz[k]));
        return sum * level;
    });
}

void Pad(Track& track, const Note& note, std::span<const double> chord) {
    const Adsr shape{.attack = 0.35f, .decay = 1.0f, .sustain = 0.8f, .release = 0.6f};
    // One side a little sharp, the other a little flat. The notes share an
    // envelope, so each side's saws can share one filter.
    for (int side : {-1, 1}) {
        Note half = note;
        half.pan = 0.6f * side;
        // Both sides are rendered into the same track, so each takes half the velocity.
        half.velocity = note.velocity * 0.5f;
        std::vector<double> hz;
        std::vector<Phase> phases;
        for (size_t k = 0; k < chord.size(); ++k) {
            // Seven cents up or down, a factor of about 1.004: 440 Hz becomes about 441.8 on one
            // side and 438.2 on the other.
            hz.push_back(NoteHz(chord[k]) * std::pow(2.0, side * 7 / 1200.0));
            // Spread starting phases keep the saws from jumping together and adding up to one
            // sharp peak.
            phases.emplace_back(side > 0 ? 0.37 * (k + 1) : 0.21 * k);
        }
        Svf dark(1100, 0.6);
        Render(track, half, shape, [&](size_t) {
            // Unlike the electric piano's, this sum is not divided by the number of notes, so a
            // bigger chord is louder and needs a lower velocity.
            float sum = 0;
            for (size_t k = 0; k < phases.size(); ++k) {
                double ph = phases[k].Step(hz[k]);
                sum += Saw(ph, phases[k].increment());
            }
            return dark.Process(sum).low;
        });
    }
}

void Bass(Track& track, const Note& note) {
    double hz = NoteHz(note.midi);
    Phase fundamental, edge;
    Svf round(520, 0.8);
    Render(track, note, {.attack = 0.004f, .decay = 0.25f, .sustain = 0.7f, .release = 0.08f}, [&](size_t) {
        double ph = edge.Step(hz);
        // The sine bypasses the filter and carries the weight; only the saw is rounded off at 520
        // Hz.
        return 0.7f * fundamental.SineStep(hz) + 0.45f * round.Process(Saw(ph, edge.increment())).low;
    });
}

void Brass(Track& track, const Note& note) {
    double hz = NoteHz(note.midi);
    Phase a, b(0.3), c(0.6), wobble;
    Svf filter(800, 0.9);
    // Uses the same held length as the note, with a slightly longer release, so the filter is
    // still closing when the sound has ended.
    Envelope opening({.attack = 0.04f, .decay = 0.25f, .sustain = 0.45f, .release = 0.2f}, note.length);
    Render(track, note, {.attack = 0.025f, .decay = 0.4f, .sustain = 0.85f, .release = 0.18f}, [&](size_t i) {
        // The tone brightens as the note speaks, then settles; a late, slight vibrato.
        float open = opening.Next();
        // Recomputing the coefficients every 32 frames saves work. The cutoff starts near 500 Hz,
        // peaks at about 3700 and settles near 500 + 3200 * 0.45 = 1940. Frame 0 sets it too, so
        // the 800 given above is never heard.
        if (i % 32 == 0) filter.Set(500 + 3200 * open, 0.9);
        // Vibrato grows from nothing to its full 0.4 percent, about 7 cents, over the first 0.3
        // seconds.
        double vib = 1 + 0.004 * wobble.SineStep(5.5) * std::min(1.0, i / (0.3 * kRate));
        float x = Saw(a.Step(hz * vib), a.increment()) + Saw(b.Step(hz * vib * 1.004), b.increment()) +
                  Saw(c.Step(hz * vib * 0.996), c.increment());
        return filter.Process(x * 0.33f).low;
    });
}

void Kick(Track& track, double start, float velocity) {
    Phase p;
    Decay pitch(0.03);
    Decay body(0.12);
    Note n{start, 0.3, 0, velocity, 0};
    // The pitch drops from 138 Hz towards 48 and passes about 81 after 30 ms. The frequency feeds
    // a running phase, so the glide has no jumps.
    Render(track, n, {.attack = 0.001f, .decay = 10, .sustain = 1, .release = 0.05f},
           [&](size_t) { return p.SineStep(48 + 90 * pitch.Next()) * body.Next(); });
}

void Shaker(Track& track, double start, float velocity, float pan, uint32_t seed) {
    NoiseHit(track, start, 0.06, 0.018, velocity, pan, Svf(7000, 0.8), Pass::High, seed);
}

void Clap(Track& track, double start, float velocity, uint32_t seed) {
    NoiseHit(track, start, 0.18, 0.05, velocity, 0, Svf(1600, 1.2), Pass::Band, seed);
}

void Cymbal(Track& track, double start, float velocity, double seconds, uint32_t seed) {
    // The fall lasts three time constants, which leaves about 5 percent of the level when the
    // release starts, whatever length is asked for.
    NoiseHit(track, start, seconds, seconds / 3, velocity, 0, Svf(6500, 0.7), Pass::High, seed);
}

}  // namespace content::synth
