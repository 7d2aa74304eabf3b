/*
 * Steps a world by hand and checks how many particles a system holds and whether it is playing,
 * emitting or stopped. The helper builds settings for a single burst at time zero; a test alters
 * the fields it cares about, adds the component and then advances the world. Lifetimes are chosen
 * against the stepped time, so a changed count can only mean emission, death or clearing. The last
 * test draws a frame and reads pixels back instead.
 */
#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "tests/platform/render/RenderFixture.h"

namespace engine::test {
namespace {

// The continuous rate is zero, so the burst at time 0 is the only automatic source of particles
// and counts can be exact. A count of 0 gives a system that emits nothing by itself.
ParticleSystemProps Burst(int count, float lifetime = 1, bool loop = false) {
    ParticleSystemProps p;
    p.main.duration = 1;
    p.main.loop = loop;
    p.main.startLifetime = lifetime;
    p.main.startSpeed = MinMax(1, 2);
    p.emission.rateOverTime = 0;
    p.emission.bursts = {{0, count}};
    return p;
}

TEST_F(RenderTest, BurstEmitsAtOnceAndTheSystemEndsWhenItsParticlesDie) {
    auto& o = world.Create("Stars");
    auto& ps = o.Add<ParticleSystem>(Burst(12, 0.5f));
    world.Step();
    EXPECT_EQ(ps.particleCount(), 12);
    EXPECT_TRUE(ps.isPlaying());
    // The 0.5 second lifetime has run out by now, while the one-second duration has not, which
    // separates having no particles from having ended.
    world.StepSeconds(0.6);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isPlaying());  // its one-second cycle is not over
    // In total more than 1.1 seconds have passed, beyond the duration of 1, and the system does
    // not loop.
    world.StepSeconds(0.5);
    EXPECT_FALSE(ps.isPlaying());

    // Played again, the burst comes again.
    ps.Play();
    world.Step();
    EXPECT_EQ(ps.particleCount(), 12);
}

TEST_F(RenderTest, RateEmitsOverTimeAndStopEndsEmissionButNotTheLiving) {
    auto& o = world.Create("Spray");
    ParticleSystemProps p;
    p.main.startLifetime = 10;
    p.emission.rateOverTime = 60;
    auto& ps = o.Add<ParticleSystem>(p);
    // At 60 per second for one second about 60 appear, and the lifetime of 10 means none has died.
    // The tolerance of 1 allows for where the last step falls.
    world.StepSeconds(1);
    EXPECT_NEAR(ps.particleCount(), 60, 1);

    ps.Stop();
    // No particle reaches its 10 second lifetime in the next half second, so an equal count proves
    // that nothing new was emitted.
    int living = ps.particleCount();
    world.StepSeconds(0.5);
    EXPECT_EQ(ps.particleCount(), living);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());

    // This form of Stop also removes the living particles, within the call and without a step.
    ps.Stop(true, true);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isStopped());
}

TEST_F(RenderTest, ChildSystemsPlayAndStopWithTheParentUnlessHidden) {
    auto& parent = world.Create("Spray");
    // Looping and a lifetime of 10 keep a started system alive throughout, and with playOnAwake
    // off only a call to Play can start one.
    auto off = Burst(5, 10, true);
    off.main.playOnAwake = false;
    auto& ps = parent.Add<ParticleSystem>(off);
    auto& a = world.Create("Layer1", &parent.transform());
    auto& childA = a.Add<ParticleSystem>(off);
    auto& b = world.Create("Layer2", &parent.transform());
    auto& childB = b.Add<ParticleSystem>(off);
    // Hidden before the first step, so the parent's Play must pass this child over.
    b.SetActive(false);

    world.Step();
    EXPECT_EQ(ps.particleCount() + childA.particleCount(), 0);
    ps.Play();
    world.Step();
    EXPECT_TRUE(childA.isPlaying());
    EXPECT_EQ(childA.particleCount(), 5);
    EXPECT_FALSE(childB.isPlaying());

    ps.Stop();
    // Checked through isEmitting because the child's five particles are still alive, and a system
    // with living particles still counts as playing.
    EXPECT_FALSE(childA.isEmitting());
}

TEST_F(RenderTest, EmitThrowsABurstOnDemandEvenWhenStopped) {
    auto& o = world.Create("Confetti");
    auto p = Burst(0, 0.5f);
    p.main.playOnAwake = false;
    p.main.maxParticles = 10;
    auto& ps = o.Add<ParticleSystem>(p);
    world.Step();

    ps.Emit(4);
    EXPECT_EQ(ps.particleCount(), 4);
    EXPECT_FALSE(ps.isPlaying());  // emitting by hand does not start the system
    // 4 are alive and 20 are asked for, but the limit is 10, so only 6 are added.
    ps.Emit(20);
    EXPECT_EQ(ps.particleCount(), 10) << "held to maxParticles";
    // A negative count neither adds nor removes particles.
    ps.Emit(-3);
    EXPECT_EQ(ps.particleCount(), 10);

    // Particles must age and die even though the system itself was never started.
    world.StepSeconds(0.6);
    EXPECT_EQ(ps.particleCount(), 0) << "they live out their lifetime";
}

TEST(ParticleSystemReplay, TheSameSeedGivesTheSameParticles) {
    // Each run builds its own world from the same seed, so no random state carries over from one
    // to the next.
    auto run = [] {
        World world(99);
        auto& o = world.Create("P");
        o.Add<ParticleSystem>(Burst(8));
        world.StepSeconds(0.2);
        std::vector<float> xs;
        for (auto& p : o.GetComponent<ParticleSystem>()->particles()) xs.push_back(p.position.x);
        return xs;
    };
    auto first = run();
    // Without this check two empty runs would compare equal and prove nothing.
    EXPECT_EQ(first.size(), 8u);
    EXPECT_EQ(first, run());
}

TEST_F(RenderTest, ParticlesShowInTheirStartColour) {
    auto& o = world.Create("Dots");
    auto p = Burst(1, 5);
    // With no speed and no shape the particle stays at the object's origin. A size of 2 covers the
    // centre but not the point (3, 3), where the black background must show.
    p.main.startSpeed = 0;
    p.main.startSize = 2;
    p.shape.enabled = false;
    p.main.startColor = {0, 1, 0, 1};
    o.Add<ParticleSystem>(p);
    Frame();
    Color32 c = At({0, 0});
    EXPECT_GT(c.g, 200);
    EXPECT_EQ(c.r, 0);
    EXPECT_EQ(At({3, 3}), (Color32{0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine::test
