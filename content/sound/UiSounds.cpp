/*
 * Synthesises the four interface clicks as short mono one-shots. Two of them are a single
 * struck-object tone made by Click, which wraps AddStrike in a track and Finish; the selection
 * sound layers a strike with two bells and an echo, and the item sound is two marimba notes. Fixed
 * noise seeds keep the contact noise of each strike the same on every run.
 */
#include "content/sound/Effects.h"
#include "content/sound/Envelope.h"
#include "content/sound/Filter.h"
#include "content/sound/Finish.h"
#include "content/sound/Instruments.h"
#include "content/sound/Oscillator.h"
#include "content/sound/Sounds.h"

namespace content::synth {

namespace {
// A struck object: a tone gliding down from its strike pitch to rest, a
// quicker inharmonic overtone and a breath of noise for the contact.
struct Strike {
    double strikeHz, restHz, glide;  // the pitch falls with time constant glide
    double bodyTau, overtoneTau;
    float overtone, contact;
    double contactHz;
};

// Mixes one strike into the track from at seconds up to the track's end; a start beyond the end
// adds nothing. Oscillators, envelopes and filter are local, so strikes do not disturb each other.
void AddStrike(Track& t, const Strike& s, double at, float gain, uint32_t seed) {
    Phase body, over;
    Decay glide(s.glide), fall(s.bodyTau), ring(s.overtoneTau), breath(0.0015);
    Noise noise(seed);
    Svf contact(s.contactHz, 1.5);
    size_t start = Frames(at);
    for (size_t i = 0; start + i < t.size(); ++i) {
        // The difference may be negative: SelectionClick has 480 - 1000 = -520, so the same
        // formula makes its pitch rise towards 1000.
        double hz = s.restHz + (s.strikeHz - s.restHz) * glide.Next();
        // Ramping from zero keeps the contact noise from starting with a sudden step.
        float rise = i < 44 ? static_cast<float>(i) / 44 : 1.0f;  // 1 ms
        float x = body.SineStep(hz) * fall.Next() + s.overtone * over.SineStep(hz * 2.76) * ring.Next() +
                  s.contact * contact.Process(noise.White()).band * breath.Next();
        t.Add(start + i, x * rise * gain);
    }
}

// A click that is one strike and nothing else.
Track Click(double seconds, const Strike& s, uint32_t seed, float peak) {
    Track t(Frames(seconds), 1, false);
    AddStrike(t, s, 0, 1, seed);
    // Dividing keeps this argument in proportion to the clip: 0.0225 for the 0.09 second button
    // click.
    return Finish(std::move(t), seconds / 4, peak);
}
}  // namespace

Track ButtonClick() {
    return Click(0.09,
                 {.strikeHz = 1400,
                  .restHz = 900,
                  .glide = 0.005,
                  .bodyTau = 0.018,
                  .overtoneTau = 0.007,
                  .overtone = 0.3f,
                  .contact = 0.6f,
                  .contactHz = 3200},
                 11, 0.7f);
}

// Contact noise at 1.2 outweighs the 0.2 overtone and the pitch drops only 300 Hz, which makes
// this more a tick than a tone.
Track ScrollerClick() {
    return Click(0.07,
                 {.strikeHz = 2000,
                  .restHz = 1700,
                  .glide = 0.003,
                  .bodyTau = 0.010,
                  .overtoneTau = 0.004,
                  .overtone = 0.2f,
                  .contact = 1.2f,
                  .contactHz = 2300},
                 12, 0.5f);
}

Track SelectionClick() {
    Track t(Frames(0.6), 1, false);
    // A bubble pop: the pitch rises as it bursts.
    AddStrike(t,
              {.strikeHz = 480,
               .restHz = 1000,
               .glide = 0.012,
               .bodyTau = 0.022,
               .overtoneTau = 0.01,
               .overtone = 0.15f,
               .contact = 0.2f,
               .contactHz = 2500},
              0, 0.8f, 13);
    Bell(t, {.start = 0.045, .length = 0.05, .midi = 88, .velocity = 0.45f});
    // Seven semitones above the first bell, a perfect fifth.
    Bell(t, {.start = 0.11, .length = 0.08, .midi = 95, .velocity = 0.35f});
    Echo(t, {.delay = 0.09, .feedback = 0.25f, .mix = 0.2f, .damping = 5000});
    return Finish(std::move(t), 0.12, 0.7f);
}

Track ItemClick() {
    Track t(Frames(0.34), 1, false);
    Marimba(t, {.start = 0, .length = 0.02, .midi = 79, .velocity = 1});
    Marimba(t, {.start = 0.035, .length = 0.02, .midi = 86, .velocity = 0.55f});
    return Finish(std::move(t), 0.06, 0.65f);
}

}  // namespace content::synth
