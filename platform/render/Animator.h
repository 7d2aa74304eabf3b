// Plays an AnimatorController on its object: every frame (Phase::Animators)
// each layer's state advances by deltaTime * speed * the state's speed, the
// pose is applied and the events passed over are sent as messages to the
// object (SendMessage). Enabling the animator (or activating its object)
// starts every layer over from its default state; disabling it leaves the
// pose where it is.
#pragma once
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/AnimatorController.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorProps {
    AssetRef<AnimatorController> controller = nullptr;
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
};

class Animator : public Component, public AnimatorProps {
public:
    using Props = AnimatorProps;
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    // Plays a state. layer -1: every layer that has the state. An empty name
    // is the layer's current state. normalizedTime kKeepTime: from the start,
    // unless that state is already playing. An unknown state is logged.
    void Play(const std::string& state, int layer = -1, float normalizedTime = kKeepTime);
    // Every layer from the start of its current state.
    void Restart() { Play("", -1, 0); }
    // Back to the default states at time 0.
    void Rebind();

    std::string GetCurrentStateName(int layer = 0) const;
    bool IsInState(const std::string& state, int layer = 0) const { return GetCurrentStateName(layer) == state; }
    // Time in the current state over its clip length (beyond 1 once a clip
    // that does not loop has ended).
    float GetNormalizedTime(int layer = 0) const;

    // One step; the animator system calls it with the frame's delta.
    void Advance(float deltaTime);

    void Awake() override;
    void OnEnable() override;
    void Reflect(FieldVisitor& v) override;
    void RegisterMessages(MessageTable& t) override;

private:
    struct LayerState {
        int state = -1;
        float time = 0;     // seconds in the state
        bool fresh = true;  // the next step includes the events at `time`
        float carry = 0;    // time already past the previous state's exit, played next step
    };
    const AnimatorState* StateOf(size_t layer) const;
    void EnsureLayers();
    void EnterState(size_t layer, int state, float seconds, float carry = 0);
    void ApplyPose(const AnimationClip& clip, float t);
    // False when an event changed the animator (played, disabled, destroyed).
    bool FireEvents(const AnimationClip& clip, float from, float to, bool includeStart);

    std::vector<LayerState> layers_;
    uint64_t changes_ = 0;  // bumped by Play and Rebind
    std::set<std::string> warned_;
};

}  // namespace engine
