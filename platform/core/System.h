// Engine services that take part in the frame (input, physics, UI events,
// tweens, animators, rendering, the preference store). The World owns one of
// each kind, made on first use with world.Service<T>(), and calls Run for
// every phase; a system acts in the phases it cares about.
#pragma once

namespace engine {

class World;
class Component;
class GameObject;

enum class Phase {
    Input,             // 1. sample input
    Triggers,          // 2. trigger contacts
    PointerUI,         // 3a. UI hit test, selection, clicks
    PointerColliders,  // 3b. collider presses
    Tweens,            // 7.
    Animators,         // 8.
    Render,            // 11. world, canvas, immediate GUI
    EndFrame,          // 12. before destroys land (prefs are written here)
};

class System {
public:
    virtual ~System() = default;
    virtual void Run(Phase, World&) {}
    // A component is about to be destroyed (its Refs still resolve).
    virtual void OnComponentDestroyed(Component&) {}
    // An object's active state in the hierarchy changed.
    virtual void OnActiveChanged(GameObject&, bool /*active*/) {}
    // The scene is about to be replaced.
    virtual void OnSceneUnload(World&) {}
};

}  // namespace engine
