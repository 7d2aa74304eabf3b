// Easing curves: progress in 0..1 mapped to eased progress, 0 at 0 and 1 at 1
// (Back and Elastic overshoot in between). OutQuad is the tweens' default.
//
// The Flash family is our own: the value reaches the end, swings back part of
// the way and reaches it again. With the default settings (one swing back,
// half-way) the time is split in three equal parts: 0 to 1, 1 to 0.5, 0.5
// to 1. Flash runs each part linearly; InFlash, OutFlash and InOutFlash ease
// each part with the quadratic In, Out or InOut curve.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// Eased progress for t in 0..1 (t outside is clamped).
float EaseValue(Ease ease, float t);

}  // namespace engine
