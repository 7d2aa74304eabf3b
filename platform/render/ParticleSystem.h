// A particle effect: particles emitted at a rate and in bursts from a simple
// shape, moving with their start speed (and gravity), drawn as tinted sprites
// that may fade and shrink over their lifetime. Play and Stop also reach the
// particle systems on active child objects. Random values come from the
// world's seeded generator, so a seeded run replays exactly.
#pragma once
#include <vector>

#include "platform/core/Random.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace engine {

// A value picked uniformly between min and max for each particle.
struct MinMax {
    float min = 0, max = 0;
    constexpr MinMax() = default;
    constexpr MinMax(float v) : min(v), max(v) {}
    constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
    float Sample(Random& r) const { return min == max ? min : r.Range(min, max); }
};

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 10;
    int cycles = 1;
    float repeatInterval = 0.01f;
};

struct ParticleMainModule {
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;  // plays whenever the object becomes active
    MinMax startDelay = 0;
    MinMax startLifetime = 5;
    MinMax startSpeed = 5;
    MinMax startSize = 1;      // world units
    MinMax startRotation = 0;  // degrees
    Color startColor = Color::white();
    float gravityModifier = 0;  // times 9.81 units/s² downward
    int maxParticles = 1000;
    bool worldSpace = false;  // particles stay where emitted when the object moves
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
};

struct ParticleEmissionModule {
    bool enabled = true;
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts = {};
};

enum class ParticleShapeType { Cone, Circle, Box };

struct ParticleShapeModule {
    bool enabled = true;
    ParticleShapeType shapeType = ParticleShapeType::Cone;
    float angle = 25;  // cone half-angle, degrees around local +y
    float radius = 1;  // cone base and circle radius
    Vector2 boxSize{1, 1};
};

// Over each particle's life: alpha goes to endAlpha, size to endSize times
// the start size (both linear).
struct ParticleLifetimeModule {
    float endAlpha = 1;
    float endSize = 1;
    float rotationSpeed = 0;  // degrees per second
};

struct ParticleSystemProps {
    ParticleMainModule main = {};
    ParticleEmissionModule emission = {};
    ParticleShapeModule shape = {};
    ParticleLifetimeModule overLifetime = {};
    AssetRef<Sprite> sprite = nullptr;  // none: a soft round dot
    int sortingOrder = 0;
};

class ParticleSystem : public Renderer, public ParticleSystemProps {
public:
    using Props = ParticleSystemProps;

    struct Particle {
        Vector2 position;  // world, or local to the object when not worldSpace
        Vector2 velocity;
        float age = 0, lifetime = 1;
        float size = 1, rotation = 0;
        Color color;
    };

    void Play(bool withChildren = true);
    // Emission stops; live particles run out their lives unless cleared.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Throws `count` particles at once, as a burst would, whether or not the
    // system is playing; never more than main.maxParticles live.
    void Emit(int count);
    // Advances by `seconds` as a frame would (also used by tests).
    void Simulate(float seconds);

    // Playing from Play until stopped, or until a finished non-looping cycle
    // has no particles left.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    float time() const { return cycleTime_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    int GetSortingOrder() const override { return sortingOrder; }
    void SetSortingOrder(int order) override { sortingOrder = order; }
    Rect bounds() const override;
    void Render(WorldPass& pass) override;
    void Reflect(FieldVisitor& v) override;
    void RegisterMessages(MessageTable& t) override;

private:
    template <class Fn>
    void ForSelfAndChildren(bool withChildren, Fn fn);
    void EmitDue(float from, float to, bool includeStart);
    Vector2 ToWorld(Vector2 p) const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool freshCycle_ = false;  // the next step includes the cycle's time 0
    float delayLeft_ = 0;
    float cycleTime_ = 0;
    float emitCarry_ = 0;
};

}  // namespace engine
