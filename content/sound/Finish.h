// The last steps every one-shot takes: a fade into silence and a set peak.
#pragma once
#include "content/sound/Effects.h"

namespace content::synth {

inline Track Finish(Track t, double fade, float peak) {
    FadeOut(t, fade);
    Normalize(t, peak);
    return t;
}

}  // namespace content::synth
