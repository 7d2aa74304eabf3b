/*
 * Implements the buffer operations behind the synthesiser. Left and right always have equal length
 * in a stereo track, while a mono track leaves right_ empty, so each operation checks stereo_
 * before touching it.
 */
#include "content/sound/Dsp.h"

#include <algorithm>

namespace content::synth {

Pan Pan::At(float position) {
    // Maps -1..1 to a quarter circle: 0 gives pi/4 and gains of 1 and 1, while 1 gives pi/2 and
    // gains of 0 and about 1.414.
    float angle = (position + 1) * 0.25f * static_cast<float>(kTwoPi / 2);
    return {std::cos(angle) * 1.41421356f, std::sin(angle) * 1.41421356f};
}

Track::Track(size_t frames, int channels, bool loops)
    : left_(frames, 0.0f), right_(channels == 2 ? frames : 0, 0.0f), stereo_(channels == 2), loops_(loops) {}

void Track::Mix(const Track& other, float gain) {
    if (other.size() == 0) return;
    const std::vector<float>& ol = other.left_;
    const std::vector<float>& orr = other.stereo_ ? other.right_ : other.left_;
    for (size_t i = 0; i < left_.size(); ++i) {
        // Wraps a shorter source: with 4 frames mixed into 8, frame 5 reads frame 1. A longer
        // source is cut at this track's end.
        size_t j = i % other.size();
        left_[i] += ol[j] * gain;
        if (stereo_) right_[i] += orr[j] * gain;
    }
}

void Track::Rotate(size_t frames) {
    if (left_.empty()) return;
    // Keeps the iterator below within the buffer; a whole turn becomes 0 and changes nothing.
    frames %= left_.size();
    std::rotate(left_.begin(), left_.begin() + frames, left_.end());
    if (stereo_) std::rotate(right_.begin(), right_.begin() + frames, right_.end());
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
