/*
 * Plays named animator states on a small counter object with one child, then reads back alpha,
 * scale, position, rotation and active state. The fixture builds three states in code: a still
 * idle, a one-second pop-up and a looping copy of it. Tests switch states with Play and step fixed
 * frames to compare pose and normalised time.
 */
#include "engine/animation/AlphaTarget.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float Frame = 0.02f;

/// Stands in for a widget that fades.
struct Fader : Component, AlphaTarget {
    static constexpr std::string_view TypeName = "Fader";
    // Starts outside the 0 to 1 range of the keys, so a test can tell a written 0 from no write at
    // all.
    float alpha = -1;
    void SetAnimatedAlpha(float a) override { alpha = a; }
};

/// A hit counter: idle by default, "hitsanim" pops it up, fades it in and slides its icon.
struct Counter : ::testing::Test {
    World world;
    AnimationSystem system{world};
    Object& counter = world.CreateObject("HitCounter");
    Object& icon = world.CreateObject("Icon", &counter.GetTransform());
    Fader& fader = counter.AddComponent<Fader>();
    Animator* animator = nullptr;

    void SetUp() override {
        AnimatorState idle;
        idle.Name = "idle";
        idle.Length = 0;
        AnimatorState hits;
        hits.Name = "hitsanim";
        hits.Length = 1;
        AnimatorTrack own;
        // Alpha finishes at 0.5 s while the scale runs for the full second, so the tracks must
        // each hold or move on their own keys.
        own.Alpha = {{0, 0}, {0.5f, 1}};
        own.Scale = {{0, Vec3(2)}, {1, Vec3(1)}};
        AnimatorTrack child;
        child.Target = "Icon";
        child.Position = {{0, Vec3(0)}, {1, Vec3(100, 0, 0)}};
        child.RotationZ = {{0, 0}, {1, 90}};
        hits.Tracks = {own, child};
        // Copied after the tracks are set, so spin has the same motion and differs only in name
        // and looping.
        AnimatorState spin = hits;
        spin.Name = "spin";
        spin.Loop = true;

        // Made switched off, as a scene would, so that switching on runs the default state.
        counter.SetActive(false);
        animator = &counter.AddComponent<Animator>();
        animator->States = {idle, hits, spin};
        animator->DefaultState = "idle";
        counter.SetActive(true);
    }

    void Run(float seconds) {
        int frames = static_cast<int>(seconds / Frame + 0.5f);
        for (int i = 0; i < frames; ++i) world.Frame(Frame);
    }
};

TEST_F(Counter, PlaysAStateByNameAndReportsItsNameAndNormalisedTime) {
    EXPECT_EQ(animator->CurrentStateName(0), "idle");

    ASSERT_TRUE(animator->Play("hitsanim", 0, 0));
    EXPECT_FLOAT_EQ(fader.alpha, 0) << "the first keys apply at once";
    Run(0.5f);
    EXPECT_EQ(animator->CurrentStateName(0), "hitsanim");
    EXPECT_NEAR(animator->CurrentNormalizedTime(0), 0.5f, 1e-3);
    EXPECT_NEAR(fader.alpha, 1, 1e-3);
    // Half way from 2 to 1 the scale is 1.5; the child's tracks are likewise at 50 and 45 degrees.
    EXPECT_NEAR(counter.GetTransform().LocalScale().x, 1.5f, 1e-3);
    EXPECT_NEAR(icon.GetTransform().LocalPosition().x, 50, 1e-2);
    EXPECT_NEAR(icon.GetTransform().LocalEulerAngles().z, 45, 0.1f);

    // This brings the state to 1.2 s. It does not loop, so its time passes 1 while the pose stays
    // on the last keys.
    Run(0.7f);
    EXPECT_GE(animator->CurrentNormalizedTime(0), 1) << "callers wait for the end this way";
    EXPECT_NEAR(icon.GetTransform().LocalPosition().x, 100, 1e-3) << "the last keys hold";
}

TEST_F(Counter, PlayWithATimeRestartsAndWithoutOneGoesOn) {
    animator->Play("hitsanim");
    Run(0.4f);
    animator->Play("hitsanim");
    // Asking for the state already playing, with no time given, must not rewind it.
    EXPECT_NEAR(animator->CurrentNormalizedTime(), 0.4f, 1e-3);
    animator->Play("hitsanim", 0, 0);
    EXPECT_EQ(animator->CurrentNormalizedTime(), 0);
    EXPECT_EQ(icon.GetTransform().LocalPosition().x, 0);
}

TEST_F(Counter, LoopingStateWrapsItsPose) {
    animator->Play("spin");
    Run(1.2f);
    // The reported time keeps counting past 1; only the pose wraps, so 1.2 shows the keys at 0.2
    // and the icon at 20 of 100.
    EXPECT_NEAR(animator->CurrentNormalizedTime(), 1.2f, 1e-3);
    EXPECT_NEAR(icon.GetTransform().LocalPosition().x, 20, 1e-2);
}

TEST_F(Counter, RunsOnScaledTimeUnlessToldOtherwise) {
    animator->Play("hitsanim");
    world.SetTimeScale(0);
    Run(0.5f);
    EXPECT_EQ(animator->CurrentNormalizedTime(), 0);
    // The time scale is still 0 here, so the progress that follows can only come from unscaled
    // time.
    animator->UnscaledTime = true;
    Run(0.5f);
    EXPECT_NEAR(animator->CurrentNormalizedTime(), 0.5f, 1e-3);
}

TEST_F(Counter, SwitchingOnAgainReturnsToTheDefaultState) {
    animator->Play("hitsanim");
    Run(0.2f);
    counter.SetActive(false);
    counter.SetActive(true);
    EXPECT_EQ(animator->CurrentStateName(), "idle");

    // A state asked for while switched off is kept.
    counter.SetActive(false);
    animator->Play("spin");
    counter.SetActive(true);
    EXPECT_EQ(animator->CurrentStateName(), "spin");
}

TEST_F(Counter, ActiveTrackSwitchesTheObjectOffAndUnknownStatesChangeNothing) {
    AnimatorState vanish;
    vanish.Name = "vanish";
    vanish.Length = 0.3f;
    AnimatorTrack track;
    track.Active = {{0, 1}, {0.2f, 0}};
    vanish.Tracks = {track};
    animator->States.push_back(vanish);

    EXPECT_FALSE(animator->Play("nosuchstate"));
    EXPECT_EQ(animator->CurrentStateName(), "idle");

    animator->Play("vanish");
    // The object is still on at 0.1 s; the next run ends at 0.3 s, past the key at 0.2 s that
    // switches it off.
    Run(0.1f);
    EXPECT_TRUE(counter.ActiveSelf());
    Run(0.2f);
    EXPECT_FALSE(counter.ActiveSelf());
}

}  // namespace
}  // namespace engine
