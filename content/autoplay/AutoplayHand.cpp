/*
 * Turns gestures into pointer events and world frames. Down, Up and MoveTo record the pointer,
 * push an event for the mouse or the finger, then call Step, which runs one frame, lets the advert
 * closer act and notes the time taken. Taps and waits are built on these. The first failure is
 * kept and stops later gestures, except that a held press is still let go.
 */
#include "content/autoplay/AutoplayHand.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

using namespace engine;

namespace content::autoplay {

AutoplayHand::AutoplayHand(World& world, bool finger, TouchSink sink)
    : world_(world),
      finger_(finger),
      sink_(std::move(sink)),
      adverts_(world, [this](bool down, Vector2 at) { Push(down ? TouchPhase::Began : TouchPhase::Ended, at); }),
      giveUpAt_(world.time().unscaledTime + kRunLimitSeconds) {}

void AutoplayHand::Push(TouchPhase phase, Vector2 at) {
    Input& input = world_.Service<Input>();
    if (!finger_) {
        if (phase == TouchPhase::Moved) input.PushMouseMove(at);
        else
            input.PushMouseButton(0, phase == TouchPhase::Began, at);
        return;
    }
    if (sink_) sink_(kFinger, phase, at);
    else
        input.PushTouch(kFinger, phase, at);
}

void AutoplayHand::Fail(const std::string& why) {
    // Only the first reason is kept: a wait cut short by the run limit goes on to report its own
    // failure, which would hide the cause.
    if (failure_.empty()) failure_ = why;
}

Vector2 AutoplayHand::ScreenOf(Vector3 worldPoint) const {
    Camera* camera = Camera::main(world_);
    if (!camera) return {worldPoint.x, worldPoint.y};
    Vector3 s = camera->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

Vector2 AutoplayHand::ScreenOf(const GameObject& object) const {
    if (auto* rect = dynamic_cast<RectTransform*>(&object.transform())) {
        auto corners = rect->GetWorldCorners();  // screen pixels under a canvas
        // Half the sum of two opposite corners is the centre, wherever the element's pivot lies.
        return (corners[0] + corners[2]) * 0.5f;
    }
    return ScreenOf(object.transform().position());
}

Vector3 AutoplayHand::WorldOf(Vector2 screenPoint) const {
    Camera* camera = Camera::main(world_);
    if (!camera) return {screenPoint.x, screenPoint.y, 0};
    Vector3 w = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 10});
    // The camera's depth is dropped, so the point lies in the plane z = 0.
    return {w.x, w.y, 0};
}

void AutoplayHand::Step() {
    if (world_.time().unscaledTime >= giveUpAt_) {
        // Every wait of the bot steps here, so no loop of it runs for ever.
        return Fail("gave up after " + std::to_string(static_cast<int>(kRunLimitSeconds)) + " s of play on the scene '" +
                    world_.activeScene().name + "'");
    }
    const auto start = std::chrono::steady_clock::now();
    world_.Step();
    adverts_.AfterFrame();
    frameSeconds_.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void AutoplayHand::Down(Vector2 at) {
    if (!ok()) return;
    pointer_ = at;
    held_ = true;
    Push(TouchPhase::Began, at);
    Step();
}

void AutoplayHand::Up() {
    // After a failure a press still held is let go, so the button or finger does not stay down.
    if (!ok() && !held_) return;
    held_ = false;
    Push(TouchPhase::Ended, pointer_);
    Step();
}

void AutoplayHand::MoveTo(Vector2 to, float speed) {
    if (!ok()) return;
    const Vector2 from = pointer_;
    const float distance = Vector2::Distance(from, to);
    // 100 pixels at speed 40 take 3 steps of about 33. A speed below 1 counts as 1, which also
    // avoids dividing by zero, and a move of no length still takes a frame.
    const int steps = std::max(1, static_cast<int>(std::ceil(distance / std::max(1.0f, speed))));
    for (int i = 1; i <= steps && ok(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        pointer_ = from + (to - from) * t;
        if (held_ || !finger_) Push(TouchPhase::Moved, pointer_);
        Step();
    }
}

void AutoplayHand::Tap(Vector2 at) {
    if (!ok()) return;
    if (!held_) {
        // Arrive at the spot first: the mouse moves there, a finger in the
        // air only takes the frame.
        pointer_ = at;
        if (!finger_) Push(TouchPhase::Moved, at);
        Step();
    }
    Down(at);
    Up();
}

void AutoplayHand::Tap(const GameObject& object, const std::string& what) {
    if (!ok()) return;
    if (!object.activeInHierarchy()) return Fail(what + " is not on screen");
    Tap(ScreenOf(object));
}

void AutoplayHand::Frames(int count) {
    for (int i = 0; i < count && ok(); ++i) Step();
}

// The tiny subtraction absorbs rounding error: a quotient of 30.0000001 gives 30 frames, not 31.
void AutoplayHand::Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds / world_.fixedStep - 1e-6))); }

bool AutoplayHand::WaitFor(const std::function<bool()>& condition, double limit, const std::string& what) {
    if (!ok()) return false;
    const int frames = static_cast<int>(std::ceil(limit / world_.fixedStep));
    for (int i = 0; i <= frames; ++i) {
        // Tested before stepping, so a condition that already holds costs no frame.
        if (condition()) return true;
        Step();
    }
    Fail("waited " + std::to_string(static_cast<int>(limit)) + " s for " + what);
    return false;
}

}  // namespace content::autoplay
