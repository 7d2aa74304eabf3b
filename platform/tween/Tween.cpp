/*
 * Turns each request into two closures, one that takes the start value and one that writes the
 * value for a given progress, and registers them through Custom with the world's TweenSystem. Both
 * closures share the start value, which is known only when the delay is over. A Tween is just a
 * weak pointer to the resulting state, so the setters lock it first. The closures keep a plain
 * pointer to their transform, which is also the target that TweenState checks before calling them.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/tween/TweenSystem.h"

namespace engine {
namespace {

// Exact at both ends, so a finished tween sits on its end value.
template <class T>
T Interpolate(T from, T to, float p) {
    // Rounding would spoil the ends: from 1e8 to 1, to - from rounds to -1e8 and the formula gives
    // 0 at p = 1. Progress outside 0..1, as Back and Elastic produce, extrapolates.
    if (p == 1) return to;
    if (p == 0) return from;
    return from + (to - from) * p;
}

template <class T>
Tween ValueTween(Component& target, std::function<T()> get, std::function<void(T)> set, T to, float duration) {
    auto from = std::make_shared<T>();
    return Tween::Custom(
        target, duration, [get, from] { *from = get(); }, [set, from, to](float p) { set(Interpolate(*from, to, p)); });
}

// A vector property of a transform.
struct Property {
    Vector3 (*get)(const Transform&);
    void (*set)(Transform&, Vector3);
};
constexpr Property kPosition{[](const Transform& t) { return t.position(); },
                             [](Transform& t, Vector3 v) { t.SetPosition(v); }};
constexpr Property kLocalPosition{[](const Transform& t) { return t.localPosition(); },
                                  [](Transform& t, Vector3 v) { t.SetLocalPosition(v); }};
constexpr Property kLocalScale{[](const Transform& t) { return t.localScale(); },
                               [](Transform& t, Vector3 v) { t.SetLocalScale(v); }};

Tween VectorTween(Transform& t, Property prop, Vector3 to, float duration) {
    Transform* tp = &t;
    return ValueTween<Vector3>(
        t, [tp, prop] { return prop.get(*tp); }, [tp, prop](Vector3 v) { prop.set(*tp, v); }, to, duration);
}

// One axis; the other two keep whatever they hold at each step.
Tween AxisTween(Transform& t, Property prop, float Vector3::*axis, float to, float duration) {
    Transform* tp = &t;
    return ValueTween<float>(
        t, [tp, prop, axis] { return prop.get(*tp).*axis; },
        [tp, prop, axis](float v) {
            // Read afresh at each step, so a MoveX and a MoveY on one transform can run together
            // without undoing each other.
            Vector3 value = prop.get(*tp);
            value.*axis = v;
            prop.set(*tp, value);
        },
        to, duration);
}

Tween AngleTween(Transform& t, bool local, float degrees, float duration) {
    Transform* tp = &t;
    // The end angle depends on the start angle, so it too is worked out only at begin. From 350 to
    // 10 degrees, the remainder of -340 is 20, and the tween runs from 350 up to 370.
    auto from = std::make_shared<float>(), to = std::make_shared<float>();
    return Tween::Custom(
        t, duration,
        [tp, local, degrees, from, to] {
            *from = local ? tp->localRotation() : tp->rotation();
            *to = *from + std::remainder(degrees - *from, 360.0f);  // the short way round
        },
        [tp, local, degrees, from, to](float p) {
            // Ends on the angle asked for, 10 rather than the equivalent 370.
            float angle = p == 1 ? degrees : Interpolate(*from, *to, p);
            local ? tp->SetLocalRotation(angle) : tp->SetRotation(angle);
        });
}

float CheckedDuration(float duration) {
    // NaN fails this comparison too and becomes 0.
    if (duration >= 0) return duration;
    Log::Warning("Tween duration " + std::to_string(duration) + " is not a length of time; using 0");
    return 0;
}

}  // namespace

// begin may be empty, but apply must be callable: TweenState calls it without a check. The
// closures can be filled in after Add because Add only stores the state; the system first advances
// it in Run.
Tween Tween::Custom(Component& target, float duration, std::function<void()> begin, std::function<void(float)> apply) {
    auto state = target.world().Service<TweenSystem>().Add(target, CheckedDuration(duration));
    state->begin = std::move(begin);
    state->apply = std::move(apply);
    return Tween(state);
}

Tween Tween::Move(Transform& t, Vector3 to, float d) { return VectorTween(t, kPosition, to, d); }
Tween Tween::MoveX(Transform& t, float to, float d) { return AxisTween(t, kPosition, &Vector3::x, to, d); }
Tween Tween::MoveY(Transform& t, float to, float d) { return AxisTween(t, kPosition, &Vector3::y, to, d); }
Tween Tween::MoveZ(Transform& t, float to, float d) { return AxisTween(t, kPosition, &Vector3::z, to, d); }
Tween Tween::LocalMove(Transform& t, Vector3 to, float d) { return VectorTween(t, kLocalPosition, to, d); }
Tween Tween::LocalMoveX(Transform& t, float to, float d) { return AxisTween(t, kLocalPosition, &Vector3::x, to, d); }
Tween Tween::LocalMoveY(Transform& t, float to, float d) { return AxisTween(t, kLocalPosition, &Vector3::y, to, d); }
Tween Tween::LocalMoveZ(Transform& t, float to, float d) { return AxisTween(t, kLocalPosition, &Vector3::z, to, d); }
Tween Tween::Rotate(Transform& t, float degrees, float d) { return AngleTween(t, false, degrees, d); }
Tween Tween::LocalRotate(Transform& t, float degrees, float d) { return AngleTween(t, true, degrees, d); }
Tween Tween::Scale(Transform& t, Vector3 to, float d) { return VectorTween(t, kLocalScale, to, d); }
Tween Tween::Scale(Transform& t, float uniform, float d) { return Scale(t, {uniform, uniform, uniform}, d); }
Tween Tween::ScaleX(Transform& t, float to, float d) { return AxisTween(t, kLocalScale, &Vector3::x, to, d); }
Tween Tween::ScaleY(Transform& t, float to, float d) { return AxisTween(t, kLocalScale, &Vector3::y, to, d); }

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                Component& target) {
    // The getter is called once, when the tween starts; the setter is called at each step from
    // then on.
    return ValueTween<float>(target, std::move(getter), std::move(setter), to, duration);
}

Tween Tween::Hold(Component& target, float duration) {
    return Custom(target, duration, nullptr, [](float) {}).SetEase(Ease::Linear);
}

Tween Tween::ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                        ShakeMode mode) {
    Transform* tp = &t;
    // The path is drawn now, the rest scale is read only at the start. Every loop replays the same
    // path.
    auto path = std::make_shared<ShakePath>(t.world().random(), strength, vibrato, randomness, fadeOut, mode);
    auto rest = std::make_shared<Vector3>();
    // Linear, so each excursion gets the same share of the time; the default OutQuad would hurry
    // the first ones and drag out the last. At progress 1 the offset is zero, which leaves the
    // rest scale itself.
    return Custom(
               t, duration, [tp, rest] { *rest = tp->localScale(); },
               [tp, rest, path](float p) { tp->SetLocalScale(*rest + path->At(p)); })
        .SetEase(Ease::Linear);
}

Tween Tween::ShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut,
                        ShakeMode mode) {
    return ShakeScale(t, duration, {strength, strength, strength}, vibrato, randomness, fadeOut, mode);
}

int Tween::Kill(const Component& target, bool complete) {
    TweenSystem* system = target.world().FindService<TweenSystem>();
    return system ? system->Kill(target, complete) : 0;
}

int Tween::Kill(const GameObject& target, bool complete) {
    TweenSystem* system = target.world().FindService<TweenSystem>();
    return system ? system->Kill(target, complete) : 0;
}

Tween& Tween::SetEase(Ease ease) {
    // On a running tween the new curve applies from the next step, so the value may jump.
    if (auto s = state_.lock()) s->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    auto s = state_.lock();
    if (!s) return *this;
    if (count < -1) {
        Log::Warning("Tween loop count " + std::to_string(count) + " is not a count; playing once");
        count = 1;
    }
    // 0 silently plays once. -1 is kept, as TweenState finishes by itself only for positive
    // counts.
    s->loops = count == 0 ? 1 : count;
    s->loopType = type;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    // Replaces an earlier callback; callbacks do not add up.
    if (auto s = state_.lock()) s->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (auto s = state_.lock()) s->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    auto s = state_.lock();
    if (!s) return *this;
    // The delay is subtracted from the total elapsed time at each step, so changing it mid-run
    // would shift the progress.
    if (s->started()) {
        Log::Warning("Tween delay set after the tween started; ignored");
        return *this;
    }
    s->delay = std::max(seconds, 0.0f);
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto s = state_.lock()) s->Kill(complete);
}

bool Tween::IsActive() const {
    // The state may outlast its tween until the system's next sweep, so a pointer that still locks
    // is not enough.
    auto s = state_.lock();
    return s && s->alive();
}

}  // namespace engine
