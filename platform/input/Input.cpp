#include "platform/input/Input.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace engine {

Input::Input(World&) {}

// ------------------------------------------------------------------ feeding

void Input::PushMouseMove(Vector2 position) {
    queue_.push_back(Event{Event::Kind::MouseMove, 0, false, TouchPhase::Began, position});
}

void Input::PushMouseButton(int button, bool down) {
    // Apply indexes mouse_ with this number unchecked, so the range has to be enforced here.
    if (button < 0 || button >= kMouseButtons) {
        Log::Warning("Input: mouse button " + std::to_string(button) + " is not 0, 1 or 2; ignored");
        return;
    }
    queue_.push_back(Event{Event::Kind::MouseButton, button, down, TouchPhase::Began, {}});
}

void Input::PushMouseButton(int button, bool down, Vector2 position) {
    // Queued ahead of the press because a move behind a press is held back, and the press would
    // show the old position.
    PushMouseMove(position);
    PushMouseButton(button, down);
}

void Input::PushMouseWheel(Vector2 delta) {
    // The wheel delta travels in the event's position field, and Apply adds it to scrollDelta_.
    queue_.push_back(Event{Event::Kind::MouseWheel, 0, false, TouchPhase::Began, delta});
}

void Input::PushTouch(int fingerId, TouchPhase phase, Vector2 position) {
    // A negative id could be taken for kMousePointerId (-1), which PrimaryPointerId returns for
    // the mouse.
    if (fingerId < 0) {
        Log::Warning("Input: finger id " + std::to_string(fingerId) + " is negative; ignored");
        return;
    }
    if (phase == TouchPhase::Stationary) return;  // a frame without an event says as much
    queue_.push_back(Event{Event::Kind::Touch, fingerId, false, phase, position});
}

void Input::PushKey(KeyCode key, bool down) {
    // Keeps the index that Apply uses inside keys_, which has KeyCode::Count entries.
    if (key == KeyCode::None || key >= KeyCode::Count) return;
    queue_.push_back(Event{Event::Kind::Key, static_cast<int>(key), down, TouchPhase::Began, {}});
}

void Input::PushReleaseAll() { queue_.push_back(Event{Event::Kind::ReleaseAll, 0, false, TouchPhase::Began, {}}); }

// ----------------------------------------------------------------- sampling

void Input::Run(Phase phase, World&) {
    if (phase == Phase::Input) Sample();
}

void Input::Sample() {
    // Has to precede the loop, which sets the flags this clears. Clearing them is also what lets
    // an event deferred last frame go through now.
    BeginFrame();
    while (!queue_.empty() && (Capture(queue_.front()) || Apply(queue_.front()))) queue_.pop_front();
}

// ------------------------------------------------------------------ capture

void Input::CapturePointer(PointerClick onClick) {
    if (!onClick) return ReleasePointer();
    if (!capture_) {
        capturePosition_ = mousePosition_;
        captureMouseHeld_ = false;
        captureFinger_.reset();
        for (Edge& e : mouse_) e = Edge{};
        for (Touch& t : touches_)
            if (!IsFinished(t.phase)) t.phase = TouchPhase::Canceled;
        mouseFinger_ = kMousePointerId;
    }
    capture_ = std::move(onClick);
}

void Input::ReleasePointer() {
    // Without this check a stray call would overwrite mousePosition_ with the position of an
    // earlier capture.
    if (!capture_) return;
    capture_ = nullptr;
    // The pointer is where it went meanwhile, without a jump in the delta.
    mousePosition_ = capturePosition_;
}

// A captured event is consumed at once and does not wait a frame, so a press and release queued
// together make a click within one sample.
bool Input::Capture(const Event& e) {
    if (!capture_) return false;
    PointerClick click = capture_;  // the callback may end the capture
    switch (e.kind) {
        case Event::Kind::MouseMove: capturePosition_ = e.position; return true;
        case Event::Kind::MouseWheel: return true;
        case Event::Kind::MouseButton:
            if (e.code != 0) return true;
            // Only a press seen during the capture arms the click; releasing a button held since
            // before it does nothing.
            if (e.down) captureMouseHeld_ = true;
            else if (captureMouseHeld_) {
                // Cleared before the call, so that nothing here writes over state the callback
                // sets by starting a new capture.
                captureMouseHeld_ = false;
                click(capturePosition_);
            }
            return true;
        case Event::Kind::Touch:
            // The first finger to begin is followed and the others are swallowed: while finger 3
            // is tracked, lifting finger 5 makes no click.
            if (e.phase == TouchPhase::Began && !captureFinger_) captureFinger_ = e.code;
            if (captureFinger_ == e.code && IsFinished(e.phase)) {
                captureFinger_.reset();
                // A canceled finger ends the tracking without a click.
                if (e.phase == TouchPhase::Ended) click(e.position);
            }
            return true;
        case Event::Kind::Key:
        case Event::Kind::ReleaseAll: return false;
    }
    return false;
}

