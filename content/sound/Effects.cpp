#include "content/sound/Effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/sound/Filter.h"

namespace content::synth {

namespace {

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

// A comb with a damped loop and an allpass: the two parts of a small
// Schroeder reverb.
class Comb {
public:
    Comb(size_t frames, float feedback, double damping) : line_(frames), feedback_(feedback), damp_(damping) {}
    float Process(float x) {
        float y = line_.Read();
        line_.Write(x + damp_.Low(y) * feedback_);
        return y;
    }

private:
    DelayLine line_;
    float feedback_;
    OnePole damp_;
};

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

struct ReverbChannel {
    std::vector<Comb> combs;
    std::vector<Allpass> allpasses;
    ReverbChannel(const ReverbSettings& s, size_t spread) {
        // Mutually prime lengths (29 to 38 ms) keep the echoes from lining up.
        static constexpr std::array<size_t, 4> kCombs = {1277, 1429, 1559, 1687};
        static constexpr std::array<size_t, 2> kAllpasses = {389, 521};
        for (size_t c : kCombs) combs.emplace_back(c + spread, 0.7f + 0.28f * s.size, s.damping);
        for (size_t a : kAllpasses) allpasses.emplace_back(a + spread / 2);
    }
    float Process(float x) {
        float sum = 0;
        for (Comb& c : combs) sum += c.Process(x);
        sum *= 0.25f;
        for (Allpass& a : allpasses) sum = a.Process(sum);
        return sum;
    }
};

}  // namespace

float SoftClip(float x) {
    if (x > 3) return 1;
    if (x < -3) return -1;
    float x2 = x * x;
    return x * (27 + x2) / (27 + 9 * x2);
}

void Saturate(Track& track, float drive) {
    float back = 1 / SoftClip(drive);
    for (float& v : track.left()) v = SoftClip(v * drive) * back;
    if (track.channels() == 2)
        for (float& v : track.right()) v = SoftClip(v * drive) * back;
}

void Normalize(Track& track, float peak) {
    float most = 0;
    for (float v : track.left()) most = std::max(most, std::fabs(v));
    for (float v : track.right()) most = std::max(most, std::fabs(v));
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
    size_t warm = delay * static_cast<size_t>(1 + repeats);
    RunOver(track.size(), track.loops(), warm, [&](size_t i, bool keep) {
        float inL = l[i], inR = stereo ? r[i] : l[i];
        float wetL = toLeft.Read(), wetR = toRight.Read();
        // Ping-pong: the sound enters on the left and each repeat crosses over.
        toLeft.Write(darkLeft.Low((inL + inR) * 0.5f + wetR * s.feedback));
        toRight.Write(darkRight.Low(wetL * s.feedback));
        if (!keep) return;
        if (stereo) {
            l[i] = inL + wetL * s.mix;
            r[i] = inR + wetR * s.mix;
        } else {
            l[i] = inL + (wetL + wetR) * s.mix;
        }
    });
}

void Reverb(Track& track, const ReverbSettings& s) {
    ReverbChannel left(s, 0), right(s, 23);
    std::vector<float>& l = track.left();
    std::vector<float>& r = track.right();
    const bool stereo = track.channels() == 2;
    RunOver(track.size(), track.loops(), Frames(3.0), [&](size_t i, bool keep) {
        float in = stereo ? (l[i] + r[i]) * 0.5f : l[i];
        float wetL = left.Process(in);
        float wetR = stereo ? right.Process(in) : wetL;
        if (!keep) return;
        l[i] += wetL * s.mix;
        if (stereo) r[i] += wetR * s.mix;
    });
}

}  // namespace content::synth
