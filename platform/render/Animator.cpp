/*
 * Plays one state per controller layer and turns the passing of time into poses and messages. Each
 * step moves a layer's clock, samples the clip's curves onto the target objects, sends the events
 * just passed and then, at the exit time, enters the following state. Message handlers may play
 * another state, disable the animator or destroy it in the middle of a step, so a change counter
 * and a self reference are checked after sending, and the step is given up when either shows a
 * change.
 */
#include "platform/render/Animator.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/AnimatorSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

namespace {

// Smooth flattens both ends: 0.25 becomes 0.0625 * 2.5 = 0.156, while 0, 0.5 and 1 stay put. Step
// never gets here, as Sample returns before blending.
float Ease(float t, CurveInterpolation i) { return i == CurveInterpolation::Smooth ? t * t * (3 - 2 * t) : t; }

Vector3 Mix(Vector3 a, Vector3 b, float t) { return Lerp(a, b, t); }
float Mix(float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); }
Color Mix(Color a, Color b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

// The value at time t: held before the first key and after the last; steps
// for flags and sprites, interpolation for the rest.
template <class T>
T Sample(const std::vector<Keyframe<T>>& keys, float t, CurveInterpolation interp) {
    // Finds the first key strictly later than t, so a time exactly on a key yields that key's
    // value. The keys must be sorted and not empty; ApplyPose skips empty curves.
    auto after = std::upper_bound(keys.begin(), keys.end(), t,
                                  [](float x, const Keyframe<T>& k) { return x < k.time; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Keyframe<T>& a = *(after - 1);
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, AssetRef<Sprite>>) {
        return a.value;
    } else {
        if (interp == CurveInterpolation::Step) return a.value;
        float span = after->time - a.time;
        // Share of the way between the two keys: keys at 1 and 3 with t at 1.5 give 0.25.
        float u = span > 0 ? (t - a.time) / span : 1;
        return Mix(a.value, after->value, Ease(u, interp));
    }
}

// Clip time for a state time: wrapped when looping, held at the end otherwise.
float ClipTime(const AnimationClip& clip, float t) {
    float len = clip.length();
    if (len <= 0) return 0;
    // For a 2 s clip, 5 s becomes 1 s when looping and 2 s otherwise. A looping clip at exactly 2
    // s is back at 0, so its last key is not held there.
    if (clip.loop) return std::fmod(std::max(0.0f, t), len);
    return std::clamp(t, 0.0f, len);
}

}  // namespace

void Animator::Awake() { world().Service<AnimatorSystem>(); }

void Animator::OnEnable() { Rebind(); }

void Animator::EnsureLayers() {
    size_t n = controller ? controller->layers.size() : 0;
    // A matching layer count leaves the running states alone, which makes this cheap to call
    // before each step or Play.
    if (layers_.size() == n) return;
    layers_.assign(n, {});
    for (size_t i = 0; i < n; ++i) layers_[i].state = controller->DefaultState(int(i));
}

void Animator::Rebind() {
    // Cleared first, because EnsureLayers does nothing while the count already matches.
    layers_.clear();
    EnsureLayers();
    ++changes_;
}

const AnimatorState* Animator::StateOf(size_t layer) const {
    if (!controller || layer >= layers_.size()) return nullptr;
    int s = layers_[layer].state;
    auto& states = controller->layers[layer].states;
    // Null also covers state -1, which a layer without states gets.
    return s >= 0 && s < int(states.size()) ? &states[size_t(s)] : nullptr;
}

void Animator::EnterState(size_t layer, int state, float seconds, float carry) {
    // Marked fresh, so an event exactly at the entry time is sent by the next step; otherwise only
    // events after it would be.
    layers_[layer] = {state, seconds, true, carry};
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    // Play may come before the first step, when no layer exists yet.
    EnsureLayers();
    bool played = false;
    for (size_t i = 0; i < layers_.size(); ++i) {
        if (layer >= 0 && size_t(layer) != i) continue;
        int s = state.empty() ? layers_[i].state : controller->FindState(int(i), state);
        if (s < 0) continue;
        played = true;
        // Asking for the state already playing leaves its clock running, yet counts as played, so
        // no warning follows.
        if (normalizedTime == kKeepTime && s == layers_[i].state && !state.empty()) continue;
        const auto& st = controller->layers[i].states[size_t(s)];
        float len = st.clip ? st.clip->length() : 0;
        float n = normalizedTime == kKeepTime ? 0 : normalizedTime;
        // 0.5 in a 2 s clip enters at 1 s. Negative times enter at 0, as does a state without a
        // clip.
        EnterState(i, s, std::max(0.0f, n) * len);
    }
    if (!played) {
        Log::Warning("Animator.Play: no state '" + state + "'" +
                         (layer >= 0 ? " in layer " + std::to_string(layer) : std::string()),
                     &gameObject());
        return;
    }
    ++changes_;
}

std::string Animator::GetCurrentStateName(int layer) const {
    const AnimatorState* s = layer >= 0 ? StateOf(size_t(layer)) : nullptr;
    return s ? s->name : std::string();
}

float Animator::GetNormalizedTime(int layer) const {
    const AnimatorState* s = layer >= 0 ? StateOf(size_t(layer)) : nullptr;
    if (!s || !s->clip || s->clip->length() <= 0) return 0;
    // Layer time is not wrapped for looping clips either, so 2.5 means halfway through the third
    // pass.
    return layers_[size_t(layer)].time / s->clip->length();
}

void Animator::Advance(float deltaTime) {
    EnsureLayers();
    // Handlers can destroy this animator, so the reference is tested before members are touched
    // again.
    Ref<Animator> self(*this);
    for (size_t i = 0; i < layers_.size(); ++i) {
        const AnimatorState* st = StateOf(i);
        if (!st || !st->clip) continue;
        const AnimationClip& clip = *st->clip;
        LayerState& ls = layers_[i];
        float from = ls.time;
        // The carry is already in the new state's seconds and is not scaled by speed. Negative
        // speed stops at 0.
        float to = std::max(0.0f, from + ls.carry + deltaTime * speed * st->speed);
        bool includeStart = ls.fresh;
        // Stored before the pose and events, so a Play from a handler is not overwritten
        // afterwards. A Rebind there replaces the layers, so ls must not be used past this block.
        ls.time = to;
        ls.fresh = false;
        ls.carry = 0;

        ApplyPose(clip, to);
        // A step that does not move forward sends nothing, unless the state was just entered.
        if (to > from || includeStart) {
            if (!FireEvents(clip, from, to, includeStart)) return;
        }
        // Needed even without events, since an active curve in the pose can switch off the
        // animator's own object.
        if (!self || !isActiveAndEnabled()) return;

        // Exit-time hand-over to the next state, carrying the time past it.
        float len = clip.length();
        // With a 2 s clip and exitTime 0.75 the hand-over comes at 1.5 s; arriving at 1.6 s
        // carries 0.1 s over. The new state's pose first shows in the next step.
        if (!st->next.empty() && to >= st->exitTime * len) {
            int next = controller->FindState(int(i), st->next);
            if (next < 0) {
                // The prefix keeps these entries apart from the child paths that ApplyPose stores
                // in the same set.
                if (warned_.insert("next:" + st->next).second)
                    Log::Warning("Animator: state '" + st->name + "' leads to unknown state '" + st->next + "'",
                                 &gameObject());
            } else {
                // From the new state's start, so that none of its events is skipped.
                EnterState(i, next, 0, to - st->exitTime * len);
            }
        }
    }
}

bool Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeStart) {
    if (clip.events.empty()) return true;
    float len = clip.length();
    Ref<Animator> self(*this);
    const uint64_t before = changes_;
    // Event times in state time; a looping clip repeats them every length.
    float cycleStart = clip.loop && len > 0 ? std::floor(from / len) * len : 0;
    for (float base = cycleStart;; base += len) {
        for (const AnimationEvent& e : clip.events) {
            float at = base + e.time;
            // The start is left out and the end included, so an event on the border of two steps
            // is sent once.
            bool inside = (includeStart ? at >= from : at > from) && at <= to;
            if (!inside) continue;
            if (e.intParameter) gameObject().SendMessage(e.functionName, *e.intParameter);
            else
                gameObject().SendMessage(e.functionName);
            // Checked after each message, before the clip or the object is used again.
            if (!self || !isActiveAndEnabled() || changes_ != before) return false;
        }
        if (!clip.loop || len <= 0 || base + len > to) break;
    }
    return true;
}

