/*
 * Precomputes the per-frame factors and frame counts that let Next run without calling exp. The
 * lower limits keep very short times from dividing by zero.
 */
#include "content/sound/Envelope.h"

#include <algorithm>
#include <cmath>

#include "content/sound/Dsp.h"

namespace content::synth {

Decay::Decay(double tau) : coef_(static_cast<float>(std::exp(-1.0 / (std::max(tau, 1e-4) * kRate)))) {}

Envelope::Envelope(const Adsr& shape, double heldSeconds)
    : attack_(std::max<size_t>(1, Frames(shape.attack))),
      held_(Frames(std::max(0.0, heldSeconds))),
      release_(std::max<size_t>(1, Frames(shape.release))),
      sustain_(shape.sustain),
      decayCoef_(static_cast<float>(std::exp(-1.0 / std::max(1.0, shape.decay * static_cast<double>(kRate))))) {}

float Envelope::Release(size_t i) {
    if (i >= held_ + release_) return 0;
    // Taken once, on the first release frame, so a note let go during its attack falls from the
    // level it had reached. The cubic then hits 0 on the last frame.
    if (releaseFrom_ < 0) releaseFrom_ = level_;
    float y = 1 - static_cast<float>(i - held_ + 1) / release_;
    return releaseFrom_ * y * y * y;
}

}  // namespace content::synth
