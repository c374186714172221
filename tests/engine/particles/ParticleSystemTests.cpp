/*
 * Runs particle effects through fixed 0.02 s frames and compares counts, ages and positions with
 * values worked out by hand. The fixture joins a world and a particle manager, and its Sparks
 * helper gives tests a common short effect that they then adjust. Control goes from Play, Stop,
 * Emit or the object's active switch, through world frames, to the particle list that the checks
 * read.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

constexpr float Frame = 0.02f;

struct Effects : ::testing::Test {
    World world;
    // Declared after the world it refers to, so it is built later and destroyed earlier.
    ParticleSystemManager manager{world};

    /// A spark effect: half a second of one particle a frame, each living just under 0.3 s.
    /// Made with the object switched off, as a scene sets data before anything runs.
    ParticleSystem& Sparks(Object& o) {
        o.SetActive(false);
        auto& p = o.AddComponent<ParticleSystem>();
        p.PlayOnAwake = false;
        p.Looping = false;
        p.Duration = 0.5f;
        p.RateOverTime = 1 / Frame;
        // 0.29 s lies between 14 frames (0.28 s) and 15 (0.30 s), so rounding cannot move a death
        // into a neighbouring frame.
        p.Lifetime = {0.29f, 0.29f};
        o.SetActive(true);
        return p;
    }
    void Run(float seconds) {
        // Adding a half rounds to the nearest frame; plain truncation could turn 14.999 into 14.
        int frames = static_cast<int>(seconds / Frame + 0.5f);
        for (int i = 0; i < frames; ++i) world.Frame(Frame);
    }
};

TEST_F(Effects, CountRisesThenFallsAndPlayingEndsWithTheLastParticle) {
    Object& o = world.CreateObject("Hit");
    ParticleSystem& p = Sparks(o);
    Run(0.1f);
    EXPECT_FALSE(p.IsPlaying()) << "not before it is asked to";
    p.Play();
    Run(0.2f);
    EXPECT_EQ(p.ParticleCount(), 10);
    Run(0.2f);
    // Twenty have been born in 0.4 s and the five oldest have died, leaving 15.
    EXPECT_EQ(p.ParticleCount(), 15) << "the first ones die as new ones are born";
    Run(0.2f);
    // At 0.6 s the 0.5 s duration is over, but the last particles born live on until about 0.8 s.
    EXPECT_FALSE(p.IsEmitting());
    EXPECT_TRUE(p.IsPlaying()) << "particles still live";
    EXPECT_GT(p.ParticleCount(), 0);
    Run(0.3f);
    EXPECT_EQ(p.ParticleCount(), 0);
    EXPECT_FALSE(p.IsPlaying());
}

TEST_F(Effects, BurstsFireOncePerCycleUpToTheLimit) {
    Object& o = world.CreateObject("Blood");
    ParticleSystem& p = Sparks(o);
    p.RateOverTime = 0;
    p.Looping = true;
    p.Lifetime = {5, 5};
    // Each pair is a time in the cycle and a count. With no steady rate and a 5 s lifetime, the
    // number alive is simply the sum of the bursts so far.
    p.Bursts = {{0, 8}, {0.3f, 4}};
    p.MaxParticles = 30;
    p.Play();
    Run(0.2f);
    EXPECT_EQ(p.ParticleCount(), 8);
    Run(0.2f);
    EXPECT_EQ(p.ParticleCount(), 12);
    Run(1.0f);  // two more cycles would make 36
    EXPECT_EQ(p.ParticleCount(), 30);
}

TEST_F(Effects, ChildSystemsPlayAndStopWithTheirParent) {
    Object& root = world.CreateObject("Whirl");
    Object& dust = world.CreateObject("dust", &root.GetTransform());
    ParticleSystem& a = Sparks(root);
    ParticleSystem& b = Sparks(dust);
    a.Looping = b.Looping = true;
    a.Play();
    // Play was called on the parent alone.
    EXPECT_TRUE(b.IsEmitting());
    Run(0.2f);
    EXPECT_GT(b.ParticleCount(), 0);

    // Stopping leaves the live particles to die out; a pool waits for that.
    a.Stop();
    EXPECT_FALSE(b.IsEmitting());
    EXPECT_TRUE(a.IsPlaying());
    int before = b.ParticleCount();
    // 0.2 s is shorter than the 0.29 s lifetime, so the older particles die while the youngest
    // remain.
    Run(0.2f);
    EXPECT_LT(b.ParticleCount(), before);
    EXPECT_GT(b.ParticleCount(), 0);
    // With both arguments true the live particles go at once, in the child too.
    a.Stop(true, true);
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_EQ(b.ParticleCount(), 0);
}

TEST_F(Effects, PooledEffectPlaysWhenSwitchedOnAndComesBackEmpty) {
    Object& o = world.CreateObject("Spawn");
    ParticleSystem& p = Sparks(o);
    p.PlayOnAwake = true;
    // Sparks has already switched the object on, so it must go off and on again for PlayOnAwake to
    // act.
    o.SetActive(false);
    o.SetActive(true);
    Run(0.1f);
    EXPECT_GT(p.ParticleCount(), 0);
    o.SetActive(false);
    EXPECT_EQ(p.ParticleCount(), 0);
    EXPECT_FALSE(p.IsPlaying());
}

TEST_F(Effects, PauseFreezesParticles) {
    Object& o = world.CreateObject("Hit");
    ParticleSystem& p = Sparks(o);
    p.Play();
    Run(0.2f);
    int count = p.ParticleCount();
    float age = p.Particles()[0].age;
    world.SetTimeScale(0);
    Run(1);
    EXPECT_EQ(p.ParticleCount(), count);
    // Exact equality is meant: fifty frames at time scale 0 must not add anything to the age.
    EXPECT_EQ(p.Particles()[0].age, age);
}

TEST_F(Effects, WorldSpaceParticlesStayBehindAndLocalOnesFollow) {
    for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
        Object& o = world.CreateObject("Trail");
        ParticleSystem& p = Sparks(o);
        p.Space = space;
        p.Shape = ParticleShape::Point;
        // With no speed and a point shape the particle stays where it was born, so a change in x
        // can come from the object's move alone.
        p.StartSpeed = {0, 0};
        p.Emit(1);
        o.GetTransform().SetPosition({10, 0, 0});
        Run(0.1f);
        // Positions are stored in simulation space and need this transform before two spaces can
        // be compared.
        Vec3 world = math::TransformPoint(p.SimulationToWorld(), p.Particles()[0].position);
        EXPECT_NEAR(world.x, space == SimulationSpace::World ? 0 : 10, 1e-4);
    }
}

TEST_F(Effects, SizeColourAndGravityFollowTheParticlesLife) {
    Object& o = world.CreateObject("Smoke");
    ParticleSystem& p = Sparks(o);
    p.Lifetime = {1, 1};
    p.StartSize = {2, 2};
    p.StartSpeed = {0, 0};
    p.GravityModifier = 1;
    p.SizeOverLifetime = FloatCurve({{0, 1}, {1, 0}});
    p.ColorOverLifetime =
        ColorGradient({{0, Color(1, 1, 1)}, {1, Color(1, 0, 0)}}, {{0, 1}, {1, 0}});
    p.Emit(1);
    Run(0.5f);
    const Particle& q = p.Particles()[0];
    // Halfway through a 1 s life the curve gives 0.5, and the start size of 2 makes that 1.
    EXPECT_NEAR(q.size, 1, 1e-3);
    EXPECT_NEAR(q.color.g, 0.5f, 1e-3);
    EXPECT_NEAR(q.color.a, 0.5f, 1e-3);
    EXPECT_NEAR(q.velocity.y, -ParticleSystem::Gravity * 0.5f, 1e-3);
}

TEST_F(Effects, SameSeedGivesTheSameParticles) {
    auto positions = [&] {
        Random::Seed(42);
        Object& o = world.CreateObject("Spray");
        ParticleSystem& p = Sparks(o);
        p.Shape = ParticleShape::Sphere;
        p.StartSpeed = {1, 3};
        p.Play();
        Run(0.3f);
        std::vector<Vec3> out;
        for (auto& q : p.Particles()) out.push_back(q.position);
        // After 0.3 s of its 0.5 s this effect would still be emitting and could draw from the
        // seeded sequence during the second run.
        o.Destroy();
        return out;
    };
    auto first = positions();
    auto second = positions();
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace engine
