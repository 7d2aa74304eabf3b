// Tweens: one value of a scene object animated to an end value over a
// duration, with an ease, loops, a delay and a completion callback.
//
//   engine::Tween::MoveX(tool.transform(), 0, 1).OnComplete([&] { collider.enabled = true; });
//   engine::Tween::Scale(box, {1, 1, 0}, 0.5f).SetEase(engine::Ease::InOutFlash);
//   engine::Tween::ShakeScale(button, 0.5f, {0.05f, 0.05f, 0.05f}, 5, 5).SetLoops(-1, engine::LoopType::Yoyo);
//
// A tween takes its start value when it starts (after its delay), runs on
// scaled game time (it stands still at timeScale 0) unless SetUpdate(true),
// eases with OutQuad unless told otherwise (shakes: Linear), and is killed
// without its callback when its target is destroyed. A Tween is a handle: it
// may outlive the tween, and then every call on it does nothing.
#pragma once
#include <functional>
#include <memory>

#include "platform/core/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/ShakePath.h"
#include "platform/tween/TweenState.h"

namespace engine {

class Component;
class GameObject;
class Object;
class Transform;

class Tween {
public:
    Tween() = default;

    // World position, whole or one axis.
    static Tween Move(Transform& t, Vector3 to, float duration);
    static Tween MoveX(Transform& t, float to, float duration);
    static Tween MoveY(Transform& t, float to, float duration);
    static Tween MoveZ(Transform& t, float to, float duration);
    // Local position.
    static Tween LocalMove(Transform& t, Vector3 to, float duration);
    static Tween LocalMoveX(Transform& t, float to, float duration);
    static Tween LocalMoveY(Transform& t, float to, float duration);
    static Tween LocalMoveZ(Transform& t, float to, float duration);
    // Rotation about z in degrees, the short way round.
    static Tween Rotate(Transform& t, float degrees, float duration);
    static Tween LocalRotate(Transform& t, float degrees, float duration);
    // Local scale.
    static Tween Scale(Transform& t, Vector3 to, float duration);
    static Tween Scale(Transform& t, float uniform, float duration);
    static Tween ScaleX(Transform& t, float to, float duration);
    static Tween ScaleY(Transform& t, float to, float duration);
    // Any float (an image's fill amount, a volume...), bound to `target`.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                    Component& target);
    // Changes nothing and completes after `duration`: a timer bound to `target`.
    static Tween Hold(Component& target, float duration);
    // Shakes the local scale and ends exactly where it started (see ShakePath.h
    // for vibrato, randomness and the modes).
    static Tween ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                            bool fadeOut = true, ShakeMode mode = ShakeMode::Normal);
    static Tween ShakeScale(Transform& t, float duration, float strength, int vibrato = 10, float randomness = 90,
                            bool fadeOut = true, ShakeMode mode = ShakeMode::Normal);
    // A tween of one's own kind: begin() takes the start value, apply(p) sets
    // the value for eased progress p (0 at the start, 1 at the end).
    static Tween Custom(Component& target, float duration, std::function<void()> begin,
                        std::function<void(float)> apply);

    // Kills every tween of a component, or of any component of an object;
    // returns how many.
    static int Kill(const Component& target, bool complete = false);
    static int Kill(const GameObject& target, bool complete = false);

    Tween& SetEase(Ease ease);
    // count passes (-1: without end); Yoyo plays every second pass backwards.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& OnComplete(std::function<void()> callback);
    // true: unscaled time, so it runs while the game is paused.
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetDelay(float seconds);
    // complete: jump to the end value and run the completion callback.
    void Kill(bool complete = false);
    bool IsActive() const;

private:
    explicit Tween(std::shared_ptr<TweenState> state) : state_(state) {}
    std::weak_ptr<TweenState> state_;
};

}  // namespace engine
