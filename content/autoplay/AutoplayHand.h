// The bot's hand and eyes: it acts only through the pointer (the left mouse
// button, or one finger, pushed between frames) the way a person would, with
// drags made of many small moves, and it looks at the scene to decide where
// to press.
// Every gesture steps the world; a wait that runs out marks the run failed
// with the reason, and every later gesture does nothing.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "content/autoplay/AutoplayAdverts.h"
#include "platform/core/Math.h"
#include "platform/input/Touch.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content::autoplay {

class AutoplayHand {
public:
    // The longest a whole run may take, in game seconds: a run takes about
    // 70; past this the run fails, naming the scene, instead of going on.
    static constexpr double kRunLimitSeconds = 600;
    // Where a finger's touches go; unset, straight into the engine's input.
    using TouchSink = std::function<void(int fingerId, engine::TouchPhase phase, engine::Vector2 screen)>;
    // The finger the hand plays with.
    static constexpr int kFinger = 0;

    // With `finger` the hand touches instead of using the mouse: a finger
    // does not hover, so moves with nothing held only let the frames pass.
    explicit AutoplayHand(engine::World& world, bool finger = false, TouchSink sink = {});

    engine::World& world() const { return world_; }
    bool ok() const { return failure_.empty(); }
    const std::string& failure() const { return failure_; }
    void Fail(const std::string& why);

    // --- Eyes: screen points (pixels, origin bottom-left).
    engine::Vector2 ScreenOf(engine::Vector3 worldPoint) const;
    // The centre of a UI element, or the camera's view of a world object.
    engine::Vector2 ScreenOf(const engine::GameObject& object) const;
    engine::Vector3 WorldOf(engine::Vector2 screenPoint) const;
    engine::Vector2 pointer() const { return pointer_; }
    bool held() const { return held_; }

    // --- Hand. Each push is one frame.
    void Down(engine::Vector2 at);
    void Up();
    // Moves in steps of at most `speed` pixels a frame (at least one frame).
    void MoveTo(engine::Vector2 to, float speed = 40);
    // A press and release on the same spot, as a tap on a button.
    void Tap(engine::Vector2 at);
    void Tap(const engine::GameObject& object, const std::string& what);

    // --- Time.
    void Frames(int count);
    void Seconds(double seconds);
    // Steps until the condition holds; fails after `limit` seconds.
    bool WaitFor(const std::function<bool()>& condition, double limit, const std::string& what);

    // Wall-clock seconds of every frame stepped so far (update and compose).
    const std::vector<double>& frameSeconds() const { return frameSeconds_; }

    bool finger() const { return finger_; }

private:
    void Step();
    // One pointer event: the left button or the finger.
    void Push(engine::TouchPhase phase, engine::Vector2 at);

    engine::World& world_;
    bool finger_;
    TouchSink sink_;
    AutoplayAdverts adverts_;  // closes the adverts that cover the game
    std::string failure_;
    double giveUpAt_ = 0;  // unscaled game time
    engine::Vector2 pointer_{};
    bool held_ = false;
    std::vector<double> frameSeconds_;
};

}  // namespace content::autoplay
