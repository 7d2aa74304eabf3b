// Draws independent pictures on a few worker threads: each cairo picture is
// private to its job, so the jobs share nothing but the index counter. Jobs
// must not log (the engine's log is main-thread only); callers check every
// index before they hand it out.
#pragma once
#include <functional>
#include <vector>

#include "content/art/kit/SpriteMaking.h"

namespace content::art {

// Runs job(0 .. count-1), spread over at most four threads; returns when all are done.
void ParallelFor(int count, const std::function<void(int)>& job);

// One picture to draw and where it goes.
struct ArtJob {
    SpriteRef* out;
    std::function<SpriteRef()> draw;
};
using ArtJobs = std::vector<ArtJob>;

inline void RunJobs(const ArtJobs& jobs) {
    ParallelFor(int(jobs.size()), [&](int j) { *jobs[size_t(j)].out = jobs[size_t(j)].draw(); });
}

// Queues a sprite drawn by fn into a width x height picture.
inline void Queue(ArtJobs& jobs, SpriteRef& out, int width, int height, SpriteInfo info,
                  std::function<void(cairo_t*)> fn) {
    jobs.push_back({&out, [=] { return DrawSprite(width, height, info, fn); }});
}

}  // namespace content::art
