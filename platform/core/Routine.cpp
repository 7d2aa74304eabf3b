#include "platform/core/Routine.h"

#include <cstdio>
#include <exception>

#include "platform/core/World.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // Game code does not throw; a throwing routine is a bug worth stopping on.
    std::fprintf(stderr, "[error] a routine threw an exception\n");
    std::terminate();
}

namespace detail {
void SetWait(Routine::promise_type& p, RoutineWait::Kind kind, double seconds, std::function<bool()> predicate) {
    const Time& t = p.world->time();
    RoutineWait w;
    w.kind = kind;
    w.predicate = std::move(predicate);
    w.suspendedAtFrame = t.frameCount;
    if (kind == RoutineWait::Kind::GameTime) w.until = t.time + seconds;
    if (kind == RoutineWait::Kind::RealTime) w.until = t.realtimeSinceStartup + seconds;
    p.wait = std::move(w);
}
bool RoutineRunning(World& world, RoutineHandle h) { return world.scheduler().RoutineRunning(h); }
}  // namespace detail

}  // namespace engine
