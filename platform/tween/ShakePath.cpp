/*
 * Draws the corner points of a shake once, in the constructor, and afterwards only interpolates
 * between them. All random numbers are spent there, so At depends on nothing but p and a looped
 * shake retraces the same path. The list holds the excursions with a zero point at either end, so
 * N excursions make N + 1 equal segments.
 */
#include "platform/tween/ShakePath.h"

namespace engine {
namespace {

float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vector3 Normalized(Vector3 v) {
    float m = v.Magnitude();
    return m > 1e-6f ? v / m : Vector3{1, 0, 0};
}

Vector3 RandomUnit(Random& random) {
    float z = random.Range(-1.0f, 1.0f);
    float a = random.Range(0.0f, 2 * kPi);
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

// `base` turned by `degrees` towards a random direction perpendicular to it.
Vector3 TurnedAway(Random& random, Vector3 base, float degrees) {
    Vector3 side;
    for (int tries = 0; tries < 8; ++tries) {
        Vector3 u = RandomUnit(random);
        // Takes out the part of u along base. A draw nearly parallel to base leaves too little to
        // give a direction, hence the retries.
        side = u - base * Dot(u, base);
        if (side.Magnitude() > 1e-3f) break;
    }
    side = Normalized(side);
    float a = degrees * kDeg2Rad;
    return Normalized(base * std::cos(a) + side * std::sin(a));
}

}  // namespace

ShakePath::ShakePath(Random& random, Vector3 strength, int vibrato, float randomness, bool fadeOut, ShakeMode mode) {
    const int count = std::max(vibrato, 1);
    const float spread = Mathf::Clamp(randomness, 0, 180);
    points_.assign(1, Vector3{});
    float angle = random.Range(0.0f, 360.0f);  // Normal: direction in the x-y plane
    Vector3 direction = mode == ShakeMode::Full ? RandomUnit(random) : Vector3{};
    for (int k = 0; k < count; ++k) {
        if (mode == ShakeMode::Normal) {
            // With spread 90 the turn lies between 90 and 270 degrees.
            if (k > 0) angle += 180 + random.Range(-spread, spread);
            direction = {std::cos(angle * kDeg2Rad), std::sin(angle * kDeg2Rad), 0};
        } else if (k > 0) {
            direction = TurnedAway(random, -direction, random.Range(0.0f, spread));
        }
        // For a count of 4 this gives 1, 0.75, 0.5 and 0.25.
        float amplitude = fadeOut ? static_cast<float>(count - k) / static_cast<float>(count) : 1.0f;
        points_.push_back(Vector3::Scale(direction, strength) * amplitude);
    }
    points_.push_back(Vector3{});
}

Vector3 ShakePath::At(float p) const {
    // Written as a negation so that NaN also yields zero.
    if (!(p > 0) || p >= 1) return {};
    const int segments = static_cast<int>(points_.size()) - 1;
    float x = p * static_cast<float>(segments);
    int i = std::min(static_cast<int>(x), segments - 1);
    return Lerp(points_[i], points_[i + 1], x - static_cast<float>(i));
}

}  // namespace engine
