// Shared pieces of the synthesiser: the sample rate, time and pitch conversions,
// and the Track that notes are written into.
#pragma once
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace content::synth {

constexpr int kRate = engine::AudioClip::kFrequency;
constexpr double kTwoPi = 6.283185307179586;

inline size_t Frames(double seconds) { return static_cast<size_t>(seconds * kRate + 0.5); }
// Equal temperament, A4 (69) = 440 Hz.
inline double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// Gains of a position in the stereo field, worked out once per note.
struct Pan {
    float left = 1, right = 1;
    // -1 (left) .. 1 (right), equal power; the centre keeps unit gain per side
    // so a centred part sounds as loud in a stereo track as in a mono one.
    static Pan At(float position);
};

// Calls step(frame, keep) for every frame in order. A loop is first run over
// its last warm frames with keep false, so that filters and delays start in
// the state the loop's end leaves them in: the wrap is then seamless.
template <class Step>
void RunOver(size_t frames, bool loops, size_t warm, Step&& step) {
    if (loops)
        for (size_t i = frames - (warm < frames ? warm : frames); i < frames; ++i) step(i, false);
    for (size_t i = 0; i < frames; ++i) step(i, true);
}

// A mono or stereo buffer. A looping track wraps whatever runs past its end
// back to its start, so a note's tail rings on into the next pass of the loop.
class Track {
public:
    Track(size_t frames, int channels, bool loops);

    size_t size() const { return left_.size(); }
    int channels() const { return stereo_ ? 2 : 1; }
    bool loops() const { return loops_; }
    // A mono track ignores the pan.
    void Add(size_t frame, float value, Pan pan = {}) {
        if (frame >= left_.size()) {
            if (!loops_ || left_.empty()) return;
            frame %= left_.size();
        }
        if (stereo_) {
            left_[frame] += value * pan.left;
            right_[frame] += value * pan.right;
        } else {
            left_[frame] += value;
        }
    }
    // Whether frame still lands in the track (always, for a loop).
    bool Holds(size_t frame) const { return loops_ || frame < left_.size(); }

    std::vector<float>& left() { return left_; }
    // A mono track's right is its left.
    std::vector<float>& right() { return stereo_ ? right_ : left_; }
    // Moves the loop point: the track then starts frames later in its cycle.
    void Rotate(size_t frames);
    // Adds another track of the same size, or tiles a shorter loop over this one.
    void Mix(const Track& other, float gain = 1);

    // Clip data: mono, or interleaved stereo.
    std::vector<float> Interleaved() const;

private:
    std::vector<float> left_, right_;
    bool stereo_;
    bool loops_;
};

}  // namespace content::synth
