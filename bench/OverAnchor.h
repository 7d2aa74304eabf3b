// The benchmarks' anchor: one unscaled pixman OVER of a full-screen (1080 x
// 1920) translucent picture onto a frame, timed in the same process as the
// figure it anchors.
#pragma once
#include <pixman.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

// Blends one fixed translucent picture over the same frame and times it. The pixman images draw
// straight from the two vectors' memory, so those buffers must keep their size while the images
// exist.
class OverAnchor {
public:
    OverAnchor() : picture_(size_t(1080) * 1920), frame_(size_t(1080) * 1920, 0xff204060u) {
        for (size_t i = 0; i < picture_.size(); ++i) {
            const uint32_t a = 96 + uint32_t(i * 7 % 160);
            // Colours are fractions of alpha, so none exceeds it, as premultiplied pixels require:
            // i = 1 gives alpha 103, red 77, green 51, blue 25.
            picture_[i] = (a << 24) | ((a * 3 / 4) << 16) | ((a / 2) << 8) | (a / 4);
        }
        src_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, 1080, 1920, picture_.data(), 1080 * 4);
        dest_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, 1080, 1920, frame_.data(), 1080 * 4);
    }
    ~OverAnchor() {
        pixman_image_unref(src_);
        pixman_image_unref(dest_);
    }
    // A copy would unref the same two images again.
    OverAnchor(const OverAnchor&) = delete;
    OverAnchor& operator=(const OverAnchor&) = delete;

    double Ms() {
        const auto t0 = std::chrono::steady_clock::now();
        pixman_image_composite32(PIXMAN_OP_OVER, src_, nullptr, dest_, 0, 0, 0, 0, 0, 0, 1080, 1920);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    // Needs at least one run; an even count takes the upper middle, so 30 runs give the 16th
    // smallest.
    double MedianMs(int runs) {
        std::vector<double> t;
        for (int i = 0; i < runs; ++i) t.push_back(Ms());
        std::sort(t.begin(), t.end());
        return t[t.size() / 2];
    }

private:
    std::vector<uint32_t> picture_, frame_;
    pixman_image_t* src_ = nullptr;
    pixman_image_t* dest_ = nullptr;
};

}  // namespace bench
