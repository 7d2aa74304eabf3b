// The synthesiser's instruments. Each writes one note (or hit) into a track;
// on a looping track a tail that runs past the end rings on at the start.
#pragma once
#include <span>

#include "content/sound/Dsp.h"
#include "content/sound/Envelope.h"

namespace content::synth {

struct Note {
    double start = 0;     // seconds into the track
    double length = 0.2;  // seconds held, before the release
    double midi = 60;     // pitch; fractions bend it
    float velocity = 1;
    float pan = 0;  // -1 left .. 1 right
};

// Plays voice(frame) under the note's envelope, velocity and pan.
template <class Voice>
void Render(Track& track, const Note& note, const Adsr& shape, Voice&& voice) {
    Envelope env(shape, note.length);
    Pan pan = Pan::At(note.pan);
    size_t at = Frames(note.start);
    for (size_t i = 0; i < env.length() && track.Holds(at + i); ++i) {
        float e = env.Next();
        track.Add(at + i, voice(i) * e * note.velocity, pan);
    }
}

// Pitched.
void Marimba(Track& track, const Note& note);  // woody, quickly fading overtone
void Bell(Track& track, const Note& note);     // glassy, inharmonic partials
// A soft FM tine, struck as a chord (the notes share the envelope); note.midi is unused.
void ElectricPiano(Track& track, const Note& note, std::span<const double> chord);
// A held chord of two detuned saws a note, dark, spread wide; note.midi is unused.
void Pad(Track& track, const Note& note, std::span<const double> chord);
void Bass(Track& track, const Note& note);   // round, with enough overtones for small speakers
void Brass(Track& track, const Note& note);  // three saws through an opening filter

// Percussion: soft, for under the music and the fanfare.
void Kick(Track& track, double start, float velocity);
void Shaker(Track& track, double start, float velocity, float pan, uint32_t seed);
void Clap(Track& track, double start, float velocity, uint32_t seed);
void Cymbal(Track& track, double start, float velocity, double seconds, uint32_t seed);

}  // namespace content::synth
