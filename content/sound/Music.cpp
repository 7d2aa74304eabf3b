#include <cstdint>

#include "content/sound/Effects.h"
#include "content/sound/Instruments.h"
#include "content/sound/Sounds.h"

namespace content::synth {

namespace {
constexpr double kBeat = 0.5;  // 120 beats a minute
constexpr double kBar = 4 * kBeat;
constexpr double kEighth = kBeat / 2;
constexpr int kBars = 8;       // the melody's length
constexpr int kChordBars = 4;  // the accompaniment repeats under it

// C, G, Am, F: voicings that move as little as possible from chord to chord.
struct Chord {
    double bass;
    double keys[3];  // the electric piano, around middle C
    double pad[3];   // an octave lower, slow and dark
};
constexpr Chord kChords[kChordBars] = {
    {36, {60, 64, 67}, {48, 55, 64}},
    {43, {59, 62, 67}, {43, 50, 59}},
    {45, {60, 64, 69}, {45, 52, 60}},
    {41, {60, 65, 69}, {41, 48, 57}},
};

struct MelodyNote {
    int bar, eighth;
    double midi;
    int eighths;  // how long it is held
};
// Two phrases over the same four chords; the second climbs higher and
// leads back into the first.
constexpr MelodyNote kMelody[] = {
    {0, 0, 76, 2}, {0, 2, 79, 2}, {0, 4, 81, 1}, {0, 5, 79, 1}, {0, 6, 76, 2}, {1, 0, 74, 3}, {1, 3, 76, 1},
    {1, 4, 74, 2}, {1, 6, 71, 2}, {2, 0, 72, 2}, {2, 2, 76, 2}, {2, 4, 81, 2}, {2, 6, 79, 1}, {2, 7, 76, 1},
    {3, 0, 77, 3}, {3, 3, 76, 1}, {3, 4, 74, 2}, {3, 6, 72, 2}, {4, 0, 76, 1}, {4, 1, 79, 1}, {4, 2, 84, 2},
    {4, 4, 79, 2}, {4, 6, 76, 1}, {4, 7, 79, 1}, {5, 0, 86, 2}, {5, 2, 83, 1}, {5, 3, 79, 1}, {5, 4, 74, 2},
    {5, 6, 79, 2}, {6, 0, 81, 2}, {6, 2, 84, 1}, {6, 3, 81, 1}, {6, 4, 76, 2}, {6, 6, 79, 1}, {6, 7, 81, 1},
    {7, 0, 77, 2}, {7, 2, 81, 2}, {7, 4, 79, 3}, {7, 7, 74, 1},
};

double At(int bar, double beats) { return bar * kBar + beats * kBeat; }

Track Accompaniment() {
    Track t(Frames(kChordBars * kBar), 2, true);
    uint32_t seed = 100;
    for (int bar = 0; bar < kChordBars; ++bar) {
        const Chord& c = kChords[bar];
        Pad(t, {.start = At(bar, 0), .length = kBar - 0.1, .velocity = 0.22f}, c.pad);
        // Keys on the one, the and-of-two and the four: a light push.
        const double stabs[][2] = {{0, 0.8}, {1.5, 0.35}, {3, 0.4}};
        for (auto& stab : stabs)
            ElectricPiano(
                t,
                {.start = At(bar, stab[0]), .length = stab[1], .velocity = stab[0] == 0 ? 0.9f : 0.66f, .pan = -0.15f},
                c.keys);
        const double bassline[][3] = {{0, 0.7, 0}, {1.5, 0.2, 0}, {2, 0.45, 0}, {3.5, 0.2, 12}};
        for (auto& b : bassline)
            Bass(t, {.start = At(bar, b[0]), .length = b[1], .midi = c.bass + b[2], .velocity = 0.5f});
        Kick(t, At(bar, 0), 0.45f);
        Kick(t, At(bar, 2), 0.4f);
        if (bar % 2 == 1) Kick(t, At(bar, 2.5), 0.25f);
        Clap(t, At(bar, 1), 0.12f, seed++);
        Clap(t, At(bar, 3), 0.12f, seed++);
        for (int e = 0; e < 8; ++e) Shaker(t, At(bar, e * 0.5), e % 2 ? 0.08f : 0.045f, -0.4f, seed++);
    }
    return t;
}
}  // namespace

Track MusicLoop() {
    Track music(Frames(kBars * kBar), 2, true);
    music.Mix(Accompaniment());
    for (const MelodyNote& n : kMelody) {
        Note note{.start = At(n.bar, 0) + n.eighth * kEighth,
                  .length = n.eighths * kEighth * 0.8,
                  .midi = n.midi,
                  .velocity = n.eighth == 0 ? 0.42f : 0.34f,
                  .pan = 0.2f};
        Marimba(music, note);
        // The second phrase gets a bell an octave up, for lift.
        if (n.bar >= 4) {
            note.midi += 12;
            note.velocity *= 0.18f;
            note.pan = 0.45f;
            Bell(music, note);
        }
    }
    Reverb(music, {.size = 0.75f, .damping = 4500, .mix = 0.25f});
    Saturate(music, 1.2f);
    Normalize(music, 0.8f);
    // Loop in the middle of the last eighth rather than on the downbeat, so
    // the first pass opens with a pickup and the loop point sits where the
    // level is even.
    music.Rotate(music.size() - Frames(kEighth / 2));
    return music;
}

}  // namespace content::synth
