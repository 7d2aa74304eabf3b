// Routines: timed sequences written as C++20 coroutines.
//
//   engine::Routine Blink() {
//       co_await engine::Seconds(1);        // game time, stands still at timeScale 0
//       co_await engine::RealSeconds(0.1f);  // real time
//       co_await engine::NextFrame();
//       co_await engine::Until([&] { return ready; });
//   }
//   StartCoroutine(Blink());
//
// A routine does nothing until a component starts it; it then runs at once up
// to its first wait. A wait of 0 seconds resumes on the next frame. Waits are
// checked in the routine step of each frame.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include "platform/core/Coroutine.h"

namespace engine {

class World;

struct RoutineWait {
    enum class Kind { None, NextFrame, GameTime, RealTime, Until };
    Kind kind = Kind::None;
    double until = 0;
    std::function<bool()> predicate;
    uint64_t suspendedAtFrame = 0;
};

class Routine {
public:
    struct promise_type {
        World* world = nullptr;
        RoutineWait wait;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Names a started routine; 0 is none. Awaiting it waits until that routine ends.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
// Fills the routine's wait from the world's clocks.
void SetWait(Routine::promise_type& p, RoutineWait::Kind kind, double seconds, std::function<bool()> predicate);
bool RoutineRunning(World& world, RoutineHandle h);

struct WaitAwaiter {
    RoutineWait::Kind kind;
    double seconds = 0;
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { SetWait(h.promise(), kind, seconds, std::move(predicate)); }
    void await_resume() const noexcept {}
};
}  // namespace detail

namespace detail {
struct RoutineAwaiter {
    RoutineHandle child;
    bool await_ready() const noexcept { return !child; }
    void await_suspend(Routine::Handle h) {
        World* w = h.promise().world;
        SetWait(h.promise(), RoutineWait::Kind::Until, 0, [w, c = child] { return !RoutineRunning(*w, c); });
    }
    void await_resume() const noexcept {}
};
}  // namespace detail
// co_await StartCoroutine(Child()) waits until the child routine has ended.
inline detail::RoutineAwaiter operator co_await(RoutineHandle h) { return {h}; }

inline detail::WaitAwaiter Seconds(double s) { return {RoutineWait::Kind::GameTime, s, {}}; }
inline detail::WaitAwaiter RealSeconds(double s) { return {RoutineWait::Kind::RealTime, s, {}}; }
inline detail::WaitAwaiter NextFrame() { return {RoutineWait::Kind::NextFrame, 0, {}}; }
inline detail::WaitAwaiter Until(std::function<bool()> pred) { return {RoutineWait::Kind::Until, 0, std::move(pred)}; }

// Something that finishes later: SDK requests, scene loads. Awaiting it waits
// until isDone.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0;
};
inline detail::WaitAwaiter Await(std::shared_ptr<AsyncOperation> op) {
    return Until([op] { return !op || op->isDone; });
}

}  // namespace engine