void Input::BeginFrame() {
    for (Edge& e : mouse_) e.down = e.up = false;
    for (Edge& e : keys_) e.down = e.up = false;
    mouseDelta_ = {};
    scrollDelta_ = {};
    // Fingers reported as lifted last frame are gone now.
    std::erase_if(touches_, [](const Touch& t) { return IsFinished(t.phase); });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    if (!FindTouch(mouseFinger_)) mouseFinger_ = kMousePointerId;
}

bool Input::Apply(const Event& e) {
    switch (e.kind) {
        case Event::Kind::MouseMove: {
            const RealMouse real = RealMouseNow();
            if (real != RealMouse::Apply) return real == RealMouse::Drop;
            // A press is seen where it went down: a move behind it waits a frame,
            // or a quick flick would be pressed where it ended.
            if (std::any_of(mouse_.begin(), mouse_.end(), [](const Edge& x) { return x.down; })) return false;
            mouseDelta_ += e.position - mousePosition_;
            mousePosition_ = e.position;
            return true;
        }
        case Event::Kind::MouseButton: {
            // The other buttons do not touch what the finger drives.
            const RealMouse real = e.code == 0 ? RealMouseNow() : RealMouse::Apply;
            if (real != RealMouse::Apply) return real == RealMouse::Drop;
            return ApplyEdge(mouse_[static_cast<size_t>(e.code)], e.down);
        }
        case Event::Kind::MouseWheel: scrollDelta_ += e.position; return true;
        case Event::Kind::Key: return ApplyEdge(keys_[static_cast<size_t>(e.code)], e.down);
        case Event::Kind::Touch: return ApplyTouch(e);
        case Event::Kind::ReleaseAll: {
            // Releasing what went down this frame would hide the press: wait.
            auto pressedNow = [](const Edge& x) { return x.down; };
            if (std::any_of(mouse_.begin(), mouse_.end(), pressedNow) ||
                std::any_of(keys_.begin(), keys_.end(), pressedNow) ||
                std::any_of(touches_.begin(), touches_.end(),
                            [](const Touch& t) { return t.phase == TouchPhase::Began; }))
                return false;
            ReleaseEverything();
            return true;
        }
    }
    return true;
}

// Returns false only for a change that would undo one made this frame. With a press and a release
// queued together, the first sample sets down and the next sets up.
bool Input::ApplyEdge(Edge& edge, bool down) {
    if (down) {
        if (edge.held) return true;  // key repeat, or a lost release
        if (edge.up) return false;   // released this frame: press again next frame
        edge.held = edge.down = true;
    } else {
        if (!edge.held) return true;  // a release without a press
        if (edge.down) return false;  // pressed this frame: release next frame
        edge.held = false;
        edge.up = true;
    }
    return true;
}

bool Input::ApplyTouch(const Event& e) {
    Touch* t = FindTouch(e.code);
    if (t && IsFinished(t->phase)) return false;  // lifted this frame: a new touch starts next frame
    // The touch and its mouse half change together or wait together, so the
    // mouse keeps the touch's frames.
    const bool drives = t && e.code == mouseFinger_;
    switch (e.phase) {
        case TouchPhase::Began:
        case TouchPhase::Moved:
        case TouchPhase::Stationary: {
            if (!t) {
                const FirstFinger first = FirstFingerFor();
                if (first == FirstFinger::Wait) return false;
                // A move without a begin (the begin was lost) starts the touch.
                touches_.push_back(Touch{e.code, TouchPhase::Began, e.position, {}});
                if (first == FirstFinger::Drives) {
                    mouseFinger_ = e.code;
                    // The finger lands there; it did not travel, so no delta.
                    mousePosition_ = e.position;
                    ApplyEdge(mouse_[0], true);
                }
                return true;
            }
            if (t->phase == TouchPhase::Began) return false;  // began this frame where it touched: move next frame
            t->deltaPosition += e.position - t->position;
            t->phase = TouchPhase::Moved;
            t->position = e.position;
            if (drives) DriveMouse(e.position);
            return true;
        }
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (!t) return true;                              // nothing to lift
            if (t->phase == TouchPhase::Began) return false;  // began this frame: lift next frame
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            t->phase = e.phase;
            if (drives) {
                DriveMouse(e.position);
                ApplyEdge(mouse_[0], false);
            }
            return true;
    }
    return true;
}

