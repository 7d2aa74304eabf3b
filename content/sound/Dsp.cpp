#include "content/sound/Dsp.h"

namespace content::synth {

Pan Pan::At(float position) {
    float angle = (position + 1) * 0.25f * static_cast<float>(kTwoPi / 2);
    return {std::cos(angle) * 1.41421356f, std::sin(angle) * 1.41421356f};
}

Track::Track(size_t frames, int channels, bool loops)
    : left_(frames, 0.0f), right_(channels == 2 ? frames : 0, 0.0f), stereo_(channels == 2), loops_(loops) {}

void Track::Add(size_t frame, float value, Pan pan) {
    if (left_.empty()) return;
    if (frame >= left_.size()) {
        if (!loops_) return;
        frame %= left_.size();
    }
    if (!stereo_) {
        left_[frame] += value;
        return;
    }
    left_[frame] += value * pan.left;
    right_[frame] += value * pan.right;
}

void Track::Mix(const Track& other, float gain) {
    if (other.size() == 0) return;
    const std::vector<float>& ol = other.left_;
    const std::vector<float>& orr = other.stereo_ ? other.right_ : other.left_;
    for (size_t i = 0; i < left_.size(); ++i) {
        size_t j = i % other.size();
        left_[i] += ol[j] * gain;
        if (stereo_) right_[i] += orr[j] * gain;
    }
}

std::vector<float> Track::Interleaved() const {
    if (!stereo_) return left_;
    std::vector<float> out(left_.size() * 2);
    for (size_t i = 0; i < left_.size(); ++i) {
        out[2 * i] = left_[i];
        out[2 * i + 1] = right_[i];
    }
    return out;
}

}  // namespace content::synth
