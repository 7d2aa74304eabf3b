/*
 * Builds the three reward clips by mixing timed notes into a fixed-length, non-looping track, then
 * passing the whole mix through effects and Finish. The chime and the fanfare are stereo and use
 * the shared instruments; the failure sound is mono and drives its own oscillators and filter
 * inside Render. Order matters: the effects work on what is already in the track, so a note added
 * after Reverb would stay dry.
 */
#include <algorithm>
#include <cmath>

#include "content/sound/Effects.h"
#include "content/sound/Envelope.h"
#include "content/sound/Filter.h"
#include "content/sound/Finish.h"
#include "content/sound/Instruments.h"
#include "content/sound/Oscillator.h"
#include "content/sound/Sounds.h"

namespace content::synth {

Track RewardCollect() {
    Track t(Frames(1.2), 2, false);
    const double notes[] = {84, 88, 91, 96};  // C6 E6 G6 C7, left to right
    for (int i = 0; i < 4; ++i) {
        // Spreads the four notes evenly: -0.5, -0.17, 0.17 and 0.5.
        float pan = -0.5f + i / 3.0f;
        Bell(t, {.start = 0.07 * i, .length = 0.06, .midi = notes[i], .velocity = 0.8f, .pan = pan});
        // Twelve semitones down, so each bell is doubled an octave lower.
        Marimba(t, {.start = 0.07 * i, .length = 0.03, .midi = notes[i] - 12, .velocity = 0.35f, .pan = pan});
    }
    Cymbal(t, 0.2, 0.05f, 0.7, 21);
    Echo(t, {.delay = 0.12, .feedback = 0.3f, .mix = 0.25f, .damping = 6000});
    Reverb(t, {.size = 0.6f, .damping = 6000, .mix = 0.15f});
    return Finish(std::move(t), 0.2, 0.75f);
}

Track RewardFail() {
    Track t(Frames(0.85), 1, false);
    struct Step {
        double start, length, midi, bend;  // bend: semitones fallen by the end
    } steps[] = {{0, 0.13, 67, 0}, {0.17, 0.13, 66, 0}, {0.34, 0.3, 65, -1}};
    for (const Step& s : steps) {
        // Fresh for each note, so no phase or filter state carries over from the one before.
        Phase tone, sub, wobble;
        Svf mellow(900, 1.0);
        size_t frames = Frames(s.length);
        Render(t, {.start = s.start, .length = s.length, .midi = s.midi, .velocity = 0.8f},
               {.attack = 0.015f, .decay = 0.1f, .sustain = 0.7f, .release = 0.1f}, [&](size_t i) {
                   double done = std::min(1.0, static_cast<double>(i) / frames);
                   // The fall and the 0.6% vibrato both grow with done, so a note starts steady;
                   // the last one slides from 65 to 64.
                   double hz = NoteHz(s.midi + s.bend * done) * (1 + 0.006 * wobble.SineStep(6) * done);
                   // Step comes first because increment() reports the step just taken, which
                   // Square needs as its smoothing width.
                   double ph = tone.Step(hz);
                   return mellow.Process(Square(ph, tone.increment())).low * 0.6f + sub.SineStep(hz / 2) * 0.4f;
               });
    }
    Reverb(t, {.size = 0.4f, .damping = 3000, .mix = 0.12f});
    // Held tones carry more energy than a chime; a lower peak evens them out.
    return Finish(std::move(t), 0.1, 0.45f);
}

Track Fanfare() {
    Track t(Frames(2.6), 2, false);
    // Ta-ta-ta-taaa: a pickup into a held C major chord.
    const double pickup[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i) Brass(t, {.start = 0.13 * i, .length = 0.09, .midi = pickup[i], .velocity = 0.8f});
    Brass(t, {.start = 0.40, .length = 1.1, .midi = 79, .velocity = 0.9f});
    const double chord[] = {60, 64, 67, 72};
    // The pans land at -0.6, -0.2, 0.2 and 0.6.
    for (int i = 0; i < 4; ++i)
        Brass(t, {.start = 0.40, .length = 1.1, .midi = chord[i], .velocity = 0.45f, .pan = -0.6f + 0.4f * i});
    Kick(t, 0.40, 0.6f);
    Cymbal(t, 0.40, 0.25f, 1.5, 31);
    const double sparkle[] = {84, 88, 91, 96, 100};
    // Starts run from 0.55 to 0.83 seconds, over the held chord, whose length runs to 1.5.
    for (int i = 0; i < 5; ++i)
        Bell(t, {.start = 0.55 + 0.07 * i,
                 .length = 0.05,
                 .midi = sparkle[i],
                 .velocity = 0.35f,
                 .pan = i % 2 ? 0.5f : -0.5f});
    Reverb(t, {.size = 0.85f, .damping = 5000, .mix = 0.22f});
    Saturate(t, 1.3f);
    return Finish(std::move(t), 0.3, 0.8f);
}

}  // namespace content::synth
