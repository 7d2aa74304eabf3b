// Counts a finished case in "CasesFinished" when its completion panel
// opens: once per decoration, however often the panel opens. The menu asks
// for a review only once there is one.
#pragma once
#include <functional>

namespace engine {
class World;
}

namespace content {

// A click listener for the done button, which opens the panel.
std::function<void()> CountFinishedCaseOnce(engine::World& world);

}  // namespace content
