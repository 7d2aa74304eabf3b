// Mouse, touches and keys, sampled once per frame in Phase::Input.
//
// The front end (SDL events) and headless scripts push raw events at any time;
// they take effect at the next Phase::Input. A change that would cancel a
// change made earlier in the same frame (a button pressed and released, a touch
// begun and ended between two frames) waits for the following frame, so every
// press is seen going down on one frame and going up on a later one. Events
// keep their order: everything queued behind a deferred event waits with it.
//
// The first finger also drives the left mouse button (down, held, up) and the
// mouse position whenever no real mouse button is in use, so readers of the
// mouse play on a phone; the fingers stay readable as touches, and a second
// finger leaves the mouse alone. Real mouse events wait or are dropped while a
// finger drives it.
//
// Positions are screen pixels with the origin at the bottom-left corner, as
// the camera uses them.
#pragma once
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/System.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace engine {

class Input : public System {
public:
    static constexpr int kMouseButtons = 3;  // 0 left, 1 right, 2 middle
    static constexpr int kMousePointerId = -1;

    explicit Input(World& world);

    // --- Feeding (front end, scripts). Take effect at the next Phase::Input.
    void PushMouseMove(Vector2 position);
    void PushMouseButton(int button, bool down);
    void PushMouseButton(int button, bool down, Vector2 position);  // moves first
    void PushMouseWheel(Vector2 delta);
    // Began, Moved, Ended or Canceled; Stationary is what a frame without an
    // event for a finger shows.
    void PushTouch(int fingerId, TouchPhase phase, Vector2 position);
    void PushKey(KeyCode key, bool down);
    // Releases every held button, key and finger (the window lost focus).
    void PushReleaseAll();
    // Events not yet sampled.
    size_t pendingEvents() const { return queue_.size(); }

    // --- Capture: while an outside service's screen covers the game (an
    // advert, a consent form), pointer events go to it instead of the game.
    // A click is a press and release of the left button or a finger; the
    // capture gets its screen point (origin bottom-left). Starting a capture
    // lets go of held buttons and fingers without a release the game could
    // take for a click (touches end as Canceled). Keys still reach the game.
    using PointerClick = std::function<void(Vector2 screenPoint)>;
    void CapturePointer(PointerClick onClick);
    void ReleasePointer();
    bool pointerCaptured() const { return static_cast<bool>(capture_); }

    // --- Mouse
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseDelta() const { return mouseDelta_; }
    Vector2 mouseScrollDelta() const { return scrollDelta_; }
    // The finger that drives the left button and the mouse position this
    // frame (also in the frame it lifts), or kMousePointerId for the real
    // mouse. A reader of both the mouse and the touches skips the mouse when
    // it is a finger, or it sees that finger's press twice.
    int mouseFingerId() const { return mouseFinger_; }
    bool mouseIsFinger() const { return mouseFinger_ != kMousePointerId; }

    // --- Touches, in the order the fingers went down.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Out of range: an error line and a default Touch.
    Touch GetTouch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }

    // --- Keys
    bool GetKeyDown(KeyCode key) const;
    bool GetKey(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool anyKeyDown() const;

    // --- Primary pointer: the first touch, else the left mouse button.
    bool PrimaryPointerDown() const;
    bool PrimaryPointerHeld() const;  // also true in the frame it went down
    bool PrimaryPointerUp() const;
    Vector2 PrimaryPointerPosition() const;
    // The first touch's finger id, or kMousePointerId.
    int PrimaryPointerId() const;

    void Run(Phase phase, World& world) override;

private:
    struct Event {
        enum class Kind { MouseMove, MouseButton, MouseWheel, Touch, Key, ReleaseAll };
        Kind kind;
        int code = 0;  // button, finger id or key
        bool down = false;
        TouchPhase phase = TouchPhase::Began;
        Vector2 position{};
    };
    struct Edge {
        bool held = false;
        bool down = false;  // went down this frame
        bool up = false;    // went up this frame
    };

    void Sample();
    void BeginFrame();
    // False when the event must wait for the next frame.
    bool Apply(const Event& e);
    bool ApplyEdge(Edge& edge, bool down);
    bool ApplyTouch(const Event& e);
    // How a finger going down now relates to the mouse.
    enum class FirstFinger { No, Drives, Wait };
    FirstFinger FirstFingerFor() const;
    // The driving finger moved or lifted: the mouse goes with it.
    void DriveMouse(Vector2 position);
    // What a real mouse move or left-button event does now.
    enum class RealMouse { Apply, Drop, Wait };
    RealMouse RealMouseNow() const;
    void ReleaseEverything();
    Touch* FindTouch(int fingerId);
    // True when a captured pointer event was taken.
    bool Capture(const Event& e);
    static bool IsFinished(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

    std::deque<Event> queue_;
    std::array<Edge, kMouseButtons> mouse_{};
    std::array<Edge, static_cast<size_t>(KeyCode::Count)> keys_{};
    Vector2 mousePosition_;
    Vector2 mouseDelta_;
    Vector2 scrollDelta_;
    std::vector<Touch> touches_;
    int mouseFinger_ = kMousePointerId;

    PointerClick capture_;
    Vector2 capturePosition_;
    bool captureMouseHeld_ = false;
    std::optional<int> captureFinger_;
};

}  // namespace engine