Input::FirstFinger Input::FirstFingerFor() const {
    if (std::any_of(touches_.begin(), touches_.end(), [](const Touch& x) { return !IsFinished(x.phase); }))
        return FirstFinger::No;  // a second finger
    if (std::any_of(mouse_.begin(), mouse_.end(), [](const Edge& x) { return x.held; }))
        return FirstFinger::No;  // a real button is in use
    // The button went up this frame (the last finger lifted, or a click):
    // press again next frame.
    return mouse_[0].up ? FirstFinger::Wait : FirstFinger::Drives;
}

void Input::DriveMouse(Vector2 position) {
    mouseDelta_ += position - mousePosition_;
    mousePosition_ = position;
}

Input::RealMouse Input::RealMouseNow() const {
    if (mouseFinger_ == kMousePointerId) return RealMouse::Apply;
    const auto t = std::find_if(touches_.begin(), touches_.end(),
                                [this](const Touch& x) { return x.fingerId == mouseFinger_; });
    // While the finger holds the mouse it alone moves it; in the frame it
    // lifted, the real mouse goes on next frame.
    return t != touches_.end() && !IsFinished(t->phase) ? RealMouse::Drop : RealMouse::Wait;
}

// Apply gets here only when nothing went down this frame, so ApplyEdge cannot ask to wait and its
// result can be ignored.
void Input::ReleaseEverything() {
    for (Edge& e : mouse_) ApplyEdge(e, false);
    for (Edge& e : keys_) ApplyEdge(e, false);
    for (Touch& t : touches_)
        if (!IsFinished(t.phase)) t.phase = TouchPhase::Canceled;
}

// The pointer leads into touches_ and is valid only until the vector changes.
Touch* Input::FindTouch(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// ------------------------------------------------------------------ queries

bool Input::GetMouseButtonDown(int button) const {
    return button >= 0 && button < kMouseButtons && mouse_[static_cast<size_t>(button)].down;
}
bool Input::GetMouseButton(int button) const {
    return button >= 0 && button < kMouseButtons && mouse_[static_cast<size_t>(button)].held;
}
bool Input::GetMouseButtonUp(int button) const {
    return button >= 0 && button < kMouseButtons && mouse_[static_cast<size_t>(button)].up;
}

Touch Input::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) {
        Log::Error("Input.GetTouch: index " + std::to_string(index) + " out of range (touchCount " +
                   std::to_string(touchCount()) + ")");
        return {};
    }
    return touches_[static_cast<size_t>(index)];
}

namespace {
bool KeyIndexValid(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }
}  // namespace

bool Input::GetKeyDown(KeyCode key) const { return KeyIndexValid(key) && keys_[static_cast<size_t>(key)].down; }
bool Input::GetKey(KeyCode key) const { return KeyIndexValid(key) && keys_[static_cast<size_t>(key)].held; }
bool Input::GetKeyUp(KeyCode key) const { return KeyIndexValid(key) && keys_[static_cast<size_t>(key)].up; }
// Covers keys alone; mouse buttons do not count.
bool Input::anyKeyDown() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const Edge& e) { return e.down; });
}

// While a touch is listed the mouse is ignored, even in the frame the touch lifts. When the first
// of two fingers lifts, the second becomes primary on the next frame as held, without a new Down.
bool Input::PrimaryPointerDown() const {
    return touches_.empty() ? mouse_[0].down : touches_.front().phase == TouchPhase::Began;
}
bool Input::PrimaryPointerHeld() const {
    return touches_.empty() ? mouse_[0].held : !IsFinished(touches_.front().phase);
}
bool Input::PrimaryPointerUp() const { return touches_.empty() ? mouse_[0].up : IsFinished(touches_.front().phase); }
Vector2 Input::PrimaryPointerPosition() const { return touches_.empty() ? mousePosition_ : touches_.front().position; }
int Input::PrimaryPointerId() const { return touches_.empty() ? kMousePointerId : touches_.front().fingerId; }

}  // namespace engine
