// Switches the UI on for a world: the event system (pointer events in
// Phase::PointerUI) and the UI renderer (the canvas and the immediate GUI
// pass drawn over the world). Front ends call it when they make the world;
// a canvas or an event-system object calls it on waking as well, and a
// second call changes nothing.
#pragma once

namespace engine {

class World;

void InstallUI(World& world);

}  // namespace engine
