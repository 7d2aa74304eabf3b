/*
 * Fills a clip through chainable builders and works out its length. Every curve builder goes
 * through one helper that sorts the keys by time, and events are inserted in time order, so
 * playback can bisect the keys and send events in sequence. Code that writes to the public lists
 * directly has to keep that order itself.
 */
#include "platform/render/AnimationClip.h"

#include <algorithm>

namespace engine {

namespace {
template <class T>
AnimationCurve MakeCurve(std::string path, AnimatedProperty p, CurveInterpolation i, std::vector<Keyframe<T>> keys) {
    // Stable, so keys that share a time keep the order given. With A and B both at 1 s, values
    // before 1 s blend towards A and from 1 s on B holds.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return {std::move(path), p, i, std::move(keys)};
}
}  // namespace

float AnimationCurve::lastKeyTime() const {
    return std::visit([](const auto& k) { return k.empty() ? 0.0f : k.back().time; }, keys);
}

float AnimationClip::length() const {
    // A positive override wins even over later keys or events; zero or less means measuring them.
    if (lengthOverride > 0) return lengthOverride;
    float len = 0;
    for (auto& c : curves) len = std::max(len, c.lastKeyTime());
    for (auto& e : events) len = std::max(len, e.time);
    return len;
}

AnimationClip& AnimationClip::Position(std::string path, std::vector<Keyframe<Vector3>> keys, CurveInterpolation i) {
    curves.push_back(MakeCurve(std::move(path), AnimatedProperty::Position, i, std::move(keys)));
    return *this;
}
AnimationClip& AnimationClip::Rotation(std::string path, std::vector<Keyframe<float>> keys, CurveInterpolation i) {
    curves.push_back(MakeCurve(std::move(path), AnimatedProperty::Rotation, i, std::move(keys)));
    return *this;
}
AnimationClip& AnimationClip::Scale(std::string path, std::vector<Keyframe<Vector3>> keys, CurveInterpolation i) {
    curves.push_back(MakeCurve(std::move(path), AnimatedProperty::Scale, i, std::move(keys)));
    return *this;
}
AnimationClip& AnimationClip::Active(std::string path, std::vector<Keyframe<bool>> keys) {
    // Flags have no value between false and true, so no interpolation is offered.
    curves.push_back(MakeCurve(std::move(path), AnimatedProperty::Active, CurveInterpolation::Step, std::move(keys)));
    return *this;
}
AnimationClip& AnimationClip::SpriteKeys(std::string path, std::vector<Keyframe<AssetRef<Sprite>>> keys) {
    curves.push_back(MakeCurve(std::move(path), AnimatedProperty::Sprite, CurveInterpolation::Step, std::move(keys)));
    return *this;
}
AnimationClip& AnimationClip::ColorKeys(std::string path, std::vector<Keyframe<Color>> keys, CurveInterpolation i) {
    curves.push_back(MakeCurve(std::move(path), AnimatedProperty::Color, i, std::move(keys)));
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string functionName, std::optional<int> intParameter) {
    AnimationEvent e{time, std::move(functionName), intParameter};
    // The search ends after events of equal time, so events at the same time fire in the order
    // they were added.
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events.insert(at, std::move(e));
    return *this;
}

}  // namespace engine
