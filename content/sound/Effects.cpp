/*
 * Processes finished tracks in place without changing their length, so whatever echo or reverb
 * still sounds at the end of a one-shot is cut off. Echo and Reverb keep their delay lines and
 * filters local to the call and step them once per frame through RunOver. Since right() of a mono
 * track returns the left buffer, writes to it are guarded by a channel check, or samples would be
 * processed twice.
 */
#include "content/sound/Effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/sound/Filter.h"

namespace content::synth {

namespace {

// A ring buffer with one position for reading and writing. Read returns what was written a full
// buffer length ago and Write replaces it, so each frame must read first and then write exactly
// once.
class DelayLine {
public:
    explicit DelayLine(size_t frames) : buffer_(std::max<size_t>(frames, 1), 0.0f) {}
    float Read() const { return buffer_[at_]; }
    void Write(float x) {
        buffer_[at_] = x;
        if (++at_ == buffer_.size()) at_ = 0;
    }

private:
    std::vector<float> buffer_;
    size_t at_ = 0;
};

// Smears a sound in time while passing all frequencies at equal strength. The same 0.5 must be
// used in both lines of Process for that to hold.
class Allpass {
public:
    explicit Allpass(size_t frames) : line_(frames) {}
    float Process(float x) {
        float d = line_.Read();
        float v = x + 0.5f * d;
        line_.Write(v);
        return d - 0.5f * v;
    }

private:
    DelayLine line_;
};

// A small room: four delay lines fed back into each other through an
// orthogonal (Hadamard) mix, each darkened on the way round. The left ear
// listens to two lines and the right to the other two, for width.
class Room {
public:
    explicit Room(const ReverbSettings& s)
        : lines_{DelayLine(1327), DelayLine(1693), DelayLine(2083), DelayLine(2437)},
          damp_{OnePole(s.damping), OnePole(s.damping), OnePole(s.damping), OnePole(s.damping)},
          diffuse_(347),
          feedback_(0.7f + 0.25f * std::clamp(s.size, 0.0f, 1.0f)) {}

    void Process(float in, float& left, float& right) {
        float a = lines_[0].Read(), b = lines_[1].Read(), c = lines_[2].Read(), d = lines_[3].Read();
        float x = diffuse_.Process(in);
        float mixed[4] = {(a + b + c + d) * 0.5f, (a - b + c - d) * 0.5f, (a + b - c - d) * 0.5f,
                          (a - b - c + d) * 0.5f};
        // All four lines were read above before any is written, so each gets a mix of the same
        // frame's outputs.
        for (int i = 0; i < 4; ++i) lines_[i].Write(x + damp_[i].Low(mixed[i]) * feedback_);
        left = (a + c) * 0.5f;
        right = (b + d) * 0.5f;
    }

private:
    std::array<DelayLine, 4> lines_;
    std::array<OnePole, 4> damp_;
    Allpass diffuse_;
    float feedback_;
};

}  // namespace

// The curve reaches 3 * 36 / 108 = 1 at x = 3 with a slope of 0, so it meets the fixed limits
// without a step or a corner.
float SoftClip(float x) {
    if (x > 3) return 1;
    if (x < -3) return -1;
    float x2 = x * x;
    return x * (27 + x2) / (27 + 9 * x2);
}

void Saturate(Track& track, float drive) {
    // Scales back so that a full-scale sample stays at 1. With a drive of 1.2, SoftClip gives
    // about 0.854 and back is about 1.17, so quiet samples rise by about 1.4. Drive must not be 0.
    float back = 1 / SoftClip(drive);
    for (float& v : track.left()) v = SoftClip(v * drive) * back;
    if (track.channels() == 2)
        for (float& v : track.right()) v = SoftClip(v * drive) * back;
}

void Normalize(Track& track, float peak) {
    float most = 0;
    for (float v : track.left()) most = std::max(most, std::fabs(v));
    for (float v : track.right()) most = std::max(most, std::fabs(v));
    // A silent or empty track is left alone, which avoids dividing by zero.
    if (most <= 0) return;
    float gain = peak / most;
    for (float& v : track.left()) v *= gain;
    if (track.channels() == 2)
        for (float& v : track.right()) v *= gain;
}

void FadeOut(Track& track, double seconds) {
    size_t n = std::min(track.size(), Frames(seconds));
    size_t from = track.size() - n;
    for (size_t i = 0; i < n; ++i) {
        // Counting from i + 1 brings the last frame to cos(pi), a gain of 0. A track shorter than
        // the fade is faded over its whole length.
        float g = 0.5f + 0.5f * std::cos(static_cast<float>(kTwoPi / 2) * (i + 1) / n);
        track.left()[from + i] *= g;
        if (track.channels() == 2) track.right()[from + i] *= g;
    }
}

void Echo(Track& track, const EchoSettings& s) {
    size_t delay = Frames(s.delay);
    DelayLine toLeft(delay), toRight(delay);
    OnePole darkLeft(s.damping), darkRight(s.damping);
    std::vector<float>& l = track.left();
    std::vector<float>& r = track.right();
    const bool stereo = track.channels() == 2;
    // Long enough a warm-up for the repeats to die away.
    double repeats = std::log(0.001) / std::log(std::clamp(s.feedback, 0.01f, 0.95f));
    // Covers the time until a repeat falls to a thousandth: feedback 0.35 gives 6.58 repeats, so 7
    // delays, or 1.75 seconds at the default delay.
    size_t warm = delay * static_cast<size_t>(1 + repeats);
    RunOver(track.size(), track.loops(), warm, [&](size_t i, bool keep) {
        float inL = l[i], inR = stereo ? r[i] : l[i];
        float wetL = toLeft.Read(), wetR = toRight.Read();
        // Ping-pong: the sound enters on the left and each repeat crosses over.
        toLeft.Write(darkLeft.Low((inL + inR) * 0.5f + wetR * s.feedback));
        toRight.Write(darkRight.Low(wetL * s.feedback));
        // The warm-up must leave the samples untouched, because the same frames are processed
        // again in the real pass.
        if (!keep) return;
        if (stereo) {
            l[i] = inL + wetL * s.mix;
            r[i] = inR + wetR * s.mix;
        } else {
            // The repeats alternate between the two lines, so a mono track needs their sum to hear
            // every one.
            l[i] = inL + (wetL + wetR) * s.mix;
        }
    });
}

void Reverb(Track& track, const ReverbSettings& s) {
    Room room(s);
    std::vector<float>& l = track.left();
    std::vector<float>& r = track.right();
    const bool stereo = track.channels() == 2;
    RunOver(track.size(), track.loops(), Frames(2.0), [&](size_t i, bool keep) {
        float wetL, wetR;
        room.Process(stereo ? (l[i] + r[i]) * 0.5f : l[i], wetL, wetR);
        if (!keep) return;
        if (stereo) {
            l[i] += wetL * s.mix;
            r[i] += wetR * s.mix;
        } else {
            // Both sides of the room sound together, so mono takes their average, not the sum used
            // for the echo.
            l[i] += (wetL + wetR) * 0.5f * s.mix;
        }
    });
}

}  // namespace content::synth
