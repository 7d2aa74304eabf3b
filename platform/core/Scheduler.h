// Everything that waits for a later frame: routines, delayed calls (Invoke,
// InvokeRepeating) and timed destroys. The World owns one and runs its three
// steps after Update, in this order; components reach it through their own
// StartCoroutine/Invoke calls.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace engine {

class Component;
class GameObject;
class World;

class Scheduler {
public:
    explicit Scheduler(World& world) : world_(world) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // --- Routines
    // Runs the routine at once up to its first wait. An owner that is
    // inactive or destroyed gets an error line and no routine.
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    // A routine stopping itself ends at its next wait.
    void StopRoutine(RoutineHandle h);
    void StopRoutinesOf(const Component& owner);
    bool RoutineRunning(RoutineHandle h) const;

    // --- Delayed calls of an owner's operations by name, in game seconds
    // (repeat < 0: once).
    void AddInvoke(Component& owner, const std::string& name, double delay, double repeat);
    // Every call of the owner when name is null.
    void CancelInvokes(const Component& owner, const std::string* name);
    bool HasInvoke(const Component& owner, const std::string& name) const;

    // --- Destroy requested after a delay in game seconds.
    void DestroyAfter(GameObject& o, double seconds);

    // --- The frame's steps, in this order.
    void RunRoutines();
    void RunDelayedCalls();
    void RunTimedDestroys();

    // Drops everything without running it (world teardown).
    void Clear();

private:
    struct RoutineEntry {
        uint64_t id;
        Ref<Component> owner;
        Routine::Handle handle;
        bool running = false;
        bool stopRequested = false;
    };
    struct InvokeEntry {
        uint64_t id;
        Ref<Component> owner;
        std::string name;
        double due;
        double repeat;  // < 0: once
    };
    struct TimedDestroy {
        Ref<GameObject> object;
        double due;
    };

    bool Resume(RoutineEntry& e);
    bool WaitOver(const RoutineWait& w) const;

    World& world_;
    uint64_t nextRoutineId_ = 1;
    uint64_t nextInvokeId_ = 1;
    std::vector<RoutineEntry> routines_;
    std::vector<InvokeEntry> invokes_;
    std::vector<TimedDestroy> timedDestroys_;
};

}  // namespace engine