void Animator::ApplyPose(const AnimationClip& clip, float stateTime) {
    float t = ClipTime(clip, stateTime);
    for (const AnimationCurve& c : clip.curves) {
        Transform* target = c.path.empty() ? &transform() : transform().Find(c.path);
        if (!target) {
            if (warned_.insert(c.path).second)
                Log::Warning("Animator: no child '" + c.path + "' to animate", &gameObject());
            continue;
        }
        std::visit(
            [&](const auto& keys) {
                if (keys.empty()) return;
                auto v = Sample(keys, t, c.interpolation);
                using V = decltype(v);
                // Positions and scales share a key type, so the property decides between them.
                if constexpr (std::is_same_v<V, Vector3>) {
                    if (c.property == AnimatedProperty::Position) target->SetLocalPosition(v);
                    else if (c.property == AnimatedProperty::Scale)
                        target->SetLocalScale(v);
                } else if constexpr (std::is_same_v<V, float>) {
                    if (c.property == AnimatedProperty::Rotation) target->SetLocalRotation(v);
                } else if constexpr (std::is_same_v<V, bool>) {
                    // SetActive is called only when the flag really changes, not on every step.
                    if (target->gameObject().activeSelf() != v) target->gameObject().SetActive(v);
                } else if constexpr (std::is_same_v<V, AssetRef<Sprite>>) {
                    if (auto* r = target->GetComponent<SpriteRenderer>()) r->sprite = v;
                } else {
                    if (auto* r = target->GetComponent<SpriteRenderer>()) r->color = v;
                }
            },
            c.keys);
    }
}

void Animator::Reflect(FieldVisitor& v) {
    v.Field("controller", controller);
    v.Field("speed", speed);
    v.Field("updateMode", updateMode);
    // The visitor gets a local copy, so writing to currentState does not change the state.
    std::string state = GetCurrentStateName(0);
    v.Field("currentState", state);
}

void Animator::RegisterMessages(MessageTable& t) {
    t.On("Restart", [this] { Restart(); });
    t.On("Rebind", [this] { Rebind(); });
}

}  // namespace engine
