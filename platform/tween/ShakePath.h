// The path of a shake: offsets from the rest value that start and end at zero.
//
// A shake is `vibrato` excursions, visited one after the other in equal time
// and joined by straight lines: rest, e1, e2, ..., eN, rest. Each excursion
// points roughly opposite the one before; `randomness` (degrees, 0 to 180) is
// how far it may turn away from the exact opposite, so 0 is a pure
// back-and-forth along one line and 180 any direction at all. Each axis of a
// direction is multiplied by that axis of `strength`. With fadeOut the
// excursions shrink evenly towards the end (the last one is 1/N of the
// first); without it they keep the full strength.
//
// Normal mode turns within the x-y plane, the plane the player sees (z stays
// at rest); Full mode turns freely in three dimensions, so z moves too.
#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace engine {

enum class ShakeMode { Normal, Full };

class ShakePath {
public:
    ShakePath() = default;
    ShakePath(Random& random, Vector3 strength, int vibrato, float randomness, bool fadeOut, ShakeMode mode);

    // Offset at progress p (clamped to 0..1); exactly zero at both ends.
    Vector3 At(float p) const;
    // Rest, the excursions, rest.
    const std::vector<Vector3>& points() const { return points_; }

private:
    std::vector<Vector3> points_{Vector3{}, Vector3{}};
};

}  // namespace engine
