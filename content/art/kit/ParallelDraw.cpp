#include "content/art/kit/ParallelDraw.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace content::art {

void ParallelFor(int count, const std::function<void(int)>& job) {
    if (count <= 0) return;
    int workers = std::clamp(int(std::thread::hardware_concurrency()), 1, 4);
    workers = std::min(workers, count);
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i = next++; i < count; i = next++) job(i);
    };
    std::vector<std::thread> threads;
    for (int w = 1; w < workers; ++w) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
#if defined(__GLIBC__)
    // The workers' scratch pictures were freed in their own heaps; hand that
    // memory back, or it stays resident for the rest of the run.
    malloc_trim(0);
#endif
}

}  // namespace content::art
