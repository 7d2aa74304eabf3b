/*
 * Runs a particle effect frame by frame. Update hands the frame time to Simulate, which moves and
 * expires the live particles, then uses up any start delay and walks the emission cycle, where
 * EmitDue turns each stretch of time into calls to Emit. Two flags carry the state: emitting_ says
 * new particles are due, while playing_ also covers the time when the last ones die out. Render
 * and bounds only read the particle list, converting positions to world space when they are stored
 * locally.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/World.h"
#include "platform/render/Bounds.h"
#include "platform/render/SoftDot.h"

namespace engine {

// Visits this system first, then the others found below it; the comparison with this keeps it from
// being visited twice.
template <class Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn fn) {
    fn(*this);
    if (!withChildren) return;
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>())
        if (p != this) fn(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        // After a Stop that left particles alive, playing_ is still true but emitting_ is not, so
        // Play starts a new cycle and keeps those particles.
        if (p.playing_ && p.emitting_) return;  // already running: no restart
        p.playing_ = true;
        p.emitting_ = true;
        p.cycleTime_ = 0;
        p.emitCarry_ = 0;
        p.freshCycle_ = true;
        p.delayLeft_ = p.main.startDelay.Sample(p.world().random());
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForSelfAndChildren(withChildren, [clear](ParticleSystem& p) {
        p.emitting_ = false;
        if (clear) p.particles_.clear();
        // With particles still alive playing_ stays true, and Simulate drops it once the last one
        // expires.
        if (p.particles_.empty()) p.playing_ = false;
    });
}

// Leaves the playing and emitting flags alone, so a running system goes on emitting.
void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::OnEnable() {
    particles_.clear();
    playing_ = emitting_ = false;
    // Children are left out, so their start depends on their own playOnAwake.
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    particles_.clear();
    playing_ = emitting_ = false;
}

void ParticleSystem::Update() {
    const Time& t = world().time();
    Simulate(main.useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

Vector2 ParticleSystem::ToWorld(Vector2 p) const {
    return main.worldSpace ? p : Vector2(transform().TransformPoint(p));
}

// Particles beyond maxParticles are dropped, not queued. The order of the random draws below
// matters: changing it changes what a seeded run produces.
void ParticleSystem::Emit(int count) {
    Random& rnd = world().random();
    Affine2 place = main.worldSpace ? transform().WorldMatrix() : Affine2{};
    for (int i = 0; i < count && particleCount() < main.maxParticles; ++i) {
        Particle p;
        Vector2 local, dir{0, 1};
        if (shape.enabled) {
            switch (shape.shapeType) {
                case ParticleShapeType::Cone: {
                    // One random number sets both the place on the base and the lean, so paths fan
                    // outward. With angle 25 and radius 1, s = 1 starts at x = 1 leaning 25
                    // degrees towards +x, and s = 0 goes straight up from the middle.
                    float s = rnd.Range(-1.0f, 1.0f);
                    float a = s * shape.angle * kDeg2Rad;
                    local = {s * shape.radius, 0};
                    dir = {std::sin(a), std::cos(a)};
                    break;
                }
                case ParticleShapeType::Circle: {
                    float a = rnd.Range(0.0f, 2 * kPi);
                    // The square root spreads particles evenly by area: a quarter of the values
                    // fall below 0.25, which maps to half the radius, and that inner disc holds a
                    // quarter of the area.
                    float r = shape.radius * std::sqrt(rnd.value());
                    dir = {std::cos(a), std::sin(a)};
                    local = dir * r;
                    break;
                }
                case ParticleShapeType::Box:
                    // The direction stays at local +y.
                    local = {rnd.Range(-0.5f, 0.5f) * shape.boxSize.x, rnd.Range(-0.5f, 0.5f) * shape.boxSize.y};
                    break;
            }
        }
        float speed = main.startSpeed.Sample(rnd);
        p.position = main.worldSpace ? place.Apply(local) : local;
        p.velocity = (main.worldSpace ? place.ApplyVector(dir) : dir) * speed;
        // The lower limit keeps Render from dividing by zero when it works out age over lifetime.
        p.lifetime = std::max(1e-3f, main.startLifetime.Sample(rnd));
        p.size = main.startSize.Sample(rnd);
        p.rotation = main.startRotation.Sample(rnd);
        p.color = main.startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::EmitDue(float from, float to, bool includeStart) {
    // The start is left out unless asked for, so a burst on the boundary of two steps fires once.
    // With steps 0.4 to 0.5 and 0.5 to 0.6, a burst at 0.5 belongs to the first.
    auto inStep = [&](float at) { return (includeStart ? at >= from : at > from) && at <= to; };
    // Repeats that fall after the cycle's duration are lost. Bursts go before the steady rate, so
    // they take the room left under maxParticles first.
    for (const ParticleBurst& b : emission.bursts)
        for (int c = 0; c < std::max(1, b.cycles); ++c)
            if (float at = b.time + c * b.repeatInterval; at <= main.duration && inStep(at)) Emit(b.count);
    // The fraction of a particle is carried between steps. At 10 per second and 0.016 s steps each
    // adds 0.16; the seventh reaches 1.12, emits one and keeps 0.12. The whole part is taken off
    // even when the limit stops Emit, so no backlog builds up.
    emitCarry_ += emission.rateOverTime * (to - from);
    int n = static_cast<int>(emitCarry_);
    emitCarry_ -= float(n);
    Emit(n);
}

void ParticleSystem::Simulate(float seconds) {
    // Negative time counts as zero; the simulation cannot run backwards.
    float dt = std::max(0.0f, seconds * main.simulationSpeed);

    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= 9.81f * main.gravityModifier * dt;
        p.position += p.velocity * dt;
        p.rotation += overLifetime.rotationSpeed * dt;
    }
    // Expired particles go before emission, which frees their room under maxParticles. New ones
    // are added after the movement above, so they are first drawn at their starting point.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        float step = dt;
        // Only the part of the step left after the delay reaches the cycle: a delay of 0.01 in a
        // 0.016 step leaves 0.006.
        if (delayLeft_ > 0) {
            float used = std::min(delayLeft_, step);
            delayLeft_ -= used;
            step -= used;
        }
        // A fresh cycle gets through even with no time left, so bursts at time 0 fire on a
        // zero-length step.
        if (delayLeft_ <= 0 && (step > 0 || freshCycle_)) {
            float duration = std::max(1e-3f, main.duration);
            // A long step may cross cycle ends; each cycle emits its share.
            while (emitting_) {
                // With a duration of 1, cycleTime_ at 0.9 and a step of 0.3, a looping system
                // emits for 0.9 to 1, then for 0 to 0.2.
                float from = cycleTime_, to = std::min(duration, cycleTime_ + step);
                if (emission.enabled) EmitDue(from, to, freshCycle_);
                freshCycle_ = false;
                step -= to - from;
                cycleTime_ = to;
                if (cycleTime_ < duration) break;
                if (!main.loop) {
                    emitting_ = false;
                    break;
                }
                cycleTime_ = 0;
                freshCycle_ = true;
                // The step ended exactly on the cycle's end; freshCycle_ stays set, so bursts at
                // time 0 fire in the next step.
                if (step <= 0) break;
            }
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

Rect ParticleSystem::bounds() const {
    if (particles_.empty()) return {transform().position().x, transform().position().y, 0, 0};
    std::vector<Vector2> extent;
    for (const Particle& p : particles_) {
        // Reaches a full size each way although the sprite's longer side is one size. This leaves
        // room for rotation: a turned square of size 1 reaches about 0.71 from its centre.
        Vector2 w = ToWorld(p.position), r{p.size, p.size};
        extent.push_back(w - r);
        extent.push_back(w + r);
    }
    return BoundsOf(extent);
}

void ParticleSystem::Render(WorldPass& pass) {
    if (particles_.empty()) return;
    const Sprite& look = sprite && sprite->texture ? *sprite : *SoftDotSprite();
    Vector2 natural = look.size();
    float longest = std::max(natural.x, natural.y);
    if (longest <= 0) return;
    for (const Particle& p : particles_) {
        float life = p.age / p.lifetime;
        float size = p.size * Mathf::LerpUnclamped(1, overLifetime.endSize, life);
        float alpha = Mathf::LerpUnclamped(1, overLifetime.endAlpha, life);
        // The particle's size is the sprite's longer side, centred on the particle.
        Affine2 place = Affine2::TRS(ToWorld(p.position), p.rotation, {size / longest, size / longest});
        // Stretches the unit square to the sprite's natural size with its middle at the origin. It
        // applies before place, so the turn and scale are about the sprite's centre.
        Affine2 unit{natural.x, 0, 0, natural.y, -natural.x / 2, -natural.y / 2};
        ImageDraw d;
        d.texture = look.texture.get();
        d.sourceRect = look.rect;
        d.transform = pass.worldToScreen * place * unit;
        d.color = {p.color.r, p.color.g, p.color.b, p.color.a * alpha};
        d.turnInSteps = true;  // they spin and fly: where allowed, their turn goes in 2-degree steps
        pass.draw.DrawImage(d);
    }
}

void ParticleSystem::Reflect(FieldVisitor& v) {
    v.Field("startColor", main.startColor);
    v.Field("duration", main.duration);
    v.Field("loop", main.loop);
    v.Field("playOnAwake", main.playOnAwake);
    v.Field("maxParticles", main.maxParticles);
    v.Field("rateOverTime", emission.rateOverTime);
    v.Field("sprite", sprite);
    v.Field("sortingOrder", sortingOrder);
    // The visitor gets local copies here and for the count, so writing to them cannot change the
    // running state.
    bool playing = playing_;
    v.Field("isPlaying", playing);
    int count = particleCount();
    v.Field("particleCount", count);
}

void ParticleSystem::RegisterMessages(MessageTable& t) {
    // Default arguments apply, so both messages also reach child systems, and Stop lets live
    // particles finish.
    t.On("Play", [this] { Play(); });
    t.On("Stop", [this] { Stop(); });
}

}  // namespace engine
