/*
 * Runs deferred work against the world's clocks: routines, calls by name and timed destroys. Each
 * kind has its own list, and its Run method acts on the entries that are due, then erases the
 * spent ones. Entries refer to their targets through weak Refs, so work for a destroyed target is
 * dropped. Stopping or cancelling only empties or flags an entry, which keeps indices valid for a
 * Run method further up the call stack.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

Scheduler::~Scheduler() { Clear(); }

// Every routine must be suspended at this point, since destroying a coroutine frame that is
// executing is undefined.
void Scheduler::Clear() {
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    invokes_.clear();
    timedDestroys_.clear();
}

// ---------------------------------------------------------------- routines

RoutineHandle Scheduler::StartRoutine(Component& owner, Routine routine) {
    // Release hands over ownership of the frame, so each path from here on must destroy it or
    // store it in routines_.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    if (!owner.gameObject().activeInHierarchy() || owner.destroyed_) {
        Log::Error(
            "Coroutine couldn't be started because the game object '" + owner.gameObject().name() + "' is inactive!",
            &owner);
        h.destroy();
        return {};
    }
    // Must precede the first resume: the routine's first co_await reads the clocks through this
    // pointer.
    h.promise().world = &world_;
    uint64_t id = nextRoutineId_++;
    routines_.push_back({id, Ref<Component>(owner), h});
    Resume(routines_.back());
    // The routine may already have ended by now; the id is still valid to pass on, and
    // RoutineRunning reports false for it.
    return {id};
}

// Runs the routine to its next wait. Returns false once it has ended (its
// frame is then destroyed and the entry emptied).
bool Scheduler::Resume(RoutineEntry& entry) {
    // Copied up front because a routine that starts another grows routines_, which can leave entry
    // dangling.
    uint64_t id = entry.id;
    Routine::Handle h = entry.handle;
    entry.running = true;
    h.resume();
    // routines_ may have grown: find the entry again.
    auto it = std::find_if(routines_.begin(), routines_.end(), [id](const RoutineEntry& e) { return e.id == id; });
    it->running = false;
    // A stop requested while the routine ran takes effect here, once it is suspended and its frame
    // can be destroyed.
    if (h.done() || it->stopRequested) {
        h.destroy();
        it->handle = {};
        return false;
    }
    return true;
}

bool Scheduler::WaitOver(const RoutineWait& w) const {
    const Time& t = world_.time();
    // A wait lasts at least until the next frame, even for 0 seconds or a predicate that is
    // already true.
    if (t.frameCount <= w.suspendedAtFrame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame: return true;
        case RoutineWait::Kind::GameTime: return t.time + kTimeEpsilon >= w.until;
        case RoutineWait::Kind::RealTime: return t.realtimeSinceStartup + kTimeEpsilon >= w.until;
        case RoutineWait::Kind::Until: return !w.predicate || w.predicate();
    }
    return true;
}

void Scheduler::RunRoutines() {
    // Routines started during this loop have already run to their first wait, so they are left for
    // the next step. Indexing stays valid when the list grows.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        if (!routines_[i].handle) continue;
        if (!routines_[i].owner) {
            routines_[i].handle.destroy();
            routines_[i].handle = {};
            continue;
        }
        if (WaitOver(routines_[i].handle.promise().wait)) Resume(routines_[i]);
    }
    std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });
}

void Scheduler::StopRoutine(RoutineHandle h) {
    for (auto& e : routines_) {
        if (e.id != h.id || !e.handle) continue;
        // Also true for a routine that is in the middle of starting another, so a child can stop
        // its parent this way.
        if (e.running) {
            e.stopRequested = true;  // a routine stopping itself ends at its next wait
        } else {
            e.handle.destroy();
            e.handle = {};
        }
    }
}

void Scheduler::StopRoutinesOf(const Component& owner) {
    for (auto& e : routines_) {
        if (!e.handle || e.owner.get() != &owner) continue;
        StopRoutine({e.id});
    }
}

bool Scheduler::RoutineRunning(RoutineHandle h) const {
    for (auto& e : routines_)
        if (e.id == h.id) return static_cast<bool>(e.handle) && !e.stopRequested;
    return false;
}

// ---------------------------------------------------------------- delayed calls

void Scheduler::AddInvoke(Component& owner, const std::string& name, double delay, double repeat) {
    invokes_.push_back({nextInvokeId_++, Ref<Component>(owner), name, world_.time().time + delay, repeat});
}

void Scheduler::CancelInvokes(const Component& owner, const std::string* name) {
    // A null name matches all calls of this owner. Entries are emptied, not erased, because a
    // delayed call may cancel others while RunDelayedCalls is looping.
    for (auto& e : invokes_)
        if (e.owner.get() == &owner && (!name || e.name == *name)) e.owner = nullptr;
}

bool Scheduler::HasInvoke(const Component& owner, const std::string& name) const {
    for (auto& e : invokes_)
        if (e.owner.get() == &owner && e.name == name) return true;
    return false;
}

void Scheduler::RunDelayedCalls() {
    const double now = world_.time().time;
    size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        if (!invokes_[i].owner || now + kTimeEpsilon < invokes_[i].due) continue;
        InvokeEntry e = invokes_[i];  // the call may add invokes
        // Rescheduled before the call, so that a cancel made inside it sticks. Counting from due
        // keeps the rhythm: due 1.0 with repeat 0.5, called at 1.2, is next due at 1.5. An entry
        // fires at most once per step, so after a long frame it catches up over the following
        // ones.
        if (e.repeat > 0) invokes_[i].due += e.repeat;
        else
            invokes_[i].owner = nullptr;
        Component& c = *e.owner;
        if (!c.CallMessage(e.name))
            Log::Error("Trying to Invoke method: " + c.TypeName() + "." + e.name + " couldn't be called.", &c);
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return !e.owner; });
}

// ---------------------------------------------------------------- timed destroys

void Scheduler::DestroyAfter(GameObject& o, double seconds) {
    timedDestroys_.push_back({Ref<GameObject>(o), world_.time().time + seconds});
}

void Scheduler::RunTimedDestroys() {
    const double now = world_.time().time;
    for (auto& d : timedDestroys_)
        if (d.object && now + kTimeEpsilon >= d.due) {
            d.object->Destroy();
            d.object = nullptr;
        }
    // Also drops entries whose object was destroyed some other way, as their Ref now reads as
    // empty.
    std::erase_if(timedDestroys_, [](const TimedDestroy& d) { return !d.object; });
}

}  // namespace engine
